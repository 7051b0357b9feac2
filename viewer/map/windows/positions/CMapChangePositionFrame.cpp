/*
 * Turns a channel or electrode id into markers on the page in front. selectChannelInGraph and
 * selectElectrodeInGraph clear the other kind of marker from the plots, empty the other grid's
 * selection through a callback and then draw. Since they draw only on the page shown,
 * OnTabSelChange applies the selection again when the page changes. init supplies the project, the
 * pages and the callbacks that all of this works on.
 */
#include "viewer/map/windows/positions/CMapChangePositionFrame.h"

#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "viewer/map/core/plots/PositionPlotData.h"
#include "viewer/map/core/plots/PositionsWindowLayout.h"
#include "viewer/map/windows/mapviews/CMapElectrodeView.h"
#include "viewer/map/windows/plots/CMapGraphView.h"
#include "viewer/map/windows/positions/CMapAndGlobalGrid.h"
#include "viewer/map/windows/positions/PlaneRectGeometry.h"
#include "viewer/map/windows/positions/PositionsWindowTexts.h"
#include "viewer/shell/windows/iconfont/IconFont.h"
#include "viewer/shell/windows/iconfont/IconGlyph.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <exception>
#include <utility>

namespace {

constexpr int s_icon_pixel_size = 32;
// These must match the order in which init inserts the pages.
constexpr int s_graphs_tab = 0;
constexpr int s_map_tab = 1;

} // namespace

CMapChangePositionFrame::CMapChangePositionFrame(ViewerPrompt& prompt, AppLanguage language,
                                                 std::filesystem::path temporaryFolder,
                                                 QWidget* parent)
    : QWidget(parent), m_prompt(prompt), m_language(language),
      m_temporaryFolder(std::move(temporaryFolder)), m_iconFont(iconFontFamily),
      m_tabs(new QTabWidget(this)) {
    // Set before the buttons are made, as makeToggle hands this font on to each of them.
    m_iconFont.setPixelSize(s_icon_pixel_size);
    m_altitudeButton =
        makeToggle("altitude", QColor(33, 76, 110), positionsWindowText<16>(language));
    m_zeroButton =
        makeToggle("visibility_off", QColor(235, 96, 53), positionsWindowText<17>(language));
    m_infinityButton =
        makeToggle("visibility_off", QColor(212, 18, 22), positionsWindowText<262>(language));
    // Both filter buttons share one slot, which reads the two states together. clicked, unlike
    // toggled, is not emitted by setChecked, so init can reset a button without running its slot.
    connect(m_infinityButton, &QToolButton::clicked, this,
            &CMapChangePositionFrame::OnElectrodeFilterClicked);
    connect(m_zeroButton, &QToolButton::clicked, this,
            &CMapChangePositionFrame::OnElectrodeFilterClicked);
    connect(m_altitudeButton, &QToolButton::clicked, this,
            &CMapChangePositionFrame::OnAltitudeGraphsClicked);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CMapChangePositionFrame::OnTabSelChange);
    placeChildren();
}

QToolButton* CMapChangePositionFrame::makeToggle(const char* iconName, const QColor& colour,
                                                 const std::string& tip) {
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setAutoRaise(true);
    setIconGlyph(button, &m_iconFont, iconName, colour, tip);
    return button;
}

void CMapChangePositionFrame::init(std::shared_ptr<ProjectFile> project,
                                   PositionFrameCallbacks callbacks) {
    m_project = std::move(project);
    // The old pages must go before their pointers are overwritten below.
    removePages();
    m_callbacks = std::move(callbacks);
    // The two filter buttons are not reset and keep their state across projects.
    m_altitudeButton->setChecked(false);
    m_graphView = new CMapGraphView(m_callbacks.onElectrodeClicked);
    m_mapPage = new CMapAndGlobalGrid(m_project, m_callbacks.afterGlobalGridApplied, m_prompt,
                                      m_language, m_temporaryFolder);
    // The first tab inserted becomes the current one and would emit currentChanged. Both page
    // pointers are already set, so OnTabSelChange would go on to query the callbacks while the
    // pages are still being put in.
    const QSignalBlocker quiet(m_tabs);
    m_tabs->insertTab(s_graphs_tab, m_graphView,
                      QString::fromStdString(positionsWindowText<61235>(m_language)));
    m_tabs->insertTab(s_map_tab, m_mapPage,
                      QString::fromStdString(positionsWindowText<8>(m_language)));
    m_tabs->setCurrentIndex(s_graphs_tab);
}

void CMapChangePositionFrame::removePages() {
    const QSignalBlocker quiet(m_tabs);
    // QTabWidget::clear takes the pages out without deleting them, hence the deletes; on the first
    // init both pointers are null, which delete accepts.
    m_tabs->clear();
    delete m_graphView;
    delete m_mapPage;
    m_graphView = nullptr;
    m_mapPage = nullptr;
}

bool CMapChangePositionFrame::isGraphViewShown() const {
    // Without tabs currentWidget() is null too, so the comparison alone would be true before init.
    return m_graphView != nullptr && m_tabs->currentWidget() == m_graphView;
}

