#pragma once

#include "viewer/map/windows/plots/PositionGraph.h"

#include <QWidget>
#include <array>

// The "Graphs" page of the positions window: the electrodes' raw positions
// in three PositionGraph plots, XY on top, XZ and YZ side by side below (the
// vertical coordinate of the lower two is z + depth), with the marker sets
// of the three carried together. While hideAltitudeGraphs is set, XY takes
// the whole page.
class CMapGraphView : public QWidget {
    Q_OBJECT

public:
    explicit CMapGraphView(PositionGraph::PointClicked onElectrodeClicked,
                           QWidget* parent = nullptr);

    PositionGraph& xyGraph() const { return *m_graphs[0]; }
    PositionGraph& xzGraph() const { return *m_graphs[1]; }
    PositionGraph& yzGraph() const { return *m_graphs[2]; }

    // Each replaces the markers of the three plots (XY, XZ, YZ) and
    // refreshes them.
    void setDeviceElectrodes(const PlanePoints& xy, const PlanePoints& xz, const PlanePoints& yz);
    void setChannelElectrodes(const PlanePoints& xy, const PlanePoints& xz, const PlanePoints& yz);
    void clearSelectedElectrode();
    void clearChannelElectrodes();

    bool hideAltitudeGraphs = true;
    // Places the plots after a resize or a change of hideAltitudeGraphs.
    void layoutGraphs();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<PositionGraph*, 3> m_graphs;
};
