#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/core/frame/FrameCombos.h"

#include <functional>
#include <string>

class FrameState;

// The processing configuration in use by the main frame, and the ribbon
// combos that show it (the configurations, the statistic, the front detector
// and the drift extractor) as plain data. The window shows the models after
// each call; pushing the setup into the active document is the shell's
// callback.
class FrameConfiguration {
public:
    FrameConfiguration(FrameState& frame, AppLanguage language, bool switchL,
                       std::function<void()> applySetupToActiveDocument);

    // Fills the combos when the frame is created. A stored choice that names
    // no stored configuration is replaced by the default one, and "config"
    // then names it. The standard mode (no switchL) runs without the setup's
    // filters and with the polarisation computed as 3 (unless it is 1 or 3)
    // for this run only: starting writes no configuration and keeps the
    // stored choice.
    void startSession();

    // Makes the stored configuration of that name the one in use (the default
    // one when no configuration has that name) and stores the choice. A name
    // that cannot name a configuration file is refused: nothing changes.
    void selectConfiguration(const std::string& name);
    // After the setup in use was edited: keeps the name of an equal stored
    // configuration, or saves the setup as "custom"; stores the choice.
    void configurationChanged();
    // Refills the configurations from the stored ones.
    void fillConfigurationCombo();

    const ComboModel& configurationCombo() const { return m_configurations; }
    const ComboModel& statisticsCombo() const { return m_statistics; }
    const ComboModel& frontDetectorCombo() const { return m_frontDetectors; }
    const ComboModel& spExtractorCombo() const { return m_spExtractors; }
    ComboModel legend() const;
    ComboModel zoom() const;

private:
    void adoptStoredChoice();
    void useStandardModeSetup();
    // Selects the combo items of the setup in use, then applies it.
    void showSetupInUse();
    void applySetupToActiveDocument() const;

    FrameState& m_frame;
    AppLanguage m_language;
    bool m_switchL;
    std::function<void()> m_applySetupToActiveDocument;
    ComboModel m_configurations;
    ComboModel m_statistics;
    ComboModel m_frontDetectors;
    ComboModel m_spExtractors;
};
