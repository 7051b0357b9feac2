/*
 * Keeps the chart's settings and series and turns them into a QCustomPlot scene on demand. Most
 * setters only store a value, which shows after the next redraw; that rebuilds the scene, restores
 * or computes the axis ranges and replots. User actions run the other way: they mark the chart as
 * zoomed where needed and queue a code for the listener. The plot widget may be destroyed by its
 * parent before this object, so it is held by a QPointer and mostly reached through an accessor
 * that throws when it is gone.
 */
#include "chartbridge/QCustomPlotKit.h"

#include "chartbridge/AxisLabelFit.h"
#include "chartbridge/QCustomPlotScene.h"
#include "chartbridge/TickCount.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <qcustomplot.h>
#include <stdexcept>

namespace chart {

namespace {

QString textOf(AppLanguage language, const char* english, const char* french) {
    return QString::fromUtf8(language == AppLanguage::French ? french : english);
}

// Picks the format from the suffix alone, ignoring case. An unknown or missing suffix gives PNG
// data, and the file name stays as it is.
const char* imageFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "jpg" || suffix == "jpeg") {
        return "JPG";
    }
    if (suffix == "bmp") {
        return "BMP";
    }
    return "PNG";
}

// The x range of everything drawn (positive x only on a logarithmic axis).
std::optional<QCPRange> drawnXRange(const std::vector<QCPAxisRect*>& rects, bool logarithmic) {
    // Stays empty when no plottable reports a range, so the caller can tell "nothing drawn" from a
    // real range. Curves drawn for annotations are plottables too and widen it.
    std::optional<QCPRange> range;
    for (QCPAxisRect* rect : rects) {
        for (QCPAbstractPlottable* plottable : rect->plottables()) {
            bool found = false;
            const QCPRange x =
                plottable->getKeyRange(found, logarithmic ? QCP::sdPositive : QCP::sdBoth);
            if (!found) {
                continue;
            }
            if (range) {
                range->expand(x);
            } else {
                range = x;
            }
        }
    }
    return range;
}

} // namespace

QCustomPlotKit::QCustomPlotKit(const ChartWindow& window) : m_plot(new QCustomPlot(window.parent)) {
    m_plot->setObjectName(QString::number(window.controlId));
    m_plot->setGeometry(window.rectangle);
    // Legend entries are added by hand when the scene is built, for the chosen subsets only.
    m_plot->setAutoAddPlottableToLegend(false);
    connectUserActions();
    // A resize lays the chart out again: the next replot draws the counts
    // that fit the new heights.
    QObject::connect(m_plot, &QCustomPlot::afterLayout, m_plot, [this] {
        // This runs inside a replot, where a direct replot would be ignored, so another one is
        // queued. The cycle ends because fitValueAxes returns false once counts and labels match
        // the heights.
        if (fitValueAxes()) {
            m_value_axes_changed = true;
            m_plot->replot(QCustomPlot::rpQueuedReplot);
        }
    });
    m_plot->setVisible(true);
}

// Rect i belongs to value axis i in the settings. Values are compared before they are set, so the
// result is true only for a real change; the afterLayout handler relies on this to stop
// replotting.
bool QCustomPlotKit::fitValueAxes() {
    bool changed = false;
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        const int height = m_rects[i]->rect().height();
        QCPAxis& axis = *m_rects[i]->axis(QCPAxis::atLeft);
        const int count = tickCountFor(height, QFontMetrics(axis.tickLabelFont()).height());
        if (axis.ticker()->tickCount() != count) {
            axis.ticker()->setTickCount(count);
            changed = true;
        }
        const auto style = m_settings.yAxes.find(static_cast<unsigned>(i));
        // Cut from the stored label, not from the one shown, so lines dropped in a low chart come
        // back when it grows. An axis without a style gets an empty label.
        const QString label =
            style == m_settings.yAxes.end()
                ? QString()
                : fittedAxisLabel(QString::fromStdString(style->second.label), height,
                                  QFontMetrics(axis.labelFont()));
        if (axis.label() != label) {
            axis.setLabel(label);
            changed = true;
        }
    }
    return changed;
}

QCustomPlotKit::~QCustomPlotKit() {
    // Null if the parent has already deleted the widget, which delete accepts. The widget is the
    // context of the connections and queued calls that capture this, so they end with it.
    delete m_plot.data();
}

