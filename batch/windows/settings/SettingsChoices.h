#pragma once

#include "batch/windows/settings/ComboState.h"
#include "commonkit/Language.h"
#include "projectstore/project/processing/ProjectProcessorOptions.h"

#include <vector>

// The entries of the settings dialog's drop-down lists, with their texts in
// the language. The lists that the dialog shows sorted come sorted by text,
// ignoring letter case.
namespace SettingsChoices {

// Every front detector, its data the index in FrontDetector's list; sorted.
std::vector<ComboItem> frontDetectors(AppLanguage language);
// The drift extractors, their data the index in PSExtractor's full list;
// outside the extended mode only "NewAlternatingFilter", "AlternatingFilter"
// and "AlternativeRecursiveFilter".
std::vector<ComboItem> spExtractors(AppLanguage language, bool extended);
// The statistics 0 and 1, and 2 in the extended mode; the data is the value.
std::vector<ComboItem> statistics(AppLanguage language, bool extended);
// The injection times of the catalogue, in milliseconds, ascending.
std::vector<ComboItem> injectionTimes();
// "Rho and IP" (1), then "Rho only" (0).
std::vector<ComboItem> injectionTypes(AppLanguage language);
// The polarization compute types 1, 2 and 3.
std::vector<ComboItem> polarizationComputeTypes(AppLanguage language);
// The five choices of stored results to skip, their data 0 to 4; sorted.
std::vector<ComboItem> skippedData(AppLanguage language);

// The data of the skip-data entry that shows the value.
int skippedDataItem(ProjectProcessorOptions::Existing value);
// The value of a skip-data entry's data; Overwrite for a data of no entry.
ProjectProcessorOptions::Existing skippedDataValue(int itemData);

} // namespace SettingsChoices
