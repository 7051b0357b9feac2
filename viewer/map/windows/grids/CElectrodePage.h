#pragma once

#include "commonkit/Language.h"
#include "viewer/map/windows/grids/CElectrodeListCtrl.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class ProjectFile;
class QToolButton;
class QVBoxLayout;
class ViewerPrompt;

// The upper page of the positions window: the electrode grid of the chosen
// device and the "Add electrode" button. It writes only the electrodes it
// creates, each placed at once from the raw position the user gave.
class CElectrodePage : public QWidget {
    Q_OBJECT

public:
    using ReloadDevice = std::function<void(const std::uint64_t& deviceId)>;
    using Refresh = std::function<void()>;
    // Asks the user for the raw x, y, z and depth of a new electrode; none
    // when the user cancels.
    using AskRawPosition = std::function<std::optional<std::array<double, 4>>()>;

    CElectrodePage(ViewerPrompt& prompt, AppLanguage language, QWidget* parent = nullptr);

    // Keeps the project and the callbacks and makes a new grid in place of
    // any earlier one.
    void initialize(std::shared_ptr<ProjectFile> project,
                    ElectrodeGridModel::ElectrodeChanged onElectrodeChanged,
                    CElectrodeListCtrl::ElectrodeSelected onElectrodeSelected,
                    ReloadDevice onReloadDevice, Refresh onRefresh);

    std::uint64_t deviceId = std::numeric_limits<std::uint64_t>::max();

    // Shows the electrodes of deviceId (none while it is all ones).
    void fillGrid();
    // Selects the first row of the electrode and scrolls it to the top;
    // nobody is told.
    void selectElectrode(std::uint64_t id);
    // The "Add electrode" button: asks for the raw position, adds the
    // electrode to deviceId, then refreshes the window.
    void OnAddElectrode();

    CElectrodeListCtrl* grid() const { return m_grid; }
    QToolButton& addButton() const { return *m_addButton; }
    void setAskRawPosition(AskRawPosition ask) { m_askRawPosition = std::move(ask); }

private:
    std::optional<std::array<double, 4>> askWithDialog();
    void addElectrode(const std::array<double, 4>& raw);

    ViewerPrompt& m_prompt;
    AppLanguage m_language;
    QVBoxLayout* m_layout;
    QToolButton* m_addButton;
    CElectrodeListCtrl* m_grid = nullptr;
    std::shared_ptr<ProjectFile> m_project;
    ReloadDevice m_onReloadDevice;
    Refresh m_onRefresh;
    AskRawPosition m_askRawPosition;
};