QCustomPlot& QCustomPlotKit::plot() const {
    if (m_plot.isNull()) {
        throw std::logic_error("no chart window");
    }
    return *m_plot;
}

void QCustomPlotKit::connectUserActions() {
    // The flag makes the next redraw keep the ranges the user chose. The notification is queued,
    // so the listener runs after QCustomPlot has applied the zoom and can read the new range from
    // shownXRange.
    QObject::connect(plot().selectionRect(), &QCPSelectionRect::accepted, m_plot, [this] {
        m_user_zoomed = true;
        notifyLater(s_zoomed_notification);
    });
    QObject::connect(m_plot, &QCustomPlot::mouseWheel, m_plot, [this] {
        // The signal comes for any turn of the wheel, even when it does not zoom.
        if (m_settings.wheelZoom) {
            m_user_zoomed = true;
            notifyLater(s_zoomed_notification);
        }
    });
    // Only tells the listener; the ranges go back when undoZoom is called.
    QObject::connect(m_plot, &QCustomPlot::mouseDoubleClick, m_plot,
                     [this] { notifyLater(s_undo_zoom_notification); });
    QObject::connect(m_plot, &QWidget::customContextMenuRequested, m_plot,
                     [this](const QPoint& at) { createPopupMenu()->exec(plot().mapToGlobal(at)); });
}

void QCustomPlotKit::notifyLater(unsigned code) {
    QMetaObject::invokeMethod(
        m_plot,
        [this, code] {
            // Read when the queued call runs, not when it was posted, so a listener removed in
            // between is not called.
            if (m_listener != nullptr) {
                m_listener->notify(code);
            }
        },
        Qt::QueuedConnection);
}

std::unique_ptr<QMenu> QCustomPlotKit::createPopupMenu() {
    auto menu = std::make_unique<QMenu>();
    QObject::connect(menu->addAction(textOf(m_language, "Undo zoom", "Annuler le zoom")),
                     &QAction::triggered, m_plot,
                     [this] { notifyLater(s_undo_zoom_notification); });
    return menu;
}

void QCustomPlotKit::setListener(ChartListener* listener) {
    m_listener = listener;
}

ChartListener* QCustomPlotKit::listener() const {
    return m_listener;
}

void QCustomPlotKit::resize(int width, int height) {
    plot().setGeometry(0, 0, width, height);
}

void QCustomPlotKit::resetData() {
    // Drops all the points and gives each subset an empty series. This comes before the check for
    // the window, so the data is reset even when the widget is gone.
    m_series.assign(m_settings.subsets, SubsetSeries{});
    if (m_plot.isNull()) {
        return;
    }
    // One empty container serves all graphs. Without this they would go on sharing the old points
    // until the next redraw.
    const auto nothing = QSharedPointer<QCPGraphDataContainer>::create();
    for (int graph = 0; graph < m_plot->graphCount(); ++graph) {
        m_plot->graph(graph)->setData(nothing);
    }
}

void QCustomPlotKit::setSubsetCount(unsigned subsets) {
    m_settings.subsets = subsets;
    resetData();
}

void QCustomPlotKit::setPointCount(unsigned points) {
    m_settings.points = points;
    resetData();
}

void QCustomPlotKit::checkSubset(unsigned subset, std::size_t values) const {
    // With 3 subsets of 100 points, subset 2 with 100 values passes, while subset 3 or 101 values
    // throws.
    if (subset >= m_settings.subsets || values > m_settings.points) {
        throw std::out_of_range("outside the chart's data");
    }
}

void QCustomPlotKit::setSubsetData(unsigned subset, std::span<const double> x,
                                   std::span<const double> y) {
    // The longer of the two must fit, as x and y may differ in length.
    checkSubset(subset, std::max(x.size(), y.size()));
    m_series[subset].setPoints(x, y);
}

void QCustomPlotKit::setSubsetZ(unsigned subset, std::span<const double> z) {
    checkSubset(subset, z.size());
    m_series[subset].setZ(z);
}

std::vector<double> QCustomPlotKit::subsetData(Dimension dimension, unsigned subset) const {
    checkSubset(subset, 0);
    return m_series[subset].values(dimension, m_settings.points);
}

void QCustomPlotKit::setSubsetColor(unsigned subset, PackedColor color) {
    m_settings.subsetStyles[subset].color = color;
}

void QCustomPlotKit::setSubsetLabel(unsigned subset, const std::string& label) {
    m_settings.subsetStyles[subset].label = label;
}

