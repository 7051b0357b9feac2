/*
 * Runs a dialog that shows one device's electrodes and channels in grids beside plots and a map.
 * The constructor builds the panes, hands them callbacks into this class, draws the plots, then
 * fills the device list, whose top entry fills the grids. Edits and imports change the shared
 * project object first and then redraw from it, so the project is the single source of what is
 * displayed. The two display flags are stored by fillGraphs and reused by later refreshes. Closing
 * goes through reject, which runs the electrode clean-up prepared at construction.
 */
#include "viewer/map/windows/positions/ChangePositions.h"

#include "commonkit/TextUtilities.h"
#include "electrodegeometry/GeoSpec.h"
#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "viewer/map/core/plots/PositionPlotData.h"
#include "viewer/map/core/plots/PositionsWindowLayout.h"
#include "viewer/map/core/templateimport/PositionFileImport.h"
#include "viewer/map/core/templates/CompleteTemplate.h"
#include "viewer/map/core/templates/LightTemplate.h"
#include "viewer/map/windows/grids/CChannelPage.h"
#include "viewer/map/windows/grids/CElectrodePage.h"
#include "viewer/map/windows/plots/CMapGraphView.h"
#include "viewer/map/windows/positions/CMapAndGlobalGrid.h"
#include "viewer/map/windows/positions/CMapChangePositionFrame.h"
#include "viewer/map/windows/positions/PlaneRectGeometry.h"
#include "viewer/map/windows/positions/PositionsWindowTexts.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <exception>
#include <utility>

namespace {

constexpr int s_opening_width = 1100;
constexpr int s_opening_height = 600;

// Gives the journal line of updateElectrode the words true and false, where a stream would print 1
// and 0 by default.
std::string onOff(bool value) {
    return value ? "true" : "false";
}

// Shared by the open and the save dialog, which differ in the filter's label and the proposed
// name; an empty initialName proposes none.
FileDialogRequest csvRequest(const std::string& filterName, const std::string& initialName) {
    FileDialogRequest request;
    request.filters = {{filterName, {"*.csv"}}};
    request.defaultExtension = "csv";
    request.initialFileName = initialName;
    return request;
}

// Stops the caller's timer before formatting it, so writing the journal line is not part of the
// measured time.
void logTime(const char* function, TimerChrono& timer) {
    timer.stop();
    Journal::timer() << function << " : " << timer.toString() << std::endl;
}

} // namespace

