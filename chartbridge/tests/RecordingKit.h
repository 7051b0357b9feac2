/*
 * Gives tests a ChartKit that draws nothing: the setters store what they receive in `settings` or
 * in a public field, and a test reads it back from there. The point values live apart in three
 * private arrays whose size follows the subset and point counts, so both counts must be set before
 * data is written, and setting either one clears earlier values. Code under test reaches the kit
 * through the function made by RecordingFactory, while the test keeps its own share of the same
 * object.
 */
#pragma once

#include "chartbridge/ChartKit.h"
#include "chartbridge/ChartSettings.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A chart component that only remembers what it was told: the settings, the
// chart's data arrays as the point count's values of each subset (checked
// against every write) and a log of the calls that matter to the tests.
class RecordingKit final : public chart::ChartKit {
public:
    chart::ChartSettings settings;
    // Entries stand in call order, so a test can check sequence as well as number. Plain setters
    // such as the titles or labels add nothing here; their effect shows only in `settings`.
    std::vector<std::string> calls;
    std::pair<double, double> xRange{0, 0};
    bool zoomUndone = false;
    // A test clears this to make both the export dialog and the image export report failure.
    bool exportSucceeds = true;
    std::vector<std::pair<std::filesystem::path, std::pair<int, int>>> exports;
    AppLanguage language = AppLanguage::English;
    chart::ChartListener* chartListener = nullptr;

    // Matches whole entries only, and gives 0 for a call that was never logged.
    std::size_t count(const std::string& call) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }
    // The enum's value is used as the index, so x, y and z must be numbered 0 to 2 in the order of
    // the three arrays.
    const std::vector<double>& array(chart::Dimension dimension) const {
        return data[static_cast<std::size_t>(dimension)];
    }

    void setListener(chart::ChartListener* listener) override { chartListener = listener; }
    chart::ChartListener* listener() const override { return chartListener; }
    void resize(int /*width*/, int /*height*/) override { calls.push_back("resize"); }
    // Reshapes even when the count is unchanged, so the values of all subsets return to null. The
    // styles and other settings stay as they were.
    void setSubsetCount(unsigned subsets) override {
        settings.subsets = subsets;
        reshape();
    }
    void setPointCount(unsigned points) override {
        settings.points = points;
        reshape();
    }
    void setSubsetData(unsigned subset, std::span<const double> x,
                       std::span<const double> y) override {
        // x is stored before y is checked. If y is too long, the exception leaves the new x in
        // place with the old y.
        write(chart::Dimension::x, subset, x);
        write(chart::Dimension::y, subset, y);
        // One entry covers both arrays, and it is added only after both writes have passed their
        // checks.
        calls.push_back("data");
    }
    void setSubsetZ(unsigned subset, std::span<const double> z) override {
        write(chart::Dimension::z, subset, z);
        calls.push_back("data");
    }
    std::vector<double> subsetData(chart::Dimension dimension, unsigned subset) const override {
        const std::vector<double>& values = array(dimension);
        // Subsets lie end to end, each as wide as the point count: with 4 points, subset 2 starts
        // at index 8. The subset must be below the subset count, as nothing is checked here.
        const auto first =
            values.begin() + static_cast<std::ptrdiff_t>(std::size_t{subset} * settings.points);
        // Copies the full width, so a subset filled with fewer values comes back with its trailing
        // nulls.
        return {first, first + settings.points};
    }
    void setSubsetColor(unsigned subset, chart::PackedColor color) override {
        settings.subsetStyles[subset].color = color;
    }
    void setSubsetLabel(unsigned subset, const std::string& label) override {
        settings.subsetStyles[subset].label = label;
    }
    void setSubsetMethod(unsigned subset, chart::PlottingMethod method) override {
        settings.subsetStyles[subset].method = method;
    }
    void setSubsetPointType(unsigned subset, chart::PointType type) override {
        settings.subsetStyles[subset].pointType = type;
    }
    void setSubsetLineType(unsigned subset, chart::LineType type) override {
        settings.subsetStyles[subset].lineType = type;
    }
    void setChartMethod(chart::PlottingMethod method) override { settings.chartMethod = method; }
    void setLegendSubsets(const std::vector<unsigned>& subsets) override {
        settings.legend = subsets;
        calls.push_back("legend");
    }
    void setLegendPlacement(chart::LegendPlacement placement) override {
        settings.legendPlacement = placement;
    }
    void setTitles(const std::string& title, const std::string& subtitle) override {
        settings.title = title;
        settings.subtitle = subtitle;
    }
    void setXLabel(const std::string& label) override { settings.xLabel = label; }
    void setYAxis(unsigned axis, const std::string& label, chart::PackedColor color) override {
        settings.yAxes[axis] = chart::YAxisStyle{label, color};
    }
    void setZLabel(const std::string& label) override { settings.zLabel = label; }
    void setAxisLayout(const std::vector<unsigned>& axisOfSubset,
                       const std::vector<float>& proportions) override {
        settings.axisOfSubset = axisOfSubset;
        settings.axisProportions = proportions;
    }
    void setLogX(bool on) override { settings.logX = on; }
    void setDateTimeX(bool on) override { settings.dateTimeX = on; }
    void setXRange(double minimum, double maximum) override { xRange = {minimum, maximum}; }
    std::pair<double, double> shownXRange() const override { return xRange; }
    // Leaves xRange as last set; a test sees the undo through the flag and the log.
    void undoZoom() override {
        zoomUndone = true;
        calls.push_back("undoZoom");
    }
    void setZoomDirections(bool horizontal, bool vertical) override {
        settings.zoomHorizontal = horizontal;
        settings.zoomVertical = vertical;
    }
    void setWheelZoom(bool on) override { settings.wheelZoom = on; }
    void setPopupMenu(bool /*on*/) override {}
    void setDataSelection(bool on) override { settings.dataSelection = on; }
    bool dataSelection() const override { return settings.dataSelection; }
    void setAnnotation(unsigned index, const chart::Annotation& annotation) override {
        settings.annotations[index] = annotation;
    }
    void removeAnnotation(unsigned index) override { settings.annotations.erase(index); }
    void showAnnotations(bool shown) override { settings.annotationsShown = shown; }
    void setLanguage(AppLanguage chosen) override { language = chosen; }
    bool openExportDialog() override { return exportSucceeds; }
    bool exportImage(const std::filesystem::path& path, int width, int height) override {
        // Recorded before the result is given, so an export told to fail still appears in the
        // list.
        exports.push_back({path, {width, height}});
        return exportSucceeds;
    }
    void setContourData(chart::ContourData data) override { settings.contour = std::move(data); }
    void setContourColors(const std::vector<chart::PackedColor>& colors) override {
        settings.contourColors = colors;
    }
    void setContourStep(double step) override {
        settings.contourStep = step;
        calls.push_back("step");
    }
    void redraw() override { calls.push_back("redraw"); }
    // Only logged: settings and point values survive, so a test can still inspect them afterwards.
    void reset() override { calls.push_back("reset"); }