void QCustomPlotKit::setSubsetMethod(unsigned subset, PlottingMethod method) {
    m_settings.subsetStyles[subset].method = method;
}

void QCustomPlotKit::setSubsetPointType(unsigned subset, PointType type) {
    m_settings.subsetStyles[subset].pointType = type;
}

void QCustomPlotKit::setSubsetLineType(unsigned subset, LineType type) {
    m_settings.subsetStyles[subset].lineType = type;
}

void QCustomPlotKit::setChartMethod(PlottingMethod method) {
    m_settings.chartMethod = method;
}

void QCustomPlotKit::setLegendSubsets(const std::vector<unsigned>& subsets) {
    m_settings.legend = subsets;
}

void QCustomPlotKit::setLegendPlacement(LegendPlacement placement) {
    m_settings.legendPlacement = placement;
}

void QCustomPlotKit::setTitles(const std::string& title, const std::string& subtitle) {
    m_settings.title = title;
    m_settings.subtitle = subtitle;
}

void QCustomPlotKit::setXLabel(const std::string& label) {
    m_settings.xLabel = label;
}

void QCustomPlotKit::setYAxis(unsigned axis, const std::string& label, PackedColor color) {
    m_settings.yAxes[axis] = YAxisStyle{label, color};
}

void QCustomPlotKit::setZLabel(const std::string& label) {
    m_settings.zLabel = label;
}

void QCustomPlotKit::setAxisLayout(const std::vector<unsigned>& axisOfSubset,
                                   const std::vector<float>& proportions) {
    m_settings.axisOfSubset = axisOfSubset;
    m_settings.axisProportions = proportions;
}

void QCustomPlotKit::setLogX(bool on) {
    m_settings.logX = on;
}

void QCustomPlotKit::setDateTimeX(bool on) {
    m_settings.dateTimeX = on;
}

void QCustomPlotKit::setXRange(double minimum, double maximum) {
    // Kept for later redraws too, so undoZoom comes back to this range. Clearing the flag lets it
    // replace a zoom at the next redraw.
    m_x_range = std::pair{minimum, maximum};
    m_user_zoomed = false;
}

std::pair<double, double> QCustomPlotKit::shownXRange() const {
    // There are no axes before the first redraw. Afterwards the first rect speaks for all, because
    // the x axes are linked.
    if (m_rects.empty()) {
        return {0.0, 0.0};
    }
    const QCPRange range = m_rects.front()->axis(QCPAxis::atBottom)->range();
    return {range.lower, range.upper};
}

void QCustomPlotKit::undoZoom() {
    m_user_zoomed = false;
    redraw();
}

void QCustomPlotKit::setZoomDirections(bool horizontal, bool vertical) {
    m_settings.zoomHorizontal = horizontal;
    m_settings.zoomVertical = vertical;
    // The rectangle is switched on or off at once, but the axes it zooms are set per rect when
    // redraw builds the scene.
    plot().setSelectionRectMode(horizontal || vertical ? QCP::srmZoom : QCP::srmNone);
}

void QCustomPlotKit::setWheelZoom(bool on) {
    m_settings.wheelZoom = on;
    plot().setInteraction(QCP::iRangeZoom, on);
}

