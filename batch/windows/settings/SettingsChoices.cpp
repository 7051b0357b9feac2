/*
 * Produces the entries of the drop-down lists as pairs of a translated text and an integer datum.
 * Where lists are filtered or sorted, the datum, not the row, ties an entry to its value, and it
 * is assigned before either can shift the rows. The injection times and polarization types carry 0
 * throughout, so there only the position tells entries apart. For the skip-data list,
 * skippedDataItem and skippedDataValue translate between datum and option through one shared
 * table.
 */
#include "batch/windows/settings/SettingsChoices.h"

#include "batch/windows/settings/SettingsStrings.h"
#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "setupdialogs/names/PolarizationComputeFunction.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/model/InjectionFrequencyList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

using Existing = ProjectProcessorOptions::Existing;

// The drift extractors offered outside the extended mode.
constexpr std::array<const char*, 3> s_normalExtractors = {
    "NewAlternatingFilter", "AlternatingFilter", "AlternativeRecursiveFilter"};

// The value of each skip-data entry, indexed by the entry's data.
constexpr std::array<Existing, 5> s_skippedDataByItem = {
    Existing::Overwrite,          // "none (overwrite)"
    Existing::SkipComputed,       // "already computed"
    Existing::SkipNonInteractive, // "already computed manually"
    Existing::SkipInteractive,    // "not computed manually"
    Existing::Append,             // "none (append)"
};

bool lessIgnoringCase(const ComboItem& left, const ComboItem& right) {
    return std::lexicographical_compare(left.text.begin(), left.text.end(), right.text.begin(),
                                        right.text.end(), [](char a, char b) {
                                            // The cast keeps bytes above 127 from reaching
                                            // std::tolower as negative values, for which it is
                                            // undefined.
                                            return std::tolower(static_cast<unsigned char>(a)) <
                                                   std::tolower(static_cast<unsigned char>(b));
                                        });
}

std::vector<ComboItem> sorted(std::vector<ComboItem> items) {
    // A stable sort keeps entries whose texts differ at most in letter case in the order in which
    // they were built.
    std::stable_sort(items.begin(), items.end(), lessIgnoringCase);
    return items;
}

// Expects the type name from PSExtractor's list, compared exactly, and not the translated text.
bool isNormalExtractor(const std::string& name) {
    return std::find(s_normalExtractors.begin(), s_normalExtractors.end(), name) !=
           s_normalExtractors.end();
}

} // namespace

namespace SettingsChoices {

std::vector<ComboItem> frontDetectors(AppLanguage language) {
    const std::vector<std::string> names = FrontDetector::getTypeNameList();
    std::vector<ComboItem> items;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // The index is recorded before sorting: if names 0 and 1 read "Zeta" and "alpha", the
        // result is "alpha" with 1, then "Zeta" with 0.
        items.push_back(
            {FrontDetectorStr::nameToString(language, names[index]), static_cast<int>(index)});
    }
    return sorted(std::move(items));
}

std::vector<ComboItem> spExtractors(AppLanguage language, bool extended) {
    const std::vector<std::string> names = PSExtractor::getTypeNameList();
    std::vector<ComboItem> items;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Skipped extractors leave gaps in the data instead of renumbering it: if the offered ones
        // stood at 0, 3 and 4, these would be their data in rows 0, 1 and 2. The list's own order
        // is kept.
        if (extended || isNormalExtractor(names[index])) {
            items.push_back(
                {Filters::nameToString(language, names[index]), static_cast<int>(index)});
        }
    }
    return items;
}

std::vector<ComboItem> statistics(AppLanguage language, bool extended) {
    const int count = extended ? 3 : 2;
    std::vector<ComboItem> items;
    // The loop value serves as both the enumeration value and the datum, so row and datum agree
    // here.
    for (int value = 0; value < count; ++value) {
        items.push_back(
            {statisticFunction::toString(language, static_cast<StatisticFunctionType>(value)),
             value});
    }
    return items;
}

std::vector<ComboItem> injectionTimes() {
    std::vector<ComboItem> items;
    for (const auto& [injectionTime, periodData] : InjectionFrequencyList::getPeriodDataList()) {
        // The text is the bare number of milliseconds, without a unit.
        items.push_back({std::to_string(injectionTime.toMiliseconds()), 0});
    }
    return items;
}

std::vector<ComboItem> injectionTypes(AppLanguage language) {
    // Row and datum run opposite ways: row 0 has 1 and row 1 has 0.
    return {{loadSettingsText(language, settingsEntry(135)), 1},
            {loadSettingsText(language, settingsEntry(136)), 0}};
}

std::vector<ComboItem> polarizationComputeTypes(AppLanguage language) {
    std::vector<ComboItem> items;
    // The types start at 1 and the data are all 0, so row r stands for type r + 1.
    for (int value = 1; value <= 3; ++value) {
        items.push_back({polarizationComputeFunction::toString(
                             language, static_cast<PolarizationComputeType>(value)),
                         0});
    }
    return items;
}

std::vector<ComboItem> skippedData(AppLanguage language) {
    // Each datum is an index into s_skippedDataByItem, so both must change together. Sorting by
    // translated text makes the row depend on the language.
    return sorted({{loadSettingsText(language, settingsEntry(133)), 0},
                   {loadSettingsText(language, settingsEntry(126)), 1},
                   {loadSettingsText(language, settingsEntry(127)), 2},
                   {loadSettingsText(language, settingsEntry(364)), 3},
                   {loadSettingsText(language, settingsEntry(134)), 4}});
}

// Searches the table and returns the position found, for example 3 for SkipInteractive; a value
// that the table lacks gives -1. The result is a datum and not a row of the sorted list.
int skippedDataItem(Existing value) {
    const auto found = std::find(s_skippedDataByItem.begin(), s_skippedDataByItem.end(), value);
    return found == s_skippedDataByItem.end()
               ? -1
               : static_cast<int>(found - s_skippedDataByItem.begin());
}

Existing skippedDataValue(int itemData) {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
    // With five entries, 4 gives Append, while 5 or -1 falls back to Overwrite.
    if (itemData < 0 || static_cast<std::size_t>(itemData) >= s_skippedDataByItem.size()) {
        return Existing::Overwrite;
    }
    return s_skippedDataByItem[static_cast<std::size_t>(itemData)];
}

} // namespace SettingsChoices