bool CMapChangePositionFrame::isMapPageShown() const {
    return m_mapPage != nullptr && m_tabs->currentWidget() == m_mapPage;
}

void CMapChangePositionFrame::OnTabSelChange() {
    if (m_graphView == nullptr || m_mapPage == nullptr)
        return;
    // Both ids are read before either is applied: selectChannelInGraph empties the electrode
    // grid's selection, and a later read would miss it.
    const std::uint64_t channel = m_callbacks.getSelectedChannelId();
    const std::uint64_t electrode = m_callbacks.getSelectedElectrodeId();
    if (channel != s_none)
        selectChannelInGraph(channel);
    if (electrode != s_none)
        selectElectrodeInGraph(electrode);
}

void CMapChangePositionFrame::OnElectrodeFilterClicked() {
    // A checked button hides, while the callback asks what to show. With only the infinity button
    // checked, the call is fillGraphs(false, true).
    m_callbacks.fillGraphs(!m_infinityButton->isChecked(), !m_zeroButton->isChecked());
}

void CMapChangePositionFrame::OnAltitudeGraphsClicked() {
    if (m_graphView == nullptr)
        return;
    m_graphView->hideAltitudeGraphs = !m_altitudeButton->isChecked();
    m_graphView->layoutGraphs();
}

void CMapChangePositionFrame::selectChannelInGraph(std::uint64_t channelId) {
    if (!m_project)
        return;
    // No channel clears only the channel's markers; the electrode selection and the map stay as
    // they are.
    if (channelId == s_none) {
        if (isGraphViewShown())
            m_graphView->clearChannelElectrodes();
        return;
    }
    // The callback below empties the grid without notifying anyone, so the electrode's marker has
    // to be cleared here.
    if (isGraphViewShown())
        m_graphView->clearSelectedElectrode();
    m_callbacks.clearElectrodeSelection();
    if (isGraphViewShown()) {
        if (const std::optional<ElectrodePlanes> planes = channelPlanes(*m_project, channelId))
            m_graphView->setChannelElectrodes(planes->xy, planes->xz, planes->yz);
    }
    // The quadrupole goes straight to the map view and leaves the page's selectedElectrodes
    // unchanged.
    if (isMapPageShown())
        m_mapPage->map().updateMap(channelQuadrupole(m_project->listChansByElectrode(), channelId));
}

void CMapChangePositionFrame::selectElectrodeInGraph(std::uint64_t electrodeId) {
    if (!m_project)
        return;
    if (electrodeId == s_none) {
        if (isGraphViewShown())
            m_graphView->clearSelectedElectrode();
        return;
    }
    if (isGraphViewShown())
        m_graphView->clearChannelElectrodes();
    m_callbacks.clearChannelSelection();
    std::array<double, 4> raw{};
    // On failure the error is journaled and nothing is marked, but the channel's selection has
    // already been emptied.
    try {
        raw = m_project->getProjectElectrode(electrodeId)->getRawPosition();
    } catch (const std::exception& error) {
        Journal::error() << "CMapChangePositionFrame::selectElectrodeInGraph"
                         << " : " << error.what() << std::endl;
        return;
    }
    if (isGraphViewShown())
        markElectrode(raw);
    if (isMapPageShown()) {
        // Replaces the set, so just this electrode is selected; refreshMap then draws it with the
        // flags kept by the page.
        m_mapPage->selectedElectrodes = {electrodeId};
        m_mapPage->refreshMap();
    }
}

void CMapChangePositionFrame::markElectrode(const std::array<double, 4>& raw) {
    const auto [x, y, z, depth] = raw;
    // The altitude planes plot z + depth. A raw position of (12, -1, 0.5, 0.25) gives (12, -1) in
    // xy, (12, 0.75) in xz and (-1, 0.75) in yz.
    const std::array<std::pair<PositionGraph*, PlanePoint>, 3> marks{{
        {&m_graphView->xyGraph(), {x, y}},
        {&m_graphView->xzGraph(), {x, z + depth}},
        {&m_graphView->yzGraph(), {y, z + depth}},
    }};
    for (const auto& [graph, point] : marks) {
        graph->selectedElectrode = point;
        graph->hasSelectedElectrode = true;
        // Comes after the point and its flag are set, so the refresh finds both.
        graph->refreshAnnotations();
    }
}

void CMapChangePositionFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

// Touches only the buttons and the tab widget, which exist from the constructor on, so a resize
// before init works; QTabWidget sizes the pages inside it.
void CMapChangePositionFrame::placeChildren() {
    const PositionFrameLayout layout = layoutPositionFrame(width(), height());
    m_infinityButton->setGeometry(toQRect(layout.infinityButton));
    m_zeroButton->setGeometry(toQRect(layout.zeroButton));
    m_altitudeButton->setGeometry(toQRect(layout.altitudeButton));
    m_tabs->setGeometry(toQRect(layout.tabs));
}
