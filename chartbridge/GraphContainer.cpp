/*
 * Drives one chart window through a ChartKit and keeps the bookkeeping that calls are checked
 * against: counts of points, subsets, axes and annotations, the legend list and the extremes of
 * the filled data. OnCreate builds the window through the factory, registers for its notifications
 * and runs initGraph. Data then goes in by setNSubsets, setNPoints, setAxises where axes are
 * stacked, and fillGraph, in that order, because the counts and the axis map decide what a fill
 * accepts and which range it widens. The user's zooming comes back through notify into OnCommand.
 */
#include "chartbridge/GraphContainer.h"

#include "chartbridge/QCustomPlotKit.h"
#include "journal/Journal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

constexpr double s_largest = std::numeric_limits<double>::max();
// Inside out, so that the first value taken in becomes both ends: 5 gives min(largest, 5) = 5 and
// max(-largest, 5) = 5. While nothing is taken in, first stays above second, which showsCurve
// relies on.
constexpr std::pair<double, double> s_empty_range{s_largest, -s_largest};

// Gaps (the null value, or not a number) widen no range.
void takeIn(std::pair<double, double>& range, std::span<const double> values) {
    for (const double value : values) {
        if (value != GraphContainer::s_nullvalue && !std::isnan(value)) {
            range.first = std::min(range.first, value);
            range.second = std::max(range.second, value);
        }
    }
}

void checkCount(std::span<const double> values, unsigned points, const char* message) {
    // Fewer values than points are accepted; only a surplus throws.
    if (values.size() > points) {
        throw std::range_error(message);
    }
}

} // namespace

GraphContainer::GraphContainer(GraphType type)
    : GraphContainer(type, chart::qcustomplotFactory()) {}

// One value range and one axis entry match the starting count of one subset, so the tables fit
// m_n_subsets before setNSubsets is first called.
GraphContainer::GraphContainer(GraphType type, chart::ChartKitFactory factory)
    : m_graph_type(type), m_factory(std::move(factory)), m_value_ranges(1, s_empty_range),
      m_x_range(s_empty_range), m_axis_of_subset(1, 0) {}

// The chart is shared, but counts, ranges, legend and zoom flag are copied, so later changes
// through one container do not reach the other's bookkeeping.
GraphContainer::GraphContainer(const GraphContainer& other) = default;
GraphContainer& GraphContainer::operator=(const GraphContainer& other) = default;

GraphContainer::~GraphContainer() {
    // Copies may keep the chart alive longer than this object, so the chart must not go on
    // pointing at it.
    stopListening();
}

void GraphContainer::stopListening() {
    // A copy shares the chart without being its listener; the comparison keeps its destruction
    // from cutting off the container that is.
    if (m_chart && m_chart->listener() == this) {
        m_chart->setListener(nullptr);
    }
}

int GraphContainer::OnCreate(const QRect& rectangle, QWidget* parent, int controlId) {
    if (m_graph_type != GraphType::twoDimensional && m_graph_type != GraphType::threeDimensional) {
        throw std::runtime_error("graphType not define");
    }
    // The former chart may live on in a copy, so it is detached before m_chart is replaced.
    stopListening();
    m_chart = m_factory(chart::ChartWindow{m_graph_type, rectangle, parent, controlId});
    m_chart->setListener(this);
    initGraph();
    return 0;
}

void GraphContainer::OnDestroy() {
    stopListening();
    m_chart.reset();
}

void GraphContainer::OnSize(int width, int height) {
    if (m_chart) {
        m_chart->resize(width, height);
    }
}

int GraphContainer::OnCommand(unsigned wparam, long /*lparam*/) {
    const unsigned code = wparam >> 16U;
    if (code == s_zoomed_notification) {
        m_zoomed = true;
    } else if (code == s_undo_zoom_notification) {
        unZoom();
    }
    return 0;
}

