/*
 * Shows the electrodes of one device and adds new ones to it. initialize supplies the project, the
 * callbacks and the grid; until then the fill, select and add actions return without effect.
 * Adding asks for a raw position, creates and places the electrode, then tells the window through
 * two callbacks to show the change. deviceId is set from outside, and a new value shows only after
 * the next fillGrid.
 */
#include "viewer/map/windows/grids/CElectrodePage.h"

#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "viewer/map/windows/grids/CCreateElectrodeDialog.h"
#include "viewer/map/windows/grids/ElectrodeLocation.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <set>
#include <utility>

// The position is asked for through a function, by default the dialog, which setAskRawPosition can
// replace.
CElectrodePage::CElectrodePage(ViewerPrompt& prompt, AppLanguage language, QWidget* parent)
    : QWidget(parent), m_prompt(prompt), m_language(language), m_layout(new QVBoxLayout(this)),
      m_addButton(new QToolButton(this)), m_askRawPosition([this] { return askWithDialog(); }) {
    m_addButton->setText(QStringLiteral("+"));
    m_addButton->setToolTip(QStringLiteral("Add electrode"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_addButton);
    m_layout->addLayout(buttons);
    connect(m_addButton, &QToolButton::clicked, this, &CElectrodePage::OnAddElectrode);
}

void CElectrodePage::initialize(std::shared_ptr<ProjectFile> project,
                                ElectrodeGridModel::ElectrodeChanged onElectrodeChanged,
                                CElectrodeListCtrl::ElectrodeSelected onElectrodeSelected,
                                ReloadDevice onReloadDevice, Refresh onRefresh) {
    m_project = std::move(project);
    m_onReloadDevice = std::move(onReloadDevice);
    m_onRefresh = std::move(onRefresh);
    // Deleting the widget also takes it out of the layout and its parent; on the first call the
    // pointer is null and nothing happens.
    delete m_grid;
    // Uses m_project, because the project parameter was moved from above.
    m_grid = new CElectrodeListCtrl(m_project, std::move(onElectrodeChanged),
                                    std::move(onElectrodeSelected), m_prompt, m_language, this);
    m_layout->addWidget(m_grid, 1);
}

void CElectrodePage::fillGrid() {
    if (m_grid == nullptr || !m_project)
        return;
    std::set<std::uint64_t> ids = m_project->listElectrodes();
    // Keeps just the electrodes of the chosen device; one that has no device is dropped as well.
    std::erase_if(ids, [this](std::uint64_t id) {
        const auto device = m_project->getProjectElectrode(id)->getProjectDevice();
        return !device || device->getId() != deviceId;
    });
    m_grid->fillGrid(ids);
}

void CElectrodePage::selectElectrode(std::uint64_t id) {
    if (m_grid == nullptr)
        return;
    const int row = m_grid->table().rowOfElectrode(id);
    // An electrode that is not among the shown rows leaves the selection and the scroll position
    // as they are.
    if (row < 0)
        return;
    m_grid->selectRow(row, true);
    m_grid->scrollTo(m_grid->table().index(row, 0), QAbstractItemView::PositionAtTop);
}

void CElectrodePage::OnAddElectrode() {
    if (!m_project)
        return;
    const std::optional<std::array<double, 4>> raw = m_askRawPosition();
    // Cancelling ends here, before anything is added.
    if (!raw)
        return;
    try {
        addElectrode(*raw);
    } catch (const std::exception& error) {
        Journal::error() << "CElectrodePage::OnAddElectrode"
                         << " : " << error.what() << std::endl;
        // A failure is logged and shown to the user, and the window is not refreshed.
        m_prompt.showMessage(error.what(), MessageIcon::Error);
        return;
    }
    // Both callbacks must be set, and they run outside the try block, so their exceptions go on to
    // the caller. The second one receives a reference to the deviceId member, not a copy.
    m_onRefresh();
    m_onReloadDevice(deviceId);
}

void CElectrodePage::addElectrode(const std::array<double, 4>& raw) {
    const std::shared_ptr<ProjectElectrode> electrode = m_project->addElectrode(deviceId);
    // The raw position has to be stored before the next call, which places the electrode from it.
    electrode->getRawPosition() = raw;
    locateElectrodeFromRaw(*m_project, *electrode);
}

// exec blocks until the dialog closes. The values are read while the dialog still exists, in the
// order x, y, z, depth that AskRawPosition promises.
std::optional<std::array<double, 4>> CElectrodePage::askWithDialog() {
    CCreateElectrodeDialog dialog(m_prompt, m_language, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::array<double, 4>{dialog.x, dialog.y, dialog.z, dialog.depth};
}
