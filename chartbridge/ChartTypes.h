#pragma once

#include <cstdint>
#include <vector>

// The vocabulary shared by the chart container and the chart components that
// draw for it.
namespace chart {

// The charts' no-data value: a point with this x is not drawn, a value leaves
// a gap.
inline constexpr double s_null_value = 9999999.0;

// What the chart tells of the user's actions: a zoom, a request to undo it.
inline constexpr unsigned s_zoomed_notification = 3966;
inline constexpr unsigned s_undo_zoom_notification = 3968;

// red | green << 8 | blue << 16 | alpha << 24 (alpha 255 is opaque).
using PackedColor = std::uint32_t;

constexpr PackedColor packColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                std::uint8_t alpha = 255) {
    return static_cast<PackedColor>(red) | (static_cast<PackedColor>(green) << 8U) |
           (static_cast<PackedColor>(blue) << 16U) | (static_cast<PackedColor>(alpha) << 24U);
}
constexpr std::uint8_t redOf(PackedColor color) {
    return color & 0xFFU;
}
constexpr std::uint8_t greenOf(PackedColor color) {
    return (color >> 8U) & 0xFFU;
}
constexpr std::uint8_t blueOf(PackedColor color) {
    return (color >> 16U) & 0xFFU;
}
constexpr std::uint8_t alphaOf(PackedColor color) {
    return color >> 24U;
}

inline constexpr PackedColor s_opaque_black = packColor(0, 0, 0);
inline constexpr PackedColor s_opaque_white = packColor(255, 255, 255);

// The 3-D type draws as 2-D with this chart component; its z values are kept.
enum class GraphType : int {
    twoDimensional = 0,
    threeDimensional = 1,
};

// Where the legend is drawn: in the top right corner of the top plot area,
// over the curves there, or in a row of its own above the plot areas, its
// entries side by side.
enum class LegendPlacement : int {
    insideTopRight = 0,
    abovePlots = 1,
};

// How a subset is drawn; any other value draws lines.
enum class PlottingMethod : int {
    line = 0,
    stepLine = 1,
    area = 2,
    points = 3, // marks each point with the subset's point type
    bars = 4,
    contour = 5, // the whole chart as a filled contour map (see ChartKit::setContourData)
    pointsAndLine = 6,
};

// The mark of a point: eleven shapes, outlined (0 to 10) or filled (11 to 21).
// Any other value marks with a dot.
enum class PointType : int {
    dot = 0,
    plus = 1,
    cross = 2,
    star = 3,
    circle = 4,
    square = 5,
    diamond = 6,
    triangle = 7,
    triangleDown = 8,
    crossSquare = 9,
    plusCircle = 10,
    filledDot = 11,
    filledPlus = 12,
    filledCross = 13,
    filledStar = 14,
    filledCircle = 15,
    filledSquare = 16,
    filledDiamond = 17,
    filledTriangle = 18,
    filledTriangleDown = 19,
    filledCrossSquare = 20,
    filledPlusCircle = 21,
};

// A line's pattern and weight: value v has pattern v % 5 (solid, dash, dot,
// dash-dot, dash-dot-dot) at a pen width of 1 + v / 5 pixels, for v from 0 to
// 31; any other value is a thin solid line.
enum class LineType : int {
    thinSolid = 0,
    thinDash = 1,
    thinDot = 2,
    thinDashDot = 3,
    thinDashDotDot = 4,
    mediumSolid = 5,
    thickSolid = 10,
};

// The shape of an annotation. The three line types chain the annotations that
// follow each other by index into one polyline: lineStart opens it,
// lineContinue adds a vertex, lineEnd closes it. The three rectangle types,
// at consecutive indices on one axis, draw a rectangle behind the curves,
// filled with the colour of the fill annotation: its corners are the points
// of rectangleTopLeft and rectangleBottomRight. Any other value draws nothing.
enum class AnnotationType : int {
    crossCircle = 0,
    plus = 1,
    none = 2,
    circle = 3,
    disc = 4,
    square = 5,
    smallDot = 6,
    dot = 7,
    largeDot = 8,
    lineStart = 9,
    lineContinue = 10,
    lineEnd = 11,
    rectangleTopLeft = 12,
    rectangleBottomRight = 13,
    rectangleFill = 14,
};

enum class Dimension {
    x,
    y,
    z,
};

struct Annotation {
    double x;
    double y;
    AnnotationType type;
    PackedColor color;
    unsigned axis;
};

// A contour data set: `rows` × `columns` points, row after row, each with its
// x, y and value; a point whose numbers are the null value is no data.
struct ContourData {
    unsigned rows = 0;
    unsigned columns = 0;
    std::vector<float> x;
    std::vector<float> y;
    std::vector<float> value;
};

} // namespace chart
