/*
 * Turns the chart's colours, line types, point types and annotation types into QCustomPlot pens
 * and marks. Line and point types are numbers that pack two choices, taken apart by division and
 * remainder; a number out of range falls back to type 0. styleGraph combines these conversions for
 * a subset's graph according to its plotting method, while annotationMark serves the marks that
 * stand alone. Nothing is kept between calls.
 */
#include "chartbridge/QCustomPlotStyles.h"

#include <array>

namespace chart {

namespace {

// Bounds the type number, not the pattern index: linePen reduces the number modulo the five
// patterns. Types 0 to 31 give widths 1 to 7.
constexpr int s_line_types = 32;
constexpr std::array<Qt::PenStyle, 5> s_patterns = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                    Qt::DashDotLine, Qt::DashDotDotLine};
constexpr std::array<QCPScatterStyle::ScatterShape, 11> s_point_shapes = {
    QCPScatterStyle::ssDisc,
    QCPScatterStyle::ssPlus,
    QCPScatterStyle::ssCross,
    QCPScatterStyle::ssStar,
    QCPScatterStyle::ssCircle,
    QCPScatterStyle::ssSquare,
    QCPScatterStyle::ssDiamond,
    QCPScatterStyle::ssTriangle,
    QCPScatterStyle::ssTriangleInverted,
    QCPScatterStyle::ssCrossSquare,
    QCPScatterStyle::ssPlusCircle};
// Twice the number of shapes: 0 to 10 are the outlined marks, 11 to 21 the same shapes filled.
constexpr int s_point_types = 22;
constexpr double s_point_size = 7.0;

QCPScatterStyle disc(PackedColor color, double size) {
    return QCPScatterStyle(QCPScatterStyle::ssDisc, toQColor(color), size);
}

} // namespace

QColor toQColor(PackedColor color) {
    return QColor(redOf(color), greenOf(color), blueOf(color), alphaOf(color));
}

// The remainder by 5 picks the pattern and the quotient adds to the width. Type 13 gives 1 + 13 /
// 5 = 3 pixels and pattern 3, the dash-dot line.
QPen linePen(PackedColor color, LineType type) {
    int value = static_cast<int>(type);
    if (value < 0 || value >= s_line_types) {
        value = 0;
    }
    QPen pen(toQColor(color), 1 + value / 5);
    pen.setStyle(s_patterns[value % 5]);
    return pen;
}

QCPScatterStyle pointStyle(PointType type, PackedColor color) {
    int value = static_cast<int>(type);
    if (value < 0 || value >= s_point_types) {
        value = 0;
    }
    const QColor qcolor = toQColor(color);
    const bool filled = value >= 11;
    const QCPScatterStyle::ScatterShape shape = s_point_shapes[value % 11];
    // A disc is solid in either half of the range, so size tells the two apart: 4 for type 0 and 7
    // for type 11.
    if (shape == QCPScatterStyle::ssDisc) {
        return disc(color, filled ? s_point_size : s_point_size - 3);
    }
    return QCPScatterStyle(shape, QPen(qcolor, filled ? 2 : 1), filled ? QBrush(qcolor) : QBrush(),
                           s_point_size);
}

// Sets only what the method needs and resets nothing else, so it counts on a newly made graph,
// whose default line style joins the points.
void styleGraph(QCPGraph& graph, const SubsetStyle& style, PlottingMethod method) {
    graph.setPen(linePen(style.color, style.lineType));
    graph.setName(QString::fromStdString(style.label));
    switch (method) {
    case PlottingMethod::stepLine:
        graph.setLineStyle(QCPGraph::lsStepLeft);
        break;
    case PlottingMethod::area: {
        QColor fill = toQColor(style.color);
        // Opaque colour 255 becomes a fill of alpha 85, which lets grid lines and other graphs
        // show through.
        fill.setAlpha(fill.alpha() / 3);
        graph.setBrush(fill);
        break;
    }
    case PlottingMethod::points:
        graph.setLineStyle(QCPGraph::lsNone);
        graph.setScatterStyle(pointStyle(style.pointType, style.color));
        break;
    case PlottingMethod::bars:
        graph.setLineStyle(QCPGraph::lsImpulse);
        // Replaces the pen set at the top, so a bar is a solid impulse 3 pixels wide whatever the
        // line type.
        graph.setPen(QPen(toQColor(style.color), 3));
        break;
    case PlottingMethod::pointsAndLine:
        graph.setScatterStyle(pointStyle(style.pointType, style.color));
        break;
    default:
        break;
    }
}

QCPScatterStyle annotationMark(AnnotationType type, PackedColor color) {
    const QColor qcolor = toQColor(color);
    switch (type) {
    case AnnotationType::crossCircle:
        return QCPScatterStyle(QCPScatterStyle::ssCrossCircle, qcolor, s_point_size);
    case AnnotationType::plus:
        return QCPScatterStyle(QCPScatterStyle::ssPlus, qcolor, s_point_size);
    case AnnotationType::circle:
        return QCPScatterStyle(QCPScatterStyle::ssCircle, qcolor, s_point_size);
    case AnnotationType::disc:
        return disc(color, s_point_size);
    case AnnotationType::square:
        return QCPScatterStyle(QCPScatterStyle::ssSquare, qcolor, s_point_size);
    case AnnotationType::smallDot:
        return disc(color, 3);
    case AnnotationType::dot:
        return disc(color, 5);
    case AnnotationType::largeDot:
        return disc(color, 9);
    // Polyline types end up here too and get no mark of their own.
    default:
        return QCPScatterStyle(QCPScatterStyle::ssNone);
    }
}

bool isPolylineAnnotation(AnnotationType type) {
    return type == AnnotationType::lineStart || type == AnnotationType::lineContinue ||
           type == AnnotationType::lineEnd;
}

} // namespace chart
