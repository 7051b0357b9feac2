#pragma once

#include "chartbridge/ChartKit.h"
#include "chartbridge/ChartSettings.h"
#include "chartbridge/SubsetSeries.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QCPAxisRect;
class QCPRange;
class QCustomPlot;
class QMenu;

namespace chart {

// A chart window drawn by QCustomPlot. The user zooms with a rectangle (and
// the mouse wheel when allowed), undoes the zoom with a double click or the
// popup menu, and selects data when allowed; long series are drawn decimated
// to the pixel columns by QCustomPlot itself, from points built once per fill.
class QCustomPlotKit final : public ChartKit {
public:
    explicit QCustomPlotKit(const ChartWindow& window);
    QCustomPlotKit(const QCustomPlotKit&) = delete;
    QCustomPlotKit& operator=(const QCustomPlotKit&) = delete;
    ~QCustomPlotKit() override;

    void setListener(ChartListener* listener) override;
    ChartListener* listener() const override;
    void resize(int width, int height) override;
    void setSubsetCount(unsigned subsets) override;
    void setPointCount(unsigned points) override;
    void setSubsetData(unsigned subset, std::span<const double> x,
                       std::span<const double> y) override;
    void setSubsetZ(unsigned subset, std::span<const double> z) override;
    std::vector<double> subsetData(Dimension dimension, unsigned subset) const override;
    void setSubsetColor(unsigned subset, PackedColor color) override;
    void setSubsetLabel(unsigned subset, const std::string& label) override;
    void setSubsetMethod(unsigned subset, PlottingMethod method) override;
    void setSubsetPointType(unsigned subset, PointType type) override;
    void setSubsetLineType(unsigned subset, LineType type) override;
    void setChartMethod(PlottingMethod method) override;
    void setLegendSubsets(const std::vector<unsigned>& subsets) override;
    void setLegendPlacement(LegendPlacement placement) override;
    void setTitles(const std::string& title, const std::string& subtitle) override;
    void setXLabel(const std::string& label) override;
    void setYAxis(unsigned axis, const std::string& label, PackedColor color) override;
    void setZLabel(const std::string& label) override;
    void setAxisLayout(const std::vector<unsigned>& axisOfSubset,
                       const std::vector<float>& proportions) override;
    void setLogX(bool on) override;
    void setDateTimeX(bool on) override;
    void setXRange(double minimum, double maximum) override;
    std::pair<double, double> shownXRange() const override;
    void undoZoom() override;
    void setZoomDirections(bool horizontal, bool vertical) override;
    void setWheelZoom(bool on) override;
    void setPopupMenu(bool on) override;
    void setDataSelection(bool on) override;
    bool dataSelection() const override;
    void setAnnotation(unsigned index, const Annotation& annotation) override;
    void removeAnnotation(unsigned index) override;
    void showAnnotations(bool shown) override;
    void setLanguage(AppLanguage language) override;
    bool openExportDialog() override;
    bool exportImage(const std::filesystem::path& path, int width, int height) override;
    void setContourData(ContourData data) override;
    void setContourColors(const std::vector<PackedColor>& colors) override;
    void setContourStep(double step) override;
    void redraw() override;
    void reset() override;

    // The popup menu (its texts in the chart's language).
    std::unique_ptr<QMenu> createPopupMenu();

private:
    QCustomPlot& plot() const;
    void connectUserActions();
    // Fewer ticks on a value axis too low for five labels, and the lines of
    // its label cut to its height; whether a count or a label changed.
    bool fitValueAxes();
    // Tells the listener once the event that caused it is over.
    void notifyLater(unsigned code);
    // Also lets the graphs drawn last go of their points.
    void resetData();
    // Throws std::out_of_range unless the subset exists and the values fit.
    void checkSubset(unsigned subset, std::size_t values) const;
    void applyRanges(const std::optional<std::vector<std::pair<QCPRange, QCPRange>>>& zoomed);
    void padValueRange(QCPAxisRect& rect);

    QPointer<QCustomPlot> m_plot;
    ChartListener* m_listener = nullptr;
    ChartSettings m_settings;
    std::vector<SubsetSeries> m_series;
    std::vector<QCPAxisRect*> m_rects;
    // Whether a layout gave a value axis another tick count or label.
    bool m_value_axes_changed = false;
    std::optional<std::pair<double, double>> m_x_range;
    bool m_user_zoomed = false;
    AppLanguage m_language = AppLanguage::English;
};

ChartKitFactory qcustomplotFactory();

} // namespace chart
