/*
 * Holds three plots of the same electrodes, one for each plane, and keeps their order XY, XZ, YZ
 * the same in titles, accessors and marker sets. Marker changes are stored in the plots' public
 * members and become visible through refreshAnnotations. Placement is computed afresh from the
 * current size and hideAltitudeGraphs.
 */
#include "viewer/map/windows/plots/CMapGraphView.h"

#include "viewer/map/core/plots/ThreePlaneLayout.h"

namespace {

constexpr int s_first_control_id = 403;
const char* const s_titles[] = {"XY", "XZ", "YZ"};

void place(PositionGraph& graph, const PlaneRect& rect) {
    // An empty rectangle means that the layout leaves this plot out.
    graph.setVisible(!rect.isEmpty());
    graph.setGeometry(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

CMapGraphView::CMapGraphView(PositionGraph::PointClicked onElectrodeClicked, QWidget* parent)
    : QWidget(parent) {
    for (int plane = 0; plane < 3; ++plane) {
        m_graphs[plane] = new PositionGraph(onElectrodeClicked);
        // Create makes this view the parent, so Qt deletes the plot with it. The rectangle is
        // provisional, as layoutGraphs replaces it below; the control ids run from 403 to 405.
        m_graphs[plane]->Create(QRect(0, 0, 100, 100), this, s_first_control_id + plane);
        m_graphs[plane]->setTitle(s_titles[plane]);
    }
    layoutGraphs();
}

void CMapGraphView::setDeviceElectrodes(const PlanePoints& xy, const PlanePoints& xz,
                                        const PlanePoints& yz) {
    const PlanePoints* sets[] = {&xy, &xz, &yz};
    for (int plane = 0; plane < 3; ++plane) {
        m_graphs[plane]->deviceElectrodes = *sets[plane];
        m_graphs[plane]->refreshAnnotations();
    }
}

void CMapGraphView::setChannelElectrodes(const PlanePoints& xy, const PlanePoints& xz,
                                         const PlanePoints& yz) {
    const PlanePoints* sets[] = {&xy, &xz, &yz};
    for (int plane = 0; plane < 3; ++plane) {
        m_graphs[plane]->channelElectrodes = *sets[plane];
        m_graphs[plane]->refreshAnnotations();
    }
}

void CMapGraphView::clearSelectedElectrode() {
    for (PositionGraph* graph : m_graphs) {
        // Only the flag is reset: the old point stays stored, but refreshAnnotations skips it.
        graph->hasSelectedElectrode = false;
        graph->refreshAnnotations();
    }
}

void CMapGraphView::clearChannelElectrodes() {
    for (PositionGraph* graph : m_graphs) {
        graph->channelElectrodes.clear();
        graph->refreshAnnotations();
    }
}

void CMapGraphView::layoutGraphs() {
    const ThreePlaneLayout layout = layoutThreePlanes(width(), height(), hideAltitudeGraphs);
    place(xyGraph(), layout.xy);
    place(xzGraph(), layout.xz);
    place(yzGraph(), layout.yz);
}

void CMapGraphView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutGraphs();
}
