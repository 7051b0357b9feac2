#pragma once

#include "chartbridge/GraphContainer.h"
#include "viewer/map/core/plots/PositionMarkers.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

class QCustomPlot;

// One plane of the electrode plots: every electrode as a black point
// (subset 0), black segments between electrode pairs (subsets 1 to n), and
// coloured markers over them: red for the electrodes of the current device,
// blue for those of the selected channel, green for the selected electrode.
// A click on an electrode's point reports that electrode's id.
class PositionGraph : public QWidget, public GraphContainer {
    Q_OBJECT

public:
    using PointClicked = std::function<void(std::uint64_t electrodeId)>;
    // x0, y0, x1, y1.
    using Segment = std::tuple<double, double, double, double>;

    // A click within this many pixels of a point is a click on it.
    static constexpr double s_click_tolerance = 6.0;

    explicit PositionGraph(PointClicked onPointClicked);
    ~PositionGraph() override;

    // Makes the chart window in the rectangle of the parent.
    void Create(const QRect& rectangle, QWidget* parent, int controlId);
    void setTitle(const std::string& title);
    // GraphContainer's, keeping the count that fillGraphTarkel checks.
    void setNSubsets(unsigned subsets);
    // Subset 0: the electrodes' points and their ids. Throws
    // std::range_error "invalid number of points" when the chart holds
    // fewer points than given, before anything is filled.
    void fillPoints(const std::vector<double>& x, const std::vector<double>& y,
                    const std::vector<std::uint64_t>& ids);
    // Subsets 1 to n, one segment each. Throws std::range_error "invalid
    // number of subsets" when the chart holds fewer than segments + 1.
    void fillGraphTarkel(const std::set<Segment>& segments);
    // Rewrites the markers from the three marker members and redraws.
    void refreshAnnotations();

    // The electrode whose point lies nearest the pixel of the chart window,
    // within s_click_tolerance; none otherwise.
    std::optional<std::uint64_t> electrodeAt(QPoint pixel) const;
    // The pixel of a point in the chart window.
    QPointF pixelOf(double x, double y) const;

    PlanePoints deviceElectrodes;
    PlanePoints channelElectrodes;
    PlanePoint selectedElectrode;
    bool hasSelectedElectrode = false;

protected:
    void initGraph() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCustomPlot* chartWindow() const;

    PointClicked m_onPointClicked;
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<std::uint64_t> m_ids;
    unsigned m_subsetCount = 1;
    unsigned m_annotationCount = 0;
    QPoint m_pressedAt;
};
