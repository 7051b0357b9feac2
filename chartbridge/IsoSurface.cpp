/*
 * Turns scattered measurements into a coloured contour map. updateGraph grids the points, works
 * out colours and contour tables, hands them to the chart and marks the outline and the points; it
 * keeps the grid in m_grid so that colorGraph can recolour it without gridding again. Annotations
 * take consecutive indexes from zero, counted in m_placed_annotations, which is how the next
 * update finds and removes them.
 */
#include "chartbridge/IsoSurface.h"

#include "chartbridge/ContourTables.h"
#include "chartbridge/QCustomPlotKit.h"
#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"

#include <algorithm>

namespace {

using chart::AnnotationType;

void placeOutline(GraphContainer& surface, const std::vector<spacial::Coords>& outline,
                  int& index) {
    if (outline.empty()) {
        return;
    }
    const auto byX = [](const spacial::Coords& a, const spacial::Coords& b) { return a.x < b.x; };
    // The smallest depth, negated, is the highest drawn level: depths 5, 10 and 20 give -5.
    const double top =
        -std::min_element(outline.begin(), outline.end(), [](const auto& a, const auto& b) {
             return a.y < b.y;
         })->y;
    const double left = std::min_element(outline.begin(), outline.end(), byX)->x;
    // The last of the points with the largest x.
    const double right = std::max_element(outline.rbegin(), outline.rend(), byX)->x;
    const auto place = [&surface, &index](double x, double y, AnnotationType type) {
        surface.setAnnotation(x, y, type, 255, 255, 255, 0, static_cast<unsigned>(index++));
    };
    // The line starts and ends at the top level, so an outline of n points takes n + 2 indexes.
    place(left, top, AnnotationType::lineStart);
    for (const spacial::Coords& point : outline) {
        place(point.x, -point.y, AnnotationType::lineContinue);
    }
    place(right, top, AnnotationType::lineEnd);
}

} // namespace

IsoSurface::IsoSurface() : IsoSurface(chart::qcustomplotFactory()) {}

IsoSurface::IsoSurface(chart::ChartKitFactory factory)
    : GraphContainer(GraphType::twoDimensional, std::move(factory)) {}

void IsoSurface::initGraph() {
    setNPoints(0);
    setNSubsets(0);
    setPlottingMethodAllSubset(PlottingMethod::contour);
    setTitle("", "");
    setTypeZoom(true, true);
    // setTypeZoom turns the wheel on only for horizontal zoom alone, so with both directions it is
    // asked for here.
    setHZoomWindow(true);
    showAnnotation(true, true);
    setAllowPopup(false);
    redraw();
}

void IsoSurface::clearAnnotations() {
    // The base class keeps its annotation count after a removal, so the next update can place from
    // index 0 again.
    for (int index = 0; index < m_placed_annotations; ++index) {
        unsetAnnotation(static_cast<unsigned>(index));
    }
    m_placed_annotations = 0;
}

void IsoSurface::placeAnnotations(const std::vector<Coords>& points,
                                  const std::vector<Coords>& outline) {
    placeOutline(*this, outline, m_placed_annotations);
    for (const Coords& point : points) {
        setAnnotation(point.x, -point.y, AnnotationType::dot, 0, 0, 0, 0,
                      static_cast<unsigned>(m_placed_annotations++));
    }
}

void IsoSurface::applyPalette(const contour::ContourPalette& palette) {
    // An empty colour list, like a missing step below, leaves the chart's present setting.
    if (!palette.bandColors.empty()) {
        kit().setContourColors(palette.bandColors);
    }
    if (palette.step) {
        kit().setContourStep(*palette.step);
    }
}

void IsoSurface::updateGraph(const std::vector<Coords>& points, const std::vector<Coords>& outline,
                             bool evenLevels, CommonKit::gradiant::EGradiant table, double& minimum,
                             double& maximum, Legend& legend) {
    TimerChrono timer;
    timer.start();
    kit(); // nothing is computed without a chart window
    spacial::Grid grid = spacial::fillGrid(points);
    if (grid.points.empty()) {
        clearAnnotations();
        setNPoints(0);
        setNSubsets(0);
        m_grid = std::move(grid);
        // Read from m_grid because grid has just been moved from. The legend stays as the caller
        // passed it.
        minimum = m_grid.minimum;
        maximum = m_grid.maximum;
    } else {
        // Everything that can fail is worked out before the chart changes.
        double newMinimum = grid.minimum;
        double newMaximum = grid.maximum;
        // colorContours gets these local copies, so a throw before the chart changes leaves the
        // caller's values alone.
        Legend newLegend = legend;
        const contour::ContourPalette palette = contour::colorContours(
            grid, grid.minimum, grid.maximum, evenLevels, CommonKit::gradiant::getGradiant(table),
            newMinimum, newMaximum, newLegend);
        // Without axis 0 the first setAnnotation would throw only after the chart's data had been
        // replaced.
        checkAnnotationAxis(0);
        chart::ContourData tables = contour::contourTables(grid.points);
        // Rows become subsets and columns points. setNSubsets zeroes the point count, so it goes
        // first, and both sizes are read before tables is moved away.
        setNSubsets(tables.rows);
        setNPoints(tables.columns);
        kit().setContourData(std::move(tables));
        m_grid = std::move(grid);
        clearAnnotations();
        placeAnnotations(points, outline);
        applyPalette(palette);
        minimum = newMinimum;
        maximum = newMaximum;
        legend = std::move(newLegend);
    }
    redraw();
    timer.stop();
    Journal::timer() << "IsoSurface::updateGraph"
                     << " : " << timer.toString() << std::endl;
}

void IsoSurface::colorGraph(double low, double high, bool evenLevels,
                            CommonKit::gradiant::EGradiant table, double& minimum, double& maximum,
                            Legend& legend) {
    // Works on the grid of the last update, with limits chosen by the caller. Unlike updateGraph,
    // it does not call redraw.
    applyPalette(contour::colorContours(m_grid, low, high, evenLevels,
                                        CommonKit::gradiant::getGradiant(table), minimum, maximum,
                                        legend));
}
