#pragma once

#include "chartbridge/ContourColoring.h"
#include "chartbridge/Coords.h"
#include "chartbridge/GraphContainer.h"
#include "chartbridge/ScatteredGrid.h"
#include "commonkit/Gradiant.h"

#include <vector>

// A contour map of values measured at scattered points (x along the line, y
// a depth, drawn upwards as minus the depth): the points are gridded, the
// grid drawn as filled contour bands coloured from a colour table, and the
// measured points and an outline marked with annotations.
class IsoSurface : public GraphContainer {
public:
    using Coords = spacial::Coords;
    using Legend = contour::Legend;

    IsoSurface();
    explicit IsoSurface(chart::ChartKitFactory factory);
    IsoSurface(const IsoSurface& other) = default;
    IsoSurface(IsoSurface&& other) = default;
    IsoSurface& operator=(const IsoSurface& other) = default;
    IsoSurface& operator=(IsoSurface&& other) = default;
    ~IsoSurface() override = default;

    // Grids the points and shows them. minimum and maximum receive the grid's
    // value range; the legend the colours of the levels (see
    // contour::colorLevels). Points that give no grid empty the chart. A
    // colour table of fewer than two colours (std::length_error) or a chart
    // without y axis for the annotations (std::range_error "invalid axis 0 >=
    // 0") leaves the chart, the outputs and the grid as they were.
    void updateGraph(const std::vector<Coords>& points, const std::vector<Coords>& outline,
                     bool evenLevels, CommonKit::gradiant::EGradiant table, double& minimum,
                     double& maximum, Legend& legend);
    // Colours the contour bands of the current grid (see contour::colorContours).
    void colorGraph(double low, double high, bool evenLevels, CommonKit::gradiant::EGradiant table,
                    double& minimum, double& maximum, Legend& legend);

protected:
    void initGraph() override;
    // Removes the annotations the last update placed.
    void clearAnnotations();

private:
    void applyPalette(const contour::ContourPalette& palette);
    void placeAnnotations(const std::vector<Coords>& points, const std::vector<Coords>& outline);

    spacial::Grid m_grid;
    int m_placed_annotations = 0;
};
