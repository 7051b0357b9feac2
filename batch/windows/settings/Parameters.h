#pragma once

#include "batch/core/startup/BatchSession.h"
#include "batch/windows/settings/SettingsForm.h"
#include "commonkit/StringEntry.h"
#include "setupdialogs/configuration/ProcessingSetup.h"

#include <QDialog>
#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Duvid's "Settings" window: a modeless dialog that edits the processing
// configuration of the next run in place, and manages the named
// configurations stored on disk and the path of the Dornel executable. OK
// applies the controls and hides the window; Cancel only hides it. Loading,
// saving and deleting a named configuration, the IP windows and the filters
// act on the configuration at once.
class Parameters : public QDialog {
    Q_OBJECT

public:
    // Edits the given configuration; without one, edits its own, named by the
    // preference "config".
    Parameters(ProcessingSetup* setup, const BatchSession& session, QWidget* parent = nullptr);
    ~Parameters() override;

    // Shows the configuration in the controls.
    void updateControls();
    // Writes the controls into the configuration, saves the automatic
    // configuration and the preferences "config" and "pathDornel".
    void applyControls();
    // Loads the stored configuration of that name and shows it; a name of no
    // stored configuration changes nothing.
    void loadConfiguration(const std::string& name);

    ProcessingSetup& getSetup() const { return *m_setup; }

    QComboBox* getConfigCombo() const { return m_config; }
    QPushButton* getSaveButton() const { return m_save; }
    QPushButton* getDeleteButton() const { return m_delete; }
    QPushButton* getFiltersButton() const { return m_filters; }
    QRadioButton* getWindowButton(InjectionPeriodData::IPWindowing windowing) const {
        return m_windows.at(static_cast<std::size_t>(windowing));
    }
    QLineEdit* getDornelPath() const { return m_dornelPath; }

    void accept() override;

private:
    void buildControls();
    void buildConfigurationRow();
    void buildProcessGroup();
    void buildWindowsGroup();
    void buildOptionsGroup();
    void buildPathGroup();
    void connectHandlers();

    void fillConfigCombo();
    int insertConfigName(const std::string& name);
    void selectConfigName(const std::string& name);
    void enableConfigButtons();
    void showForm();
    void readForm();
    void showManualTime(bool shown);
    void switchOffSettingsNotOfferedAndTell();

    void onConfigSelChange(int index);
    void onConfigEditChange(const QString& text);
    void onSaveConfig();
    void onDeleteConfig();
    void onManualTime();
    void onProgrammableWindows();
    void onFilters();
    void onBrowseDornel();

    bool refuseName(const std::string& name);
    std::string text(const StringEntry& entry) const;

    std::unique_ptr<ProcessingSetup> m_ownSetup;
    ProcessingSetup* m_setup;
    const BatchSession& m_session;
    SettingsMode m_mode;
    SettingsFormState m_form;

    QComboBox* m_config = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;
    QLabel* m_frontDetectorLabel = nullptr;
    QComboBox* m_frontDetector = nullptr;
    QComboBox* m_spExtractor = nullptr;
    QComboBox* m_skippedData = nullptr;
    QComboBox* m_statistics = nullptr;
    QLabel* m_polarizationLabel = nullptr;
    QComboBox* m_polarization = nullptr;
    QRadioButton* m_synchroOnI = nullptr;
    QRadioButton* m_synchroOnV = nullptr;
    QPushButton* m_filters = nullptr;
    std::array<QRadioButton*, InjectionPeriodData::s_windowing_count> m_windows{};
    QCheckBox* m_applyCaCbFromI = nullptr;
    QCheckBox* m_manualTime = nullptr;
    QLabel* m_timeLabel = nullptr;
    QComboBox* m_injectionTime = nullptr;
    QLabel* m_injectionTypeLabel = nullptr;
    QComboBox* m_injectionType = nullptr;
    QCheckBox* m_antiSpikes = nullptr;
    QCheckBox* m_risingIpCorrection = nullptr;
    QCheckBox* m_defaultGlobalGrid = nullptr;
    QLineEdit* m_dornelPath = nullptr;
};