void GraphContainer::notify(unsigned code) {
    // Packs the code the way OnCommand unpacks it (3966 << 16, then >> 16, is 3966 again). The
    // virtual call lets an override see the user's zooming too.
    OnCommand(code << 16U, 0);
}

void GraphContainer::redraw() {
    kit().redraw();
}

void GraphContainer::reset() {
    kit().reset();
}

void GraphContainer::initGraph() {
    setTitle("", "");
    setXaxis("");
    setNSubsets(0);
    setNPoints(0);
    setYaxis("", 0, 0, 0, 255, 0);
    setPlottingMethodAllSubset(PlottingMethod::line);
    setAllowPopup(false);
    setTypeZoom(true, false);
    redraw();
}

chart::ChartKit& GraphContainer::kit() const {
    if (!m_chart) {
        throw std::logic_error("no chart window");
    }
    return *m_chart;
}

void GraphContainer::setNSubsets(unsigned subsets) {
    // The point count drops to zero here, so setNPoints has to follow: until then a fill with even
    // one value throws.
    kit().setPointCount(0);
    m_n_points = 0;
    kit().setSubsetCount(subsets);
    m_value_ranges.assign(subsets, s_empty_range);
    m_x_range = s_empty_range;
    m_axis_of_subset.resize(subsets);
    // Three subsets get ranges 0, 1 and 2 until setAxises groups them. The axis count is not
    // touched.
    std::iota(m_axis_of_subset.begin(), m_axis_of_subset.end(), 0U);
    m_n_subsets = subsets;
}

void GraphContainer::setNPoints(unsigned points) {
    // The extremes stay as they are; setNSubsets is what empties them.
    kit().setPointCount(points);
    m_n_points = points;
}

void GraphContainer::checkSubset(unsigned subset) const {
    if (subset >= m_n_subsets) {
        throw std::range_error("invalid subset");
    }
}

void GraphContainer::checkFill(unsigned subset, std::span<const double> x,
                               std::span<const double> y) const {
    kit(); // nothing is checked or changed without a chart window
    checkSubset(subset);
    checkCount(x, m_n_points, "wrong number of x values");
    checkCount(y, m_n_points, "wrong number of y values");
}

void GraphContainer::writeXY(std::span<const double> x, std::span<const double> y,
                             unsigned subset) {
    // Ranges only widen: refilling a subset that reached 100 with values up to 10 leaves the upper
    // end at 100 until setNSubsets.
    takeIn(m_x_range, x);
    // With subsets grouped as {2, 1}, subsets 0 and 1 both widen range 0 and subset 2 widens range
    // 1.
    takeIn(m_value_ranges[m_axis_of_subset[subset]], y);
    kit().setSubsetData(subset, x, y);
}

void GraphContainer::fillGraph(std::span<const double> x, std::span<const double> y,
                               unsigned subset) {
    checkFill(subset, x, y);
    writeXY(x, y, subset);
}

void GraphContainer::fillGraph(std::span<const double> x, std::span<const double> y,
                               std::span<const double> z, unsigned subset) {
    checkFill(subset, x, y);
    // Checked before writeXY, so that a surplus of z values cannot leave x and y already replaced.
    checkCount(z, m_n_points, "wrong number of z values");
    writeXY(x, y, subset);
    takeIn(m_value_ranges[m_axis_of_subset[subset]], z);
    kit().setSubsetZ(subset, z);
}

std::vector<double> GraphContainer::getXData(unsigned subset) const {
    checkSubset(subset);
    return kit().subsetData(chart::Dimension::x, subset);
}

double GraphContainer::getXMin() const {
    return m_x_range.first;
}

double GraphContainer::getXMax() const {
    return m_x_range.second;
}

bool GraphContainer::showsCurve() const {
    // The point count is tested too because setNPoints(0) leaves the ranges filled. A single value
    // 5 gives the range 5 to 5, hence the <= below.
    return m_n_points > 0 &&
           std::any_of(m_value_ranges.begin(), m_value_ranges.end(),
                       [](const Range& range) { return range.first <= range.second; });
}