void QCustomPlotKit::setPopupMenu(bool on) {
    plot().setContextMenuPolicy(on ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

void QCustomPlotKit::setDataSelection(bool on) {
    m_settings.dataSelection = on;
    // Graphs already drawn keep their own selectable setting until redraw builds new ones.
    plot().setInteraction(QCP::iSelectPlottables, on);
}

bool QCustomPlotKit::dataSelection() const {
    return m_settings.dataSelection;
}

void QCustomPlotKit::setAnnotation(unsigned index, const Annotation& annotation) {
    m_settings.annotations[index] = annotation;
}

void QCustomPlotKit::removeAnnotation(unsigned index) {
    m_settings.annotations.erase(index);
}

void QCustomPlotKit::showAnnotations(bool shown) {
    m_settings.annotationsShown = shown;
}

void QCustomPlotKit::setLanguage(AppLanguage language) {
    m_language = language;
}

bool QCustomPlotKit::openExportDialog() {
    const QString fileName = QFileDialog::getSaveFileName(
        m_plot, textOf(m_language, "Export image", "Exporter l'image"), QString(),
        "PNG (*.png);;JPEG (*.jpg);;BMP (*.bmp);;PDF (*.pdf)");
    if (fileName.isEmpty()) {
        // Cancelling the dialog is not a failure.
        return true;
    }
    if (QFileInfo(fileName).suffix().toLower() == "pdf") {
        return plot().savePdf(fileName);
    }
    // A width and height of 0 make QCustomPlot use the widget's current size.
    return plot().saveRastered(fileName, 0, 0, 1.0, imageFormatOf(fileName));
}

bool QCustomPlotKit::exportImage(const std::filesystem::path& path, int width, int height) {
    const QString fileName = QString::fromStdString(path.string());
    return plot().saveRastered(fileName, width, height, 1.0, imageFormatOf(fileName));
}

void QCustomPlotKit::setContourData(ContourData data) {
    // Widened before multiplying, so the product is computed as std::size_t. 20 rows and 30
    // columns need 600 entries in each of x, y and value; on a mismatch the old contour data
    // stays.
    const std::size_t cells = std::size_t{data.rows} * data.columns;
    if (data.x.size() != cells || data.y.size() != cells || data.value.size() != cells) {
        throw std::length_error("contour data of the wrong size");
    }
    m_settings.contour = std::move(data);
}

void QCustomPlotKit::setContourColors(const std::vector<PackedColor>& colors) {
    m_settings.contourColors = colors;
}

void QCustomPlotKit::setContourStep(double step) {
    m_settings.contourStep = step;
}

void QCustomPlotKit::redraw() {
    std::optional<std::vector<std::pair<QCPRange, QCPRange>>> zoomed;
    // The ranges must be read before buildScene, which deletes these rects. They are carried over
    // only if the number of axes is unchanged, since they are matched to the new rects by
    // position.
    if (m_user_zoomed && m_rects.size() == m_settings.axisCount()) {
        zoomed.emplace();
        for (const QCPAxisRect* rect : m_rects) {
            zoomed->emplace_back(rect->axis(QCPAxis::atBottom)->range(),
                                 rect->axis(QCPAxis::atLeft)->range());
        }
    }
    m_rects = buildScene(plot(), m_settings, m_series);
    applyRanges(zoomed);
    // The value axes are laid out with the tick counts and labels of the
    // layout before; a new scene draws again with those of its own heights.
    m_value_axes_changed = false;
    // The layout in this replot may change tick counts or labels through the afterLayout handler,
    // which sets the flag. The second replot then shows them before redraw returns, without
    // waiting for the queued one.
    plot().replot();
    if (m_value_axes_changed) {
        plot().replot();
    }
}

void QCustomPlotKit::reset() {
    m_user_zoomed = false;
    redraw();
}

void QCustomPlotKit::padValueRange(QCPAxisRect& rect) {
    QCPAxis& axis = *rect.axis(QCPAxis::atLeft);
    axis.rescale(true);
    const QCPRange range = axis.range();
    // Values from 10 to 30 have size 20 and get a margin of 1, so the axis shows 9 to 31. A range
    // of no size would give no margin, so 1.0 is used.
    const double margin = range.size() > 0 ? range.size() * 0.05 : 1.0;
    axis.setRange(range.lower - margin, range.upper + margin);
}

void QCustomPlotKit::applyRanges(
    const std::optional<std::vector<std::pair<QCPRange, QCPRange>>>& zoomed) {
    if (zoomed) {
        // redraw saves ranges only when the counts agree, so both lists have the same length here.
        for (std::size_t i = 0; i < m_rects.size(); ++i) {
            m_rects[i]->axis(QCPAxis::atBottom)->setRange((*zoomed)[i].first);
            m_rects[i]->axis(QCPAxis::atLeft)->setRange((*zoomed)[i].second);
        }
        return;
    }
    for (QCPAxisRect* rect : m_rects) {
        padValueRange(*rect);
    }
    // A range given by setXRange wins over the range of the data. With neither, the x axis is left
    // as it is.
    const std::optional<QCPRange> x = m_x_range ? QCPRange(m_x_range->first, m_x_range->second)
                                                : drawnXRange(m_rects, m_settings.logX);
    if (x) {
        // Setting the first axis is enough, as the links made by the scene pass the range on to
        // the others.
        m_rects.front()->axis(QCPAxis::atBottom)->setRange(*x);
    }
}

ChartKitFactory qcustomplotFactory() {
    return [](const ChartWindow& window) { return std::make_shared<QCustomPlotKit>(window); };
}

} // namespace chart
