/*
 * Keeps one subset's values in the container that QCustomPlot draws from, and copies the given
 * arrays only when that container could not return them. setPoints filters, sorts and decides
 * whether copies are needed; values later reads from the copies or from the points, and pads the
 * result to the requested count.
 */
#include "chartbridge/SubsetSeries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace chart {

namespace {

// QCustomPlot breaks a line at a NaN value, which is how a gap is drawn.
constexpr double s_not_a_number = std::numeric_limits<double>::quiet_NaN();

// QCustomPlot places no coordinate beyond its largest range: a curve through
// one would not be drawn at all.
bool isDrawable(double value) {
    return std::isfinite(value) && std::abs(value) < QCPRange::maxRange && value != s_null_value;
}

// Also shortens: an array longer than count loses its tail.
std::vector<double> padded(std::vector<double> values, std::size_t count) {
    values.resize(count, s_null_value);
    return values;
}

QVector<QCPGraphData> drawnPoints(std::span<const double> x, std::span<const double> y) {
    QVector<QCPGraphData> drawn;
    drawn.reserve(static_cast<qsizetype>(x.size()));
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (isDrawable(x[i])) {
            drawn.append(
                QCPGraphData(x[i], i < y.size() && isDrawable(y[i]) ? y[i] : s_not_a_number));
        }
    }
    return drawn;
}

} // namespace

SubsetSeries::SubsetSeries() : m_points(QSharedPointer<QCPGraphDataContainer>::create()) {}

void SubsetSeries::setPoints(std::span<const double> x, std::span<const double> y) {
    QVector<QCPGraphData> drawn = drawnPoints(x, y);
    const auto byKey = qcpLessThanSortKey<QCPGraphData>;
    const bool sorted = std::is_sorted(drawn.cbegin(), drawn.cend(), byKey);
    // Stable, so that points with equal x stay in the order given.
    if (!sorted) {
        std::stable_sort(drawn.begin(), drawn.end(), byKey);
    }
    // A null or absent y needs no copy: it becomes NaN in the points and reads back as the null
    // value. A given NaN or infinite y does need one, as it would come back as null instead.
    m_kept_as_given = !sorted || static_cast<std::size_t>(drawn.size()) != x.size() ||
                      y.size() > x.size() || std::any_of(y.begin(), y.end(), [](double value) {
                          return !isDrawable(value) && value != s_null_value;
                      });
    m_given_x = m_kept_as_given ? std::vector<double>(x.begin(), x.end()) : std::vector<double>{};
    m_given_y = m_kept_as_given ? std::vector<double>(y.begin(), y.end()) : std::vector<double>{};
    // A new container is made instead of refilling the old one, so graphs that still share the old
    // one keep their points unchanged.
    auto points = QSharedPointer<QCPGraphDataContainer>::create();
    // The flag tells QCustomPlot that the data is already sorted.
    points->set(drawn, true);
    m_points = std::move(points);
}

void SubsetSeries::setZ(std::span<const double> z) {
    m_z.assign(z.begin(), z.end());
}

std::vector<double> SubsetSeries::valuesOfPoints(Dimension dimension) const {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(m_points->size()));
    for (auto point = m_points->constBegin(); point != m_points->constEnd(); ++point) {
        const double value = dimension == Dimension::x ? point->key : point->value;
        values.push_back(std::isnan(value) ? s_null_value : value);
    }
    return values;
}

std::vector<double> SubsetSeries::values(Dimension dimension, std::size_t count) const {
    if (dimension == Dimension::z) {
        return padded(m_z, count);
    }
    if (m_kept_as_given) {
        return padded(dimension == Dimension::x ? m_given_x : m_given_y, count);
    }
    return padded(valuesOfPoints(dimension), count);
}

} // namespace chart
