#pragma once

#include "chartbridge/ChartTypes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace chart {

struct SubsetStyle {
    PackedColor color = s_opaque_black;
    std::string label;
    std::optional<PlottingMethod> method; // none: the chart's method
    PointType pointType = PointType::dot;
    LineType lineType = LineType::thinSolid;
};

struct YAxisStyle {
    std::string label;
    PackedColor color = s_opaque_black;
};

// Everything a chart shows but the subsets' values, as the container set it.
struct ChartSettings {
    unsigned subsets = 0;
    unsigned points = 0;
    std::map<unsigned, SubsetStyle> subsetStyles;
    PlottingMethod chartMethod = PlottingMethod::line;
    std::vector<unsigned> legend;
    LegendPlacement legendPlacement = LegendPlacement::insideTopRight;

    std::string title;
    std::string subtitle;
    std::string xLabel;
    std::string zLabel;
    std::map<unsigned, YAxisStyle> yAxes;
    std::vector<unsigned> axisOfSubset;
    std::vector<float> axisProportions{1.0F};
    bool logX = false;
    bool dateTimeX = false;

    bool zoomHorizontal = false;
    bool zoomVertical = false;
    bool wheelZoom = false;
    bool dataSelection = false;

    std::map<unsigned, Annotation> annotations;
    bool annotationsShown = true;

    ContourData contour;
    std::vector<PackedColor> contourColors;
    double contourStep = 0.0;

    const SubsetStyle& styleOf(unsigned subset) const;
    PlottingMethod methodOf(unsigned subset) const;
    unsigned axisCount() const;
    // The axis a subset is drawn on (the first for a subset beyond the
    // layout or an axis that does not exist).
    unsigned axisOf(unsigned subset) const;
};

} // namespace chart
