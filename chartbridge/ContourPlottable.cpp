/*
 * Draws a contour data set as filled polygons on a QCustomPlot chart. The constructor stores the
 * data and fixes where the bands start; draw then walks the cells, fillCell splits each into two
 * triangles, and fillTriangle clips these to the bands they reach and paints the pieces. hasData
 * decides which points count, for the axis ranges as well as for the drawing.
 */
#include "chartbridge/ContourPlottable.h"

#include "chartbridge/ContourBands.h"
#include "chartbridge/QCustomPlotStyles.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double s_infinity = std::numeric_limits<double>::infinity();
// The tables hold floats, so null is compared as a float; 9999999 is below 2^24 and converts
// exactly.
const auto s_null = static_cast<float>(chart::s_null_value);

} // namespace

ContourPlottable::ContourPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, chart::ContourData data,
                                   std::vector<chart::PackedColor> bandColors, double step)
    : QCPAbstractPlottable(keyAxis, valueAxis), m_data(std::move(data)),
      m_band_colors(std::move(bandColors)), m_step(step) {
    // The bands are counted from the smallest value with data. dataRange reads m_data, which the
    // initialiser list has already filled.
    m_origin = dataRange().lower;
    setAntialiased(false); // neighbouring bands meet without seams
    setPen(Qt::NoPen);
}

bool ContourPlottable::hasData(std::size_t cell) const {
    // One null number among the three rules the point out. The tables must be equally long, as one
    // index serves them all.
    return m_data.x[cell] != s_null && m_data.y[cell] != s_null && m_data.value[cell] != s_null;
}

QCPRange ContourPlottable::rangeOf(const std::vector<float>& numbers) const {
    bool found = false;
    QCPRange range(0, 0);
    for (std::size_t cell = 0; cell < numbers.size(); ++cell) {
        if (!hasData(cell)) {
            continue;
        }
        // The first point with data replaces the initial 0 to 0, which would otherwise stretch the
        // range: 5 and 8 give 5 to 8, not 0 to 8.
        if (!found) {
            range = QCPRange(numbers[cell], numbers[cell]);
            found = true;
        }
        range.expand(numbers[cell]);
    }
    return range;
}

double ContourPlottable::selectTest(const QPointF& /*pos*/, bool /*onlySelectable*/,
                                    QVariant* /*details*/) const {
    // A negative distance tells QCustomPlot that the click missed, so the map is never selected by
    // clicking.
    return -1;
}

QCPRange ContourPlottable::getKeyRange(bool& foundRange, QCP::SignDomain /*inSignDomain*/) const {
    foundRange = m_data.rows > 0;
    return rangeOf(m_data.x);
}

QCPRange ContourPlottable::getValueRange(bool& foundRange, QCP::SignDomain /*inSignDomain*/,
                                         const QCPRange& /*inKeyRange*/) const {
    foundRange = m_data.rows > 0;
    return rangeOf(m_data.y);
}

QCPRange ContourPlottable::dataRange() const {
    return rangeOf(m_data.value);
}

void ContourPlottable::draw(QCPPainter* painter) {
    if (m_band_colors.empty() || m_data.rows < 2 || m_data.columns < 2) {
        return;
    }
    applyDefaultAntialiasingHint(painter);
    painter->setPen(Qt::NoPen);
    for (std::size_t row = 0; row + 1 < m_data.rows; ++row) {
        for (std::size_t column = 0; column + 1 < m_data.columns; ++column) {
            fillCell(painter, row, column);
        }
    }
}

void ContourPlottable::fillCell(QCPPainter* painter, std::size_t row, std::size_t column) const {
    // Points are stored row after row: with 4 columns, row 1 and column 2 give the corners 6, 7,
    // 10 and 11. Both triangles share the diagonal from top right to bottom left, so they cover
    // the cell without overlapping.
    const std::size_t topLeft = row * m_data.columns + column;
    const std::size_t topRight = topLeft + 1;
    const std::size_t bottomLeft = topLeft + m_data.columns;
    const std::size_t bottomRight = bottomLeft + 1;
    fillTriangle(painter, topLeft, topRight, bottomLeft);
    fillTriangle(painter, topRight, bottomRight, bottomLeft);
}

void ContourPlottable::fillTriangle(QCPPainter* painter, std::size_t a, std::size_t b,
                                    std::size_t c) const {
    if (!hasData(a) || !hasData(b) || !hasData(c)) {
        return;
    }
    const auto corner = [this](std::size_t cell) {
        return contour::ValuePoint{m_data.x[cell], m_data.y[cell], m_data.value[cell]};
    };
    const std::array<contour::ValuePoint, 3> triangle = {corner(a), corner(b), corner(c)};
    const auto [lowest, highest] =
        std::minmax({triangle[0].value, triangle[1].value, triangle[2].value});
    const int bands = static_cast<int>(m_band_colors.size());
    // The value is linear across the triangle and stays between its corners' values, so only these
    // bands can touch it. With origin 0 and step 2, corners of 1, 3 and 5 reach bands 0 to 2.
    const int first = contour::bandOf(lowest, m_origin, m_step, bands);
    const int last = contour::bandOf(highest, m_origin, m_step, bands);
    for (int band = first; band <= last; ++band) {
        const bool stepped = m_step > 0;
        // The outermost bands are open, matching the way bandOf clamps. Without a positive step,
        // band 0 is the only one visited and takes the whole triangle.
        const double low = band == 0 || !stepped ? -s_infinity : m_origin + band * m_step;
        const double high =
            band == bands - 1 || !stepped ? s_infinity : m_origin + (band + 1) * m_step;
        const std::vector<contour::ValuePoint> part = contour::clipToBand(triangle, low, high);
        // Fewer than three corners enclose no area.
        if (part.size() < 3) {
            continue;
        }
        QPolygonF pixels;
        for (const contour::ValuePoint& point : part) {
            pixels << coordsToPixels(point.x, point.y);
        }
        painter->setBrush(chart::toQColor(m_band_colors[static_cast<std::size_t>(band)]));
        painter->drawPolygon(pixels);
    }
}

void ContourPlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    if (!m_band_colors.empty()) {
        painter->fillRect(rect, chart::toQColor(m_band_colors[m_band_colors.size() / 2]));
    }
}