private:
    void reshape() {
        // assign replaces the old contents as well as the size, so no value can end up under
        // another subset when the width changes.
        for (std::vector<double>& values : data) {
            values.assign(std::size_t{settings.subsets} * settings.points, chart::s_null_value);
        }
    }
    // The values, then null values up to the point count.
    void write(chart::Dimension dimension, unsigned subset, std::span<const double> values) {
        // A span of exactly the point count is accepted. One value more would spill into the next
        // subset's part of the array, or past the end for the last subset, so it throws before
        // anything is written.
        if (subset >= settings.subsets || values.size() > settings.points) {
            throw std::logic_error("write outside the chart's arrays");
        }
        const auto first = data[static_cast<std::size_t>(dimension)].begin() +
                           static_cast<std::ptrdiff_t>(std::size_t{subset} * settings.points);
        // copy returns the position after the last value written, and fill continues from there.
        // With 3 points, writing {7, 8} to subset 1 sets indices 3 and 4 and puts null in index 5;
        // an empty span makes the whole subset null, and a full one leaves nothing to fill.
        std::fill(std::copy(values.begin(), values.end(), first), first + settings.points,
                  chart::s_null_value);
    }

    // x, y and z: the point count's values of each subset, subset after subset.
    std::array<std::vector<double>, 3> data;
};

// A factory that hands out one recording kit and keeps it for the test.
struct RecordingFactory {
    // Shared ownership lets the test go on reading the kit after the code that asked for it has
    // let go.
    std::shared_ptr<RecordingKit> kit = std::make_shared<RecordingKit>();

    chart::ChartKitFactory factory() const {
        // The lambda holds its own share of the kit, so it may outlive this struct. Each call
        // returns the same kit whatever the window, so two charts made from one factory would
        // record into one log.
        return [kit = kit](const chart::ChartWindow&) { return kit; };
    }
};
