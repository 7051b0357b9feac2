#pragma once

#include "commonkit/Language.h"
#include "viewer/map/core/plots/ElectrodeCleanup.h"

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

class CChannelPage;
class CElectrodePage;
class CMapChangePositionFrame;
class ProgressRunner;
class ProjectFile;
class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
class ViewerPrompt;

// The modal window "Change positions" over the project's electrodes, device
// by device: the device list, the graph-and-map frame on the left, the
// electrode grid and the channel grid on the right, and the buttons that
// load a position file (light or complete template) and write either
// template of the project. Every edit goes to the project at once; the
// window ends only through Cancel (close box, Escape), which runs the
// electrode clean-up (ElectrodeCleanup.h).
class ChangePositions : public QDialog {
    Q_OBJECT

public:
    static constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();

    // project: possibly null; the window then shows nothing. Map pages go
    // into the run's temporary folder.
    ChangePositions(std::shared_ptr<ProjectFile> project, ViewerPrompt& prompt,
                    ProgressRunner& progress, AppLanguage language,
                    const std::filesystem::path& temporaryFolder, QWidget* parent = nullptr);

    // The devices, the highest id first; the first one is shown.
    void fillDevices();
    // The grids of the device and its electrodes on the page shown.
    void fillElectrodeAndChannelGridAndGraph(std::uint64_t deviceId);
    // The points of the plots and the map, with the display flags kept.
    void fillGraphs(bool showInfinite, bool showAtZero);
    // An electrode edited in its grid, relocated and saved.
    void updateElectrode(std::uint64_t id, unsigned number, double x, double y, double z,
                         double depth, bool atInfinity);
    // An electrode clicked in a plot: its device is shown and the electrode
    // selected.
    void selectElectrode(std::uint64_t id);
    // Imports the position file in the progress window, all or nothing; a
    // failure is shown. The display is refreshed in every case.
    void loadFile(const std::filesystem::path& path);
    // Writes the light (advanced: complete) template; a failure is shown.
    void generateTemplate(const std::filesystem::path& path, bool advanced);

    void OnBnClickedLoadFile();
    void OnBnClickedGenerateTemplate();
    void OnBnClickedGenerateAdvancedTemplate();
    void OnCbnSelchangeDevice();

    // The device shown; s_none for none.
    std::uint64_t selectedDeviceId() const;
    std::uint64_t getSelectedChannelId() const;
    std::uint64_t getSelectedElectrodeId() const;

    CMapChangePositionFrame& frame() const { return *m_frame; }
    CElectrodePage& electrodePage() const { return *m_electrodePage; }
    CChannelPage& channelPage() const { return *m_channelPage; }
    QComboBox& deviceList() const { return *m_devices; }

    // Cancel: the electrode clean-up, then the end of the window.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createPanes();
    void connectPanes();
    void resizeLayout();
    void afterGlobalGridApplied();
    void chooseTemplatePath(bool advanced);
    void showError(const std::string& text);

    std::shared_ptr<ProjectFile> m_project;
    ViewerPrompt& m_prompt;
    ProgressRunner& m_progress;
    AppLanguage m_language;
    std::optional<ElectrodeCleanup> m_cleanup;
    bool m_showInfinite = true;
    bool m_showAtZero = true;

    QPushButton* m_templateButton;
    QPushButton* m_loadButton;
    QPushButton* m_advancedTemplateButton;
    QLabel* m_deviceLabel;
    QComboBox* m_devices;
    QSplitter* m_panes;
    QSplitter* m_grids;
    CMapChangePositionFrame* m_frame;
    CElectrodePage* m_electrodePage;
    CChannelPage* m_channelPage;
};