double GraphContainer::getMinAxis(unsigned slot) const {
    // The table has one slot per subset, not per axis: with five subsets on two axes, slots 2 to 4
    // still pass.
    if (slot >= m_value_ranges.size()) {
        throw std::out_of_range("invalid value range");
    }
    return m_value_ranges[slot].first;
}

double GraphContainer::getMaxAxis(unsigned slot) const {
    if (slot >= m_value_ranges.size()) {
        throw std::out_of_range("invalid value range");
    }
    return m_value_ranges[slot].second;
}

void GraphContainer::setColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                              std::uint8_t alpha, unsigned subset) {
    checkSubset(subset);
    kit().setSubsetColor(subset, chart::packColor(red, green, blue, alpha));
}

void GraphContainer::setLabel(const std::string& label, unsigned subset) {
    checkSubset(subset);
    kit().setSubsetLabel(subset, label);
}

void GraphContainer::setPlottingMethod(PlottingMethod method, unsigned subset,
                                       PointType pointType) {
    checkSubset(subset);
    // Resets the line type on each call, so setLineType has to come after this method to last.
    kit().setSubsetLineType(subset, LineType::thinSolid);
    if (method == PlottingMethod::points) {
        kit().setSubsetPointType(subset, pointType);
    }
    kit().setSubsetMethod(subset, method);
}

void GraphContainer::setLegend(unsigned subset, bool show) {
    checkSubset(subset);
    const auto listed = std::find(m_legend.begin(), m_legend.end(), subset);
    // Already in the wanted state. Returning here keeps a subset from being listed twice and
    // ensures that erase below gets a real entry.
    if (show == (listed != m_legend.end())) {
        return;
    }
    if (show) {
        m_legend.push_back(subset);
    } else {
        m_legend.erase(listed);
    }
    kit().setLegendSubsets(m_legend);
}

void GraphContainer::setLegendPlacement(chart::LegendPlacement placement) {
    kit().setLegendPlacement(placement);
}

void GraphContainer::setLineType(LineType lineType, unsigned subset) {
    checkSubset(subset);
    kit().setSubsetLineType(subset, lineType);
}

void GraphContainer::setPlottingMethodAllSubset(PlottingMethod method) {
    kit().setChartMethod(method);
}

void GraphContainer::setTitle(const std::string& title, const std::string& subtitle) {
    kit().setTitles(title, subtitle);
}

void GraphContainer::setXaxis(const std::string& label) {
    kit().setXLabel(label);
}

void GraphContainer::setYaxis(const std::string& label, std::uint8_t red, std::uint8_t green,
                              std::uint8_t blue, std::uint8_t alpha, unsigned axis) {
    if (axis >= m_n_axes) {
        throw std::range_error("invalid axis");
    }
    kit().setYAxis(axis, label, chart::packColor(red, green, blue, alpha));
}

void GraphContainer::setZaxis(const std::string& label) {
    kit().setZLabel(label);
}

void GraphContainer::setAxises(const std::vector<int>& subsetsPerAxis,
                               const std::vector<float>& proportions) {
    chart::ChartKit& window = kit();
    const bool negative = std::any_of(subsetsPerAxis.begin(), subsetsPerAxis.end(),
                                      [](int count) { return count < 0; });
    // The separate test for negatives keeps {5, -2} from passing as a sum of 3, and starting from
    // 0LL lets the sum exceed an int. Two empty vectors pass and leave no axis, after which
    // setYaxis and setAnnotation throw for any axis.
    if (subsetsPerAxis.size() != proportions.size() || negative ||
        std::accumulate(subsetsPerAxis.begin(), subsetsPerAxis.end(), 0LL) > m_n_subsets ||
        subsetsPerAxis.size() > std::max(1U, m_n_subsets)) {
        throw std::range_error("invalid axis number");
    }
    unsigned subset = 0;
    for (unsigned axis = 0; axis < subsetsPerAxis.size(); ++axis) {
        for (int i = 0; i < subsetsPerAxis[axis]; ++i) {
            // {2, 1} makes the map 0, 0, 1; entries beyond the sum keep their former value.
            // Extremes already taken in are not regrouped, so fills to be read per axis come after
            // this.
            m_axis_of_subset[subset++] = axis;
        }
    }
    m_n_axes = static_cast<unsigned>(subsetsPerAxis.size());
    window.setAxisLayout(m_axis_of_subset, proportions);
}

