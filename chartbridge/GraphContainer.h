#pragma once

#include "chartbridge/ChartKit.h"
#include "chartbridge/ChartTypes.h"
#include "commonkit/Language.h"

#include <QRect>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// One chart window and a small typed vocabulary for it: subsets (curves) of
// points, their colours, labels, plotting methods, point and line types,
// stacked y axes, a logarithmic or date-time x axis, the legend, titles,
// zoom, annotations, export and redraw. The base of every chart pane.
//
// Every operation but construction, copying, destruction, OnCreate,
// OnDestroy, OnSize and the getters of the container's own bookkeeping needs
// the chart window; without one it throws std::logic_error "no chart window".
// Copies drive the same chart window; it goes when the last of them lets go.
class GraphContainer : private chart::ChartListener {
public:
    using GraphType = chart::GraphType;
    using PlottingMethod = chart::PlottingMethod;
    using PointType = chart::PointType;
    using LineType = chart::LineType;
    using AnnotationType = chart::AnnotationType;

    // Put in data to leave a gap; what a fill leaves out reads as it.
    static constexpr double s_nullvalue = chart::s_null_value;
    // Notification codes (high 16 bits of OnCommand's first argument).
    static constexpr unsigned s_zoomed_notification = chart::s_zoomed_notification;
    static constexpr unsigned s_undo_zoom_notification = chart::s_undo_zoom_notification;

    GraphContainer(const GraphContainer& other);
    GraphContainer& operator=(const GraphContainer& other);
    virtual ~GraphContainer();

    // Creates the chart window as a visible child of the parent, then runs
    // initGraph. Throws std::runtime_error "graphType not define" for a graph
    // type other than 0 and 1. Returns 0.
    int OnCreate(const QRect& rectangle, QWidget* parent, int controlId);
    void OnDestroy();
    void OnSize(int width, int height);
    // The user zoomed (code 3966: the zoomed flag is set) or asked to undo
    // the zoom (3968: unZoom). Returns 0.
    virtual int OnCommand(unsigned wparam, long lparam);
    void redraw();
    void reset();

    // Both empty the chart's data; setNSubsets also puts subset i on value
    // range i and empties every range.
    void setNSubsets(unsigned subsets);
    void setNPoints(unsigned points);
    // Writes the values of a subset; the rest of each array up to the point
    // count reads as the null value. Throws std::range_error "invalid subset"
    // and "wrong number of x values" (y, z) before anything changes.
    void fillGraph(std::span<const double> x, std::span<const double> y, unsigned subset);
    void fillGraph(std::span<const double> x, std::span<const double> y, std::span<const double> z,
                   unsigned subset);
    std::vector<double> getXData(unsigned subset) const;
    // The smallest and largest x, and y (and z) per value range, filled
    // since setNSubsets, gaps left out; an empty range holds (largest
    // double, -largest).
    double getXMin() const;
    double getXMax() const;
    // Throw std::out_of_range for a range the table does not hold.
    double getMinAxis(unsigned slot) const;
    double getMaxAxis(unsigned slot) const;
    // Whether the chart draws something: it has points, and a fill since
    // setNSubsets put at least one value (not a gap) on a value range.
    bool showsCurve() const;

    // Each throws std::range_error "invalid subset" for a subset at or beyond
    // the subset count.
    void setColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha,
                  unsigned subset);
    void setLabel(const std::string& label, unsigned subset);
    // A thin solid line, and for the point method the point type.
    void setPlottingMethod(PlottingMethod method, unsigned subset, PointType pointType);
    void setLegend(unsigned subset, bool show);
    void setLegendPlacement(chart::LegendPlacement placement);
    void setLineType(LineType lineType, unsigned subset);
    void setPlottingMethodAllSubset(PlottingMethod method);

    void setTitle(const std::string& title, const std::string& subtitle);
    void setXaxis(const std::string& label);
    // Throws std::range_error "invalid axis" for an axis at or beyond the
    // axis count.
    void setYaxis(const std::string& label, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                  std::uint8_t alpha, unsigned axis);
    void setZaxis(const std::string& label);
    // Stacked y axes: axis j takes the next subsetsPerAxis[j] subsets and
    // the share proportions[j] of the height. Throws std::range_error
    // "invalid axis number" for vectors of different lengths, a negative
    // count, more subsets than there are, or more axes than subsets (one
    // axis is allowed without subsets).
    void setAxises(const std::vector<int>& subsetsPerAxis, const std::vector<float>& proportions);
    void setLogX(bool on);

    // The x range to show (in date-time mode, seconds since 1970 UTC, the
    // chart's own unit).
    void setZoom(double minimum, double maximum);
    void getZoom(double& minimum, double& maximum) const;
    bool isZoom() const;
    void unZoom();
    // Whether the mouse wheel zooms along x.
    void setHZoomWindow(bool on);
    // The directions of the user's zoom rectangle; horizontal alone also
    // turns the wheel zoom on.
    void setTypeZoom(bool horizontal, bool vertical);

    void setAllowPopup(bool allow);
    void setSelectedData(bool on);
    bool isSelectedData() const;

    // Places annotation `index` (opaque colour) on a y axis. An index equal
    // to the annotation count adds one. Throws std::range_error "invalid
    // annotation number <index> > <count>" or "invalid axis <axis> >= <axes>".
    void setAnnotation(double x, double y, AnnotationType type, std::uint8_t red,
                       std::uint8_t green, std::uint8_t blue, unsigned axis, unsigned index);
    // Throws std::range_error "invalid annotation number" for an index at or
    // beyond the annotation count; the count stays.
    void unsetAnnotation(unsigned index);
    // Annotations show when both are on.
    void showAnnotation(bool shown, bool graphAnnotationsShown);

    virtual void enabledDateTimeMode(bool on);
    void setLanguage(AppLanguage language);
    // Failures go to Journal's error stream: "Cannot open window export image".
    void exportImg();
    void exportFullHd(std::filesystem::path path);

protected:
    explicit GraphContainer(GraphType type);
    GraphContainer(GraphType type, chart::ChartKitFactory factory);

    virtual void initGraph();
    chart::ChartKit& kit() const;
    void checkAnnotationAxis(unsigned axis) const;

private:
    using Range = std::pair<double, double>;

    void notify(unsigned code) override;
    // The chart's notifications go to the container that created it.
    void stopListening();
    void checkSubset(unsigned subset) const;
    void checkFill(unsigned subset, std::span<const double> x, std::span<const double> y) const;
    void writeXY(std::span<const double> x, std::span<const double> y, unsigned subset);

    GraphType m_graph_type;
    chart::ChartKitFactory m_factory;
    std::shared_ptr<chart::ChartKit> m_chart;
    unsigned m_n_points = 1;
    unsigned m_n_subsets = 1;
    unsigned m_n_axes = 1;
    unsigned m_n_annotations = 0;
    std::vector<unsigned> m_legend;
    std::vector<Range> m_value_ranges;
    Range m_x_range;
    std::vector<unsigned> m_axis_of_subset;
    bool m_zoomed = false;
};