// The prompt and the progress runner are kept as references and must outlive the window. The inner
// splitter, the frame and both pages start without a parent; createPanes gives them one by adding
// them to the splitters.
ChangePositions::ChangePositions(std::shared_ptr<ProjectFile> project, ViewerPrompt& prompt,
                                 ProgressRunner& progress, AppLanguage language,
                                 const std::filesystem::path& temporaryFolder, QWidget* parent)
    : QDialog(parent), m_project(std::move(project)), m_prompt(prompt), m_progress(progress),
      m_language(language),
      m_templateButton(new QPushButton(QStringLiteral("Generate template file"), this)),
      m_loadButton(new QPushButton(QStringLiteral("Load file"), this)),
      m_advancedTemplateButton(
          new QPushButton(QStringLiteral("Generate advanced template file"), this)),
      m_deviceLabel(new QLabel(QStringLiteral("Device"), this)), m_devices(new QComboBox(this)),
      m_panes(new QSplitter(Qt::Horizontal, this)), m_grids(new QSplitter(Qt::Vertical)),
      m_frame(new CMapChangePositionFrame(prompt, language, temporaryFolder)),
      m_electrodePage(new CElectrodePage(prompt, language)),
      m_channelPage(new CChannelPage(language)) {
    TimerChrono timer;
    timer.start();
    // Prepared before any edit is possible, because the clean-up tells electrodes that were
    // already unused at opening from those left unused by the window. With a null project it stays
    // empty, and reject skips it.
    if (m_project)
        m_cleanup.emplace(*m_project);
    setWindowTitle(QStringLiteral("Change positions"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Set before createPanes, which derives the first splitter sizes from width() and height().
    resize(s_opening_width, s_opening_height);
    m_devices->setMaxVisibleItems(5);
    // The frame and the pages receive the project here, so this must precede both fills below.
    createPanes();
    connectPanes();
    fillGraphs(m_showInfinite, m_showAtZero);
    fillDevices();
    // Places the widgets now: Qt holds back the resize event of a hidden widget until it is about
    // to be shown.
    resizeLayout();
    // The journal names this timing OnInitDialog, not after the constructor; search for that name
    // in the log.
    logTime("ChangePositions::OnInitDialog", timer);
}

// Adding a widget to a splitter makes the splitter its parent, so the frame, both pages and the
// inner splitter are deleted along with m_panes, itself a child of the dialog.
void ChangePositions::createPanes() {
    m_panes->addWidget(m_frame);
    m_panes->addWidget(m_grids);
    m_grids->addWidget(m_electrodePage);
    m_grids->addWidget(m_channelPage);
    // The splitters have no final geometry yet, so the halves come from the same layout rules that
    // resizeLayout applies later.
    const PlaneRect area = layoutPositionsWindow(width(), height()).panes;
    m_panes->setSizes({area.width / 2, area.width / 2});
    m_grids->setSizes({area.height / 2, area.height / 2});

    // The callbacks are matched by position. The channel and electrode getters have the same
    // signature, so swapping them would still compile and mix up the two ids.
    m_frame->init(
        m_project,
        {[this](std::uint64_t id) { selectElectrode(id); },
         [this] { return getSelectedChannelId(); }, [this] { return getSelectedElectrodeId(); },
         [this] {
             if (m_electrodePage->grid() != nullptr)
                 m_electrodePage->grid()->unselectAll();
         },
         [this] { m_channelPage->grid().unselectAll(); }, [this] { afterGlobalGridApplied(); },
         [this](bool showInfinite, bool showAtZero) { fillGraphs(showInfinite, showAtZero); }});
    // Edits in the grid go to updateElectrode, and a selected electrode is mirrored in the plots.
    // The last callback reads the display flags when it is called, so it follows later changes
    // made through fillGraphs.
    m_electrodePage->initialize(
        m_project,
        [this](const std::uint64_t& id, const int& number, const double& x, const double& y,
               const double& z, const double& depth, const bool& atInfinity) {
            updateElectrode(id, static_cast<unsigned>(number), x, y, z, depth, atInfinity);
        },
        [this](const std::uint64_t& id) { m_frame->selectElectrodeInGraph(id); },
        [this](const std::uint64_t& deviceId) { fillElectrodeAndChannelGridAndGraph(deviceId); },
        [this] { fillGraphs(m_showInfinite, m_showAtZero); });
    m_channelPage->initialize(
        m_project, [this](const std::uint64_t& id) { m_frame->selectChannelInGraph(id); });
}

void ChangePositions::connectPanes() {
    connect(m_loadButton, &QPushButton::clicked, this, &ChangePositions::OnBnClickedLoadFile);
    connect(m_templateButton, &QPushButton::clicked, this,
            &ChangePositions::OnBnClickedGenerateTemplate);
    connect(m_advancedTemplateButton, &QPushButton::clicked, this,
            &ChangePositions::OnBnClickedGenerateAdvancedTemplate);
    // Qt emits activated for a choice by the user and not for setCurrentIndex. Code here that
    // changes the index therefore has to call the fill itself.
    connect(m_devices, &QComboBox::activated, this, &ChangePositions::OnCbnSelchangeDevice);
}

void ChangePositions::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    resizeLayout();
}

// Derives every rectangle afresh from the current window size, so it can be called at any time and
// repeatedly with the same result.
void ChangePositions::resizeLayout() {
    const PositionsWindowLayout layout = layoutPositionsWindow(width(), height());
    m_templateButton->setGeometry(toQRect(layout.templateButton));
    m_loadButton->setGeometry(toQRect(layout.loadButton));
    m_advancedTemplateButton->setGeometry(toQRect(layout.advancedTemplateButton));
    m_deviceLabel->setGeometry(toQRect(layout.deviceLabel));
    m_devices->setGeometry(toQRect(layout.deviceList));
    m_panes->setGeometry(toQRect(layout.panes));
}

// Clears the list first, so it can be called again. With no project or no device the list stays
// empty, selectedDeviceId returns s_none and the grids are not touched.
void ChangePositions::fillDevices() {
    TimerChrono timer;
    timer.start();
    m_devices->clear();
    if (m_project) {
        for (const std::uint64_t id : m_project->listDevices()) {
            // Inserting at 0 reverses the order of listDevices: ids 3 then 7 end up as 7, 3. The
            // id is stored as qulonglong, the same type that selectElectrode passes to findData.
            m_devices->insertItem(
                0, QString::fromStdString(m_project->getProjectDevice(id)->getName()),
                QVariant::fromValue<qulonglong>(id));
        }
    }
    if (m_devices->count() > 0) {
        // The first item put into an empty combo box becomes current and moves down as others are
        // inserted above it, so the top entry has to be chosen explicitly.
        m_devices->setCurrentIndex(0);
        fillElectrodeAndChannelGridAndGraph(selectedDeviceId());
    }
    logTime("ChangePositions::fillDevices", timer);
}

// The index is tested because, with no current item, currentData() is an invalid variant that
// converts to 0, which could not be told from a device id of 0.
std::uint64_t ChangePositions::selectedDeviceId() const {
    if (m_devices->currentIndex() < 0)
        return s_none;
    return m_devices->currentData().toULongLong();
}

// Serves the user's choice and also loadFile, which calls it to refill the grids of the device
// already shown.
void ChangePositions::OnCbnSelchangeDevice() {
    if (m_devices->currentIndex() >= 0)
        fillElectrodeAndChannelGridAndGraph(selectedDeviceId());
}

// Works in two guarded stages, and failures are journaled without a message to the user. If
// listing the channels fails, the fill still goes on with an empty map.
void ChangePositions::fillElectrodeAndChannelGridAndGraph(std::uint64_t deviceId) {
    if (!m_project)
        return;
    ChannelsByElectrode channelsByElectrode;
    try {
        channelsByElectrode = m_project->listChansByElectrode();
    } catch (const std::exception& error) {
        Journal::error() << "ChangePositions::fillElectrodeAndChannelGridAndGraph"
                         << " : listChansByElectrode : " << error.what() << std::endl;
    }
    try {
        // Computed before any widget is touched, so a failure here leaves the previous display as
        // it was.
        const DevicePositions positions =
            devicePositions(*m_project, deviceId, channelsByElectrode);
        // A selection is a set of row numbers, so it is dropped before the rows become those of
        // another device.
        m_channelPage->grid().unselectAll();
        m_channelPage->grid().fillGrid(deviceId, positions.channels);
        m_electrodePage->grid()->unselectAll();
        // fillGrid takes no device argument, so the page's deviceId has to be set before the call.
        m_electrodePage->deviceId = deviceId;
        m_electrodePage->fillGrid();
        // The plots and the map are each updated here only while their page is shown, whereas
        // fillGraphs updates both.
        if (m_frame->isGraphViewShown()) {
            CMapGraphView& graphs = *m_frame->graphView();
            graphs.setDeviceElectrodes(positions.planes.xy, positions.planes.xz,
                                       positions.planes.yz);
            // These marks belong to the previous selection, so a caller that wants an electrode
            // marked must select it after this fill.
            graphs.clearSelectedElectrode();
            graphs.clearChannelElectrodes();
        }
        if (m_frame->isMapPageShown())
            m_frame->mapPage()->updateMap(m_showInfinite, m_showAtZero);
    } catch (const std::exception& error) {
        Journal::error() << "ChangePositions::fillElectrodeAndChannelGridAndGraph"
                         << " : " << error.what() << std::endl;
    }
}

// The flags are stored before the early return, so they are kept even when there is no project or
// no graph view to draw on.
void ChangePositions::fillGraphs(bool showInfinite, bool showAtZero) {
    m_showInfinite = showInfinite;
    m_showAtZero = showAtZero;
    if (!m_project || m_frame->graphView() == nullptr)
        return;
    TimerChrono timer;
    timer.start();
    try {
        // Points and segments are both computed before the first graph changes, so an exception
        // from either leaves the plots as they were.
        const ElectrodePoints points = electrodePoints(*m_project, showInfinite, showAtZero);
        const std::set<ElectrodeSegment> segments = tarkelSegments(*m_project, showAtZero);
        // Subset 0 holds the electrode points. It is resized only when their number changes: a
        // redraw with 10 points again keeps the size, one with 8 sets it to 8. The ids go along
        // with the coordinates in the same order.
        const auto fill = [&points](PositionGraph& graph, const std::vector<double>& horizontal,
                                    const std::vector<double>& vertical) {
            if (graph.getXData(0).size() != points.ids.size())
                graph.setNPoints(static_cast<unsigned>(points.ids.size()));
            graph.fillPoints(horizontal, vertical, points.ids);
        };
        CMapGraphView& graphs = *m_frame->graphView();
        // One subset more than there are segments, since subset 0 is taken by the points: 3
        // segments give 4 subsets. The XZ and YZ plots receive points without segments.
        graphs.xyGraph().setNSubsets(static_cast<unsigned>(segments.size() + 1));
        fill(graphs.xyGraph(), points.x, points.y);
        graphs.xyGraph().fillGraphTarkel(segments);
        graphs.xyGraph().redraw();
        fill(graphs.xzGraph(), points.x, points.z);
        graphs.xzGraph().redraw();
        fill(graphs.yzGraph(), points.y, points.z);
        graphs.yzGraph().redraw();
        m_frame->mapPage()->updateMap(showInfinite, showAtZero);
        logTime("ChangePositions::fillGraphs", timer);
    } catch (const std::exception& error) {
        const std::string text = positionsWindowText<61420>(m_language) + " : " + error.what();
        Journal::error() << "ChangePositions::fillGraphs"
                         << " : " << text << std::endl;
        showError(text);
    }
}

// Writes the grid's values into the project's electrode, derives its location from them and
// redraws. A failure is journaled and ends the method before the event line and the redraw.
void ChangePositions::updateElectrode(std::uint64_t id, unsigned number, double x, double y,
                                      double z, double depth, bool atInfinity) {
    if (!m_project)
        return;
    try {
        const std::shared_ptr<ProjectElectrode> electrode = m_project->getProjectElectrode(id);
        // getRawPosition returns a reference, so this assignment changes the electrode itself. It
        // must come before updateLocationFromRaw, which works from these values.
        electrode->getRawPosition() = {x, y, z, depth};
        electrode->setNum(number);
        electrode->setInfinity(atInfinity);
        // A ticked electrode stays at infinity, as the global grid reads it.
        const GeographicPoint& origin = m_project->getGlobalOrigin();
        // Undefined leaves the decision to the raw values: without a tick, an x of 9500000 still
        // ends at infinity while an x of 40 does not.
        const GeoSpec geoSpec(atInfinity ? GeoSpec::CoordType::Remote
                                         : GeoSpec::CoordType::Undefined,
                              origin.northHemisphere());
        electrode->updateLocationFromRaw(geoSpec, origin);
    } catch (const std::exception& error) {
        Journal::error() << "ChangePositions::updateElectrode"
                         << " : " << error.what() << std::endl;
        return;
    }
    Journal::event() << "Update electrode id " << id << " : num : " << number
                     << ", x : " << CommonKit::fixedText(x, 6)
                     << ", y : " << CommonKit::fixedText(y, 6)
                     << ", z : " << CommonKit::fixedText(z, 6)
                     << ", depth : " << CommonKit::fixedText(depth, 6)
                     << ", infinity : " << onOff(atInfinity) << std::endl;
    fillGraphs(m_showInfinite, m_showAtZero);
}

// Looks up the electrode's device, brings that device into view if another one is shown, then
// selects the electrode in the grid and the plots.
void ChangePositions::selectElectrode(std::uint64_t id) {
    if (!m_project)
        return;
    std::uint64_t deviceId = s_none;
    try {
        deviceId = m_project->getProjectElectrode(id)->getProjectDevice()->getId();
    } catch (const std::exception& error) {
        Journal::error() << "ChangePositions::selectElectrode"
                         << " : " << error.what() << std::endl;
        return;
    }
    // The refill is skipped when the device is already shown. If the list does not hold the
    // device, findData gives -1 and the current one stays.
    if (selectedDeviceId() != deviceId) {
        const int item = m_devices->findData(QVariant::fromValue<qulonglong>(deviceId));
        if (item >= 0) {
            m_devices->setCurrentIndex(item);
            fillElectrodeAndChannelGridAndGraph(deviceId);
        }
    }
    // Must follow the fill above, which clears the grid selection and the marks in the plots.
    m_electrodePage->selectElectrode(id);
    m_frame->selectElectrodeInGraph(id);
}

// With several rows selected, the first of selectedRows() decides; with none the result is s_none.
std::uint64_t ChangePositions::getSelectedChannelId() const {
    const CChannelListCtrl& grid = m_channelPage->grid();
    if (grid.selectedRows().empty())
        return s_none;
    return grid.getRowChannelId(*grid.selectedRows().begin());
}

std::uint64_t ChangePositions::getSelectedElectrodeId() const {
    const CElectrodeListCtrl* grid = m_electrodePage->grid();
    // A grid that does not exist counts as one without a selection.
    if (grid == nullptr || grid->selectedRows().empty())
        return s_none;
    return grid->getElectrodeId(*grid->selectedRows().begin());
}

// The map page keeps an electrode selection of its own, which is emptied before the map is
// refreshed; the grids then read the changed positions.
void ChangePositions::afterGlobalGridApplied() {
    m_frame->mapPage()->selectedElectrodes.clear();
    m_frame->mapPage()->refreshMap();
    fillElectrodeAndChannelGridAndGraph(selectedDeviceId());
}

// An empty answer means the user cancelled and ends without a message. Of several chosen files,
// the first is used.
void ChangePositions::OnBnClickedLoadFile() {
    const std::vector<std::filesystem::path> chosen =
        m_prompt.chooseFilesToOpen(csvRequest("Comma-Separated Values (*.csv)", ""));
    if (chosen.empty())
        return;
    const std::filesystem::path& path = chosen.front();
    std::error_code error;
    // The overload with an error code does not throw. A path that cannot be examined gives false
    // and is reported like a missing file.
    if (!std::filesystem::exists(path, error)) {
        m_prompt.showMessage(path.filename().string() + " " +
                                 positionsWindowText<61421>(m_language),
                             MessageIcon::None);
        return;
    }
    // Catches what loadFile throws; an error returned in the loading result is already shown
    // there, so it is not reported twice.
    try {
        loadFile(path);
    } catch (const std::exception& failure) {
        Journal::error() << "ChangePositions::OnBnClickedLoadFile"
                         << " : " << failure.what() << std::endl;
        showError(positionsWindowText<61423>(m_language) + " : " + failure.what());
    }
}

void ChangePositions::loadFile(const std::filesystem::path& path) {
    if (!m_project)
        return;
    PositionFileLoading loading;
    const ProgressRequest request{positionsWindowText<61422>(m_language), 1,
                                  positionsWindowText<29>(m_language)};
    // The task writes into the local loading by reference, so run must not return before the task
    // has ended.
    m_progress.run(request, [&](ProgressWindow& window) {
        loading = loadPositionFile(m_project, path, window, m_language);
    });
    if (!loading.error.empty())
        showError(positionsWindowText<61423>(m_language) + " : " + loading.error);
    // Done after a failed import too. An import can replace an electrode by one with a new id, so
    // the grids are refilled along with the plots.
    fillGraphs(m_showInfinite, m_showAtZero);
    OnCbnSelchangeDevice();
}

void ChangePositions::OnBnClickedGenerateTemplate() {
    chooseTemplatePath(false);
}

void ChangePositions::OnBnClickedGenerateAdvancedTemplate() {
    chooseTemplatePath(true);
}

// An empty path means the dialog was cancelled, and no file is written.
void ChangePositions::chooseTemplatePath(bool advanced) {
    const std::filesystem::path path =
        m_prompt.chooseFileToSave(csvRequest("Comma-separated values (*.csv)", "positions"));
    if (!path.empty())
        generateTemplate(path, advanced);
}

// Both writers report failure through their return value, which becomes a message with the full
// path.
void ChangePositions::generateTemplate(const std::filesystem::path& path, bool advanced) {
    const bool written =
        advanced ? Parser::Positions::CompleteTemplate(m_language).writeFile(m_project, path)
                 : Parser::Positions::LightTemplate(m_language).writeFile(m_project, path);
    if (!written)
        showError(positionsWindowText<61424>(m_language) + " : " + path.string());
}

void ChangePositions::showError(const std::string& text) {
    m_prompt.showMessage(text, MessageIcon::Error);
}

// Escape and the close box also arrive here through QDialog. The clean-up exists only when there
// is a project, so testing it covers the dereference as well.
void ChangePositions::reject() {
    if (m_cleanup) {
        try {
            // The question is asked for electrodes that were already unused at opening; those left
            // over by this window go without asking. The count passed in is not used, and No is
            // the default answer.
            m_cleanup->run(*m_project, [this](std::size_t) {
                return m_prompt.askYesNo(positionsWindowText<61425>(m_language),
                                         MessageIcon::Question, PromptAnswer::No);
            });
        } catch (const std::exception& error) {
            // Journaled under the name OnCancel. The error is not passed on, so a failed clean-up
            // cannot keep the window open.
            Journal::error() << "ChangePositions::OnCancel"
                             << " : " << error.what() << std::endl;
        }
    }
    QDialog::reject();
}