void GraphContainer::setLogX(bool on) {
    kit().setLogX(on);
}

void GraphContainer::setZoom(double minimum, double maximum) {
    // Leaves m_zoomed alone: isZoom reports a zoom notification, not a range set here.
    kit().setXRange(minimum, maximum);
}

void GraphContainer::getZoom(double& minimum, double& maximum) const {
    std::tie(minimum, maximum) = kit().shownXRange();
}

bool GraphContainer::isZoom() const {
    return m_zoomed;
}

void GraphContainer::unZoom() {
    kit().undoZoom();
    m_zoomed = false;
}

void GraphContainer::setHZoomWindow(bool on) {
    kit().setWheelZoom(on);
}

void GraphContainer::setTypeZoom(bool horizontal, bool vertical) {
    kit().setZoomDirections(horizontal, vertical);
    // Only ever turns the wheel on; for other combinations the earlier wheel setting stands.
    if (horizontal && !vertical) {
        kit().setWheelZoom(true);
    }
}

void GraphContainer::setAllowPopup(bool allow) {
    kit().setPopupMenu(allow);
}

void GraphContainer::setSelectedData(bool on) {
    kit().setDataSelection(on);
}

bool GraphContainer::isSelectedData() const {
    return kit().dataSelection();
}

void GraphContainer::checkAnnotationAxis(unsigned axis) const {
    if (axis >= m_n_axes) {
        throw std::range_error("invalid axis " + std::to_string(axis) +
                               " >= " + std::to_string(m_n_axes));
    }
}

void GraphContainer::setAnnotation(double x, double y, AnnotationType type, std::uint8_t red,
                                   std::uint8_t green, std::uint8_t blue, unsigned axis,
                                   unsigned index) {
    chart::ChartKit& window = kit();
    // Indexes grow without holes: with three annotations, 0 to 2 are set again, 3 adds one and 4
    // throws.
    if (index > m_n_annotations) {
        throw std::range_error("invalid annotation number " + std::to_string(index) + " > " +
                               std::to_string(m_n_annotations));
    }
    checkAnnotationAxis(axis);
    window.setAnnotation(index,
                         chart::Annotation{x, y, type, chart::packColor(red, green, blue), axis});
    if (index == m_n_annotations) {
        ++m_n_annotations;
    }
}

void GraphContainer::unsetAnnotation(unsigned index) {
    chart::ChartKit& window = kit();
    if (index >= m_n_annotations) {
        throw std::range_error("invalid annotation number");
    }
    // As the count stays, setAnnotation can use the index again without counting it twice.
    window.removeAnnotation(index);
}

void GraphContainer::showAnnotation(bool shown, bool graphAnnotationsShown) {
    kit().showAnnotations(shown && graphAnnotationsShown);
}

void GraphContainer::enabledDateTimeMode(bool on) {
    kit().setDateTimeX(on);
}

void GraphContainer::setLanguage(AppLanguage language) {
    kit().setLanguage(language);
}

void GraphContainer::exportImg() {
    // A failure only reaches the journal; the caller gets no sign of it.
    if (!kit().openExportDialog()) {
        Journal::error() << "Cannot open window export image" << std::endl;
    }
}

void GraphContainer::exportFullHd(std::filesystem::path path) {
    if (!kit().exportImage(path, 1920, 1080)) {
        Journal::error() << "Cannot open window export image" << std::endl;
    }
}
