#pragma once

#include "batch/windows/settings/ComboState.h"
#include "commonkit/Language.h"
#include "setupdialogs/configuration/ProcessingSetup.h"
#include "signalcore/model/InjectionPeriodData.h"

#include <optional>
#include <string>
#include <vector>

// What the settings dialog shows: its lists, radio buttons and check boxes,
// without widgets. The extended mode (switch e) adds the front detector, the
// synchronisation and the polarization compute lists.
struct SettingsFormState {
    ComboState frontDetector; // extended mode only
    ComboState spExtractor;
    ComboState statistics;
    ComboState injectionTime;
    ComboState injectionType;
    ComboState polarization; // extended mode only
    ComboState skippedData;
    // The checked window radio button; none checked leaves the windowing of
    // the configuration as it is.
    std::optional<InjectionPeriodData::IPWindowing> ipWindowing;
    bool synchroOnI = false; // extended mode only
    bool synchroOnV = false; // extended mode only
    bool applyCaCbFromI = false;
    bool manualTime = false;
    bool antiSpikes = false;
    bool risingIpCorrection = false;
    bool defaultGlobalGrid = false;
};

struct SettingsMode {
    AppLanguage language = AppLanguage::English;
    bool extended = false;
};

// The dialog before it first shows a configuration: the skip-data list
// filled, its first entry selected.
SettingsFormState initialFormState(AppLanguage language);

// Refills the lists and shows the configuration. A skipped-data value of no
// entry leaves that list's selection as it was.
void showSetup(const ProcessingSetup& setup, const SettingsMode& mode, SettingsFormState& form);

// Writes the form into the configuration. Outside the extended mode the
// front detector is "BTFrontDetector" and the synchronisation is on V. The
// period data and the injection type are written only with "Manual time"; a
// period that cannot be found is logged on the error stream and left as it
// was. Without a selected statistic, the median is selected and stored. The
// filter chain, which the dialog edits through the filters dialog, stays.
void applyFormState(SettingsFormState& form, const SettingsMode& mode, ProcessingSetup& setup);

// The settings a Duvid run must not use, which the dialog offers no control
// for (absolute rho, reversed polarity, Cole-Cole fit), are switched off;
// returns the names of those that were on.
std::vector<std::string> switchOffSettingsNotOffered(ProcessingSetup& setup);
