/*
 * Stacks the electrode map over the global grid dialog and keeps what is needed to draw the map
 * again. updateMap stores the flags before drawing, and refreshMap repeats the drawing with them
 * and the current selectedElectrodes, which is also what the dialog calls back.
 */
#include "viewer/map/windows/positions/CMapAndGlobalGrid.h"

#include "viewer/map/core/plots/MapAndGridLayout.h"
#include "viewer/map/windows/globalgrid/CGlobalGridDialog.h"
#include "viewer/map/windows/mapviews/CMapElectrodeView.h"
#include "viewer/map/windows/positions/PlaneRectGeometry.h"

#include <utility>

// Both children have this widget as their parent, so Qt deletes them with it. The dialog receives
// two callbacks: one that redraws the map here, and the caller's afterApplied.
CMapAndGlobalGrid::CMapAndGlobalGrid(std::shared_ptr<ProjectFile> project,
                                     std::function<void()> afterApplied, ViewerPrompt& prompt,
                                     AppLanguage language,
                                     const std::filesystem::path& temporaryFolder, QWidget* parent)
    : QWidget(parent),
      m_map(new CMapElectrodeView(project, temporaryFolder, loadMapPageSettings(), this)),
      m_gridDialog(new CGlobalGridDialog(
          project, [this] { refreshMap(); }, std::move(afterApplied), prompt, language, this)) {
    placeChildren();
}

void CMapAndGlobalGrid::updateMap(bool withInfinite, bool withZero) {
    m_withInfinite = withInfinite;
    m_withZero = withZero;
    m_map->updateMap(selectedElectrodes, withInfinite, withZero);
}

void CMapAndGlobalGrid::refreshMap() {
    updateMap(m_withInfinite, m_withZero);
}

void CMapAndGlobalGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

void CMapAndGlobalGrid::placeChildren() {
    const MapAndGridLayout layout = layoutMapAndGrid(width(), height());
    m_map->setGeometry(toQRect(layout.map));
    m_gridDialog->setGeometry(toQRect(layout.grid));
}
