#pragma once

#include "chartbridge/ChartTypes.h"
#include "commonkit/Language.h"

#include <QRect>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace chart {

// Receives the chart's notifications of what the user did
// (s_zoomed_notification, s_undo_zoom_notification).
class ChartListener {
public:
    virtual void notify(unsigned code) = 0;

protected:
    ~ChartListener() = default;
};

// One chart window of a chart component, driven by GraphContainer. Settings
// take effect at the next redraw or reset. Subset settings persist for their
// index whatever the subset count.
class ChartKit {
public:
    virtual ~ChartKit() = default;

    virtual void setListener(ChartListener* listener) = 0;
    virtual ChartListener* listener() const = 0;

    // Moves the window to (0, 0) with that size.
    virtual void resize(int width, int height) = 0;

    // Each subset has an x, a y and a z array of the point count's values;
    // changing either count empties them all (all null values).
    virtual void setSubsetCount(unsigned subsets) = 0;
    virtual void setPointCount(unsigned points) = 0;
    // The first values of a subset's x and y arrays, the rest null values;
    // the z array stays. Throws std::out_of_range for a subset outside the
    // chart or more values than points.
    virtual void setSubsetData(unsigned subset, std::span<const double> x,
                               std::span<const double> y) = 0;
    // The same for the z array.
    virtual void setSubsetZ(unsigned subset, std::span<const double> z) = 0;
    // The point count's values of one array; throws std::out_of_range for a
    // subset outside the chart.
    virtual std::vector<double> subsetData(Dimension dimension, unsigned subset) const = 0;

    virtual void setSubsetColor(unsigned subset, PackedColor color) = 0;
    virtual void setSubsetLabel(unsigned subset, const std::string& label) = 0;
    virtual void setSubsetMethod(unsigned subset, PlottingMethod method) = 0;
    virtual void setSubsetPointType(unsigned subset, PointType type) = 0;
    virtual void setSubsetLineType(unsigned subset, LineType type) = 0;
    // The method of every subset that has none of its own.
    virtual void setChartMethod(PlottingMethod method) = 0;
    // The subsets in the legend, in order; none hides it.
    virtual void setLegendSubsets(const std::vector<unsigned>& subsets) = 0;
    virtual void setLegendPlacement(LegendPlacement placement) = 0;

    virtual void setTitles(const std::string& title, const std::string& subtitle) = 0;
    virtual void setXLabel(const std::string& label) = 0;
    virtual void setYAxis(unsigned axis, const std::string& label, PackedColor color) = 0;
    virtual void setZLabel(const std::string& label) = 0;
    // Stacked y axes, top first, with their share of the height; a subset
    // beyond the list, or whose axis does not exist, goes on the first.
    virtual void setAxisLayout(const std::vector<unsigned>& axisOfSubset,
                               const std::vector<float>& proportions) = 0;
    virtual void setLogX(bool on) = 0;
    // x values as seconds since 1970-01-01 00:00 UTC, shown as dates.
    virtual void setDateTimeX(bool on) = 0;

    // The x range shown until the user zooms.
    virtual void setXRange(double minimum, double maximum) = 0;
    // The x range shown now.
    virtual std::pair<double, double> shownXRange() const = 0;
    // Back to the range shown before the user zoomed.
    virtual void undoZoom() = 0;
    // The directions the user's zoom rectangle zooms (none: no rectangle).
    virtual void setZoomDirections(bool horizontal, bool vertical) = 0;
    // Whether the mouse wheel zooms the x axis.
    virtual void setWheelZoom(bool on) = 0;
    virtual void setPopupMenu(bool on) = 0;
    virtual void setDataSelection(bool on) = 0;
    virtual bool dataSelection() const = 0;

    virtual void setAnnotation(unsigned index, const Annotation& annotation) = 0;
    virtual void removeAnnotation(unsigned index) = 0;
    virtual void showAnnotations(bool shown) = 0;

    // The language of the chart's own texts (its popup menu and dialog).
    virtual void setLanguage(AppLanguage language) = 0;
    // Asks the user for a file and writes the chart into it; false when
    // writing failed (a cancelled dialog is no failure).
    virtual bool openExportDialog() = 0;
    // Writes the chart into an image file of that size, in the format of the
    // file's extension (PNG unless ".jpg", ".jpeg" or ".bmp"); false on failure.
    virtual bool exportImage(const std::filesystem::path& path, int width, int height) = 0;

    // Drawn when the chart's method is the contour one.
    virtual void setContourData(ContourData data) = 0;
    // The band colours, lowest band first; band i holds the values from the
    // data's smallest value plus i steps (the last band is open-ended).
    virtual void setContourColors(const std::vector<PackedColor>& colors) = 0;
    virtual void setContourStep(double step) = 0;

    // Applies the settings and repaints, keeping the user's zoom.
    virtual void redraw() = 0;
    // The same, back to the unzoomed ranges.
    virtual void reset() = 0;
};

// Where a chart window is created.
struct ChartWindow {
    GraphType type;
    QRect rectangle;
    QWidget* parent;
    int controlId;
};

using ChartKitFactory = std::function<std::shared_ptr<ChartKit>(const ChartWindow& window)>;

} // namespace chart
