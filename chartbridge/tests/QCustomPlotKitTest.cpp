/*
 * Draws charts with real QCustomPlot widgets in an offscreen application and checks the outcome by
 * pixels, axis ranges, legend boxes and exported files. The fixtures create a chart in a hidden
 * window and find its plot by the number given at creation, which serves as the object name. A
 * test sets the counts, fills the data and styles, then renders, and only then converts
 * coordinates to pixels, because the conversion depends on the finished layout and ranges. User
 * actions are simulated by emitting the plot's signals, and their reports arrive once the pending
 * events are processed.
 */
#include "chartbridge/QCustomPlotKit.h"

#include "chartbridge/GraphContainer.h"
#include "chartbridge/IsoSurface.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QFile>
#include <QImage>
#include <QMenu>
#include <QWidget>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <qcustomplot.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double s_null = GraphContainer::s_nullvalue;

// A chart pane as the viewer makes one.
class ChartPane : public GraphContainer {
public:
    ChartPane() : GraphContainer(GraphType::twoDimensional) {}
};

class RenderedChart : public testing::Test {
protected:
    void SetUp() override {
        window.resize(640, 480);
        chart.OnCreate(QRect(0, 0, 640, 480), &window, 42);
        // The window number 42 passed to OnCreate is the plot's object name, as text.
        plot = window.findChild<QCustomPlot*>("42");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which would use
        // the null pointer.
        ASSERT_NE(plot, nullptr);
        // Throws away what creation may have logged, so that tests comparing the journal see their
        // own messages only.
        drainJournal();
    }
    QImage render() {
        // The settings reach the plot in redraw(); a picture taken without it could show the state
        // before them.
        chart.redraw();
        return plot->toPixmap().toImage();
    }
    // Valid only after render(), when the ranges and the axis rectangles are settled. The result
    // is rounded to the nearest whole pixel; tests that go back from pixels to values must allow
    // for that.
    QPoint pixelOf(double x, double y, int rect = 0) const {
        QCPAxisRect* axes = plot->axisRect(rect);
        return QPoint(static_cast<int>(std::lround(axes->axis(QCPAxis::atBottom)->coordToPixel(x))),
                      static_cast<int>(std::lround(axes->axis(QCPAxis::atLeft)->coordToPixel(y))));
    }

    // Declared before the window because a QWidget can only be built when a QApplication exists.
    QApplication& application = offscreenApplication();
    QWidget window;
    ChartPane chart;
    QCustomPlot* plot = nullptr;
};

// The handlers need an event object to go with the signal. The zoomed area comes from the
// rectangle that is emitted, not from this fixed position.
QMouseEvent leftButton(QEvent::Type type) {
    return QMouseEvent(type, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
}

} // namespace

TEST_F(RenderedChart, PlottedPointHasItsSubsetsColour) {
    // The counts size the chart's arrays and so come before the data: writing past them is
    // refused, see WritesOnlyInsideTheChartsArrays.
    chart.setNSubsets(2);
    chart.setNPoints(5);
    chart.fillGraph(std::vector<double>{0, 1, 2, 3, 4}, std::vector<double>{0, 1, 2, 3, 4}, 0);
    // At no x do the two curves share a y, for example 1 against 3 at x = 1, so no marker hides
    // another.
    chart.fillGraph(std::vector<double>{0, 1, 2, 3, 4}, std::vector<double>{4, 3, 1, 0.5, 0}, 1);
    chart.setColor(220, 0, 0, 255, 0);
    chart.setColor(0, 0, 220, 255, 1);
    for (unsigned subset = 0; subset < 2; ++subset) {
        // A filled square covers its centre, and that is the pixel the checks below read.
        chart.setPlottingMethod(GraphContainer::PlottingMethod::points, subset,
                                GraphContainer::PointType::filledSquare);
    }
    const QImage image = render();
    const QColor red(220, 0, 0);
    const QColor blue(0, 0, 220);
    EXPECT_EQ(image.pixelColor(pixelOf(1, 1)), red);
    EXPECT_EQ(image.pixelColor(pixelOf(3, 3)), red);
    EXPECT_EQ(image.pixelColor(pixelOf(1, 3)), blue);
    EXPECT_EQ(image.pixelColor(pixelOf(2, 1)), blue);
    // Between the points nothing of either subset is drawn.
    const QColor between = image.pixelColor(pixelOf(2.3, 1.7));
    EXPECT_NE(between, red);
    EXPECT_NE(between, blue);
}

TEST_F(RenderedChart, NullValueLeavesAGap) {
    chart.setNSubsets(1);
    chart.setNPoints(9); // the last two x are padding: no point at all
    chart.fillGraph(std::vector<double>{0, 1, 2, 3, 4, 5, 6},
                    std::vector<double>{1, 1, 1, s_null, 1, 1, 1}, 0);
    chart.setColor(0, 128, 0, 255, 0);
    // A thin line could be blended with the background at the sampled pixel; a thick one gives it
    // the plain colour that the comparison needs.
    chart.setLineType(GraphContainer::LineType::thickSolid, 0);
    const QImage image = render();
    const QColor green(0, 128, 0);
    // 1.5 and 4.5 lie between two points of a run and so test the line itself, not a marker.
    EXPECT_EQ(image.pixelColor(pixelOf(1.5, 1)), green);
    EXPECT_EQ(image.pixelColor(pixelOf(3, 1)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(pixelOf(4.5, 1)), green);
    // The two unfilled places must not widen the range: it ends at 6, the last x that was given.
    EXPECT_EQ(plot->axisRect(0)->axis(QCPAxis::atBottom)->range(), QCPRange(0, 6));
}

TEST_F(RenderedChart, DateTimeAxisShowsTheDatesInUtc) {
    // Every hour from 2024-03-15 12:00 to 2024-03-17 12:00 UTC.
    chart.setNSubsets(1);
    chart.setNPoints(49);
    std::vector<double> x;
    std::vector<double> y;
    for (int hour = 0; hour <= 48; ++hour) {
        // Seconds since 1970 in UTC: 1710504000 is 2024-03-15 12:00, and 48 hours later it is
        // 2024-03-17 12:00.
        x.push_back(1710504000.0 + 3600.0 * hour);
        y.push_back(hour % 2);
    }
    chart.fillGraph(x, y, 0);
    chart.enabledDateTimeMode(true);
    render();
    const QVector<QString> labels = plot->axisRect(0)->axis(QCPAxis::atBottom)->tickVectorLabels();
    ASSERT_GE(labels.size(), 2);
    std::set<QString> days;
    for (const QString& label : labels) {
        // A label is the date, a line break and the time; the first ten characters are the date.
        days.insert(label.left(10));
    }
    EXPECT_TRUE(days.contains("2024-03-16")) << labels.join(" | ").toStdString();
    // Noon to noon over two days touches three dates, and a label with another date would lie
    // outside the data.
    for (const QString& day : days) {
        EXPECT_TRUE(day == "2024-03-15" || day == "2024-03-16" || day == "2024-03-17")
            << day.toStdString();
    }
    // Midnight between the first two days is a label of its own.
    EXPECT_TRUE(labels.contains("2024-03-16\n00:00:00.000")) << labels.join(" | ").toStdString();
}

TEST_F(RenderedChart, FullHdExportIsA1920By1080Png) {
    chart.setNSubsets(1);
    chart.setNPoints(2);
    chart.fillGraph(std::vector<double>{0, 1}, std::vector<double>{0, 1}, 0);
    chart.redraw();
    const testsupport::TemporaryDirectory folder;
    const std::filesystem::path path = folder.path() / "chart.png";
    chart.exportFullHd(path);
    // A successful export logs nothing. Draining here also leaves the journal empty for the
    // failing export below.
    EXPECT_TRUE(drainJournal().empty());
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The eight bytes of the PNG signature, with the length given explicitly. They show that the
    // file really is a PNG, whatever its extension says.
    EXPECT_EQ(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    const QImage image(QString::fromStdString(path.string()));
    // The size is that of the export and not of the widget, which is 640 by 480.
    EXPECT_EQ(image.size(), QSize(1920, 1080));
    // The folder does not exist. The failure is written to the journal and does not reach the
    // caller as an exception.
    chart.exportFullHd(folder.path() / "missing" / "chart.png");
    EXPECT_EQ(drainJournal(), std::vector<std::string>{"Cannot open window export image\n"});
}

TEST_F(RenderedChart, UserZoomIsReportedAndUndoneByADoubleClick) {
    chart.setNSubsets(1);
    chart.setNPoints(11);
    std::vector<double> x;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(i);
    }
    chart.fillGraph(x, x, 0);
    render();
    QMouseEvent release = leftButton(QEvent::MouseButtonRelease);
    // Larger y values are higher on the screen, so (2, 8) is the upper left corner and (4, 2) the
    // lower right one, as QRect expects them.
    const QPoint from = pixelOf(2, 8);
    const QPoint to = pixelOf(4, 2);
    // Stands in for dragging the mouse: this is the signal the plot's selection rectangle sends
    // when the drag ends.
    emit plot->selectionRect()->accepted(QRect(from, to), &release);
    // The zoom is read only after the queue has run, since the chart's notifications are delivered
    // after the event that caused them.
    QCoreApplication::processEvents();
    EXPECT_TRUE(chart.isZoom());
    double minimum = 0;
    double maximum = 0;
    chart.getZoom(minimum, maximum);
    // The corners were rounded to whole pixels. With 10 units on fewer than 640 pixels, a pixel is
    // more than 0.015 units wide, so an exact comparison would fail.
    EXPECT_NEAR(minimum, 2, 0.05);
    EXPECT_NEAR(maximum, 4, 0.05);
    chart.redraw(); // a redraw keeps what the user chose
    chart.getZoom(minimum, maximum);
    EXPECT_NEAR(minimum, 2, 0.05);
    QMouseEvent doubleClick = leftButton(QEvent::MouseButtonDblClick);
    emit plot->mouseDoubleClick(&doubleClick);
    QCoreApplication::processEvents();
    EXPECT_FALSE(chart.isZoom());
    chart.getZoom(minimum, maximum);
    // Exact this time, because the range comes from the data again and not from pixels.
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 10.0);
}

TEST_F(RenderedChart, ZoomSetByTheProgramStaysThroughRedraws) {
    chart.setNSubsets(1);
    chart.setNPoints(2);
    chart.fillGraph(std::vector<double>{0, 100}, std::vector<double>{0, 1}, 0);
    // Set before the first drawing, so the range has to survive the fitting of the axes to data
    // that runs from 0 to 100.
    chart.setZoom(20, 30);
    render();
    double minimum = 0;
    double maximum = 0;
    chart.getZoom(minimum, maximum);
    // No pixel rounding is involved here: the numbers come back exactly as they were set.
    EXPECT_EQ(minimum, 20.0);
    EXPECT_EQ(maximum, 30.0);
}

TEST_F(RenderedChart, StackedAxesShareTheHeightAndTheXRange) {
    chart.setNSubsets(3);
    chart.setNPoints(2);
    chart.fillGraph(std::vector<double>{0, 10}, std::vector<double>{0, 1}, 0);
    chart.fillGraph(std::vector<double>{0, 10}, std::vector<double>{0, 2}, 1);
    chart.fillGraph(std::vector<double>{5, 20}, std::vector<double>{100, 200}, 2);
    // The first list says how many subsets each axis takes, in order: subsets 0 and 1 go to the
    // top axis and subset 2 to the bottom one. The second list gives the shares of the height.
    chart.setAxises({2, 1}, {0.75F, 0.25F});
    chart.setLabel("V1", 0);
    chart.setLabel("V2", 1);
    // Subset 1 is entered before subset 0, and the legend must keep this order of calls and not
    // the order of the subsets.
    chart.setLegend(1, true);
    chart.setLegend(0, true);
    render();
    ASSERT_EQ(plot->axisRectCount(), 2);
    QCPAxisRect* top = plot->axisRect(0);
    QCPAxisRect* bottom = plot->axisRect(1);
    // 0.75 / 0.25 = 3; the tolerance takes up heights in whole pixels and spacing.
    EXPECT_NEAR(static_cast<double>(top->outerRect().height()) / bottom->outerRect().height(), 3.0,
                0.3);
    // Both axes show the union of all x values, 0 to 10 and 5 to 20, even though neither has a
    // curve that covers it alone.
    EXPECT_EQ(top->axis(QCPAxis::atBottom)->range(), QCPRange(0, 20));
    EXPECT_EQ(bottom->axis(QCPAxis::atBottom)->range(), QCPRange(0, 20));
    EXPECT_EQ(top->graphs().size(), 2);
    EXPECT_EQ(bottom->graphs().size(), 1);
    // The largest value is 200; the axis goes beyond it so that the curve does not touch the
    // frame.
    EXPECT_GT(bottom->axis(QCPAxis::atLeft)->range().upper, 200.0);
    // The cast gives null if the first inset element is something other than a legend, and the
    // next check stops the test then.
    auto* legend = qobject_cast<QCPLegend*>(top->insetLayout()->elementAt(0));
    ASSERT_NE(legend, nullptr);
    ASSERT_EQ(legend->itemCount(), 2);
    EXPECT_EQ(static_cast<QCPPlottableLegendItem*>(legend->item(0))->plottable()->name(), "V2");
    EXPECT_EQ(static_cast<QCPPlottableLegendItem*>(legend->item(1))->plottable()->name(), "V1");
}

TEST(QCustomPlotKit, PopupMenuSpeaksTheChartsLanguageAndUndoesTheZoom) {
    // Without the fixture, the application has to be started by hand before the first widget is
    // built.
    offscreenApplication();
    struct Listener : chart::ChartListener {
        std::vector<unsigned> codes;
        void notify(unsigned code) override { codes.push_back(code); }
    } listener;
    QWidget window;
    // Built after the listener and the window and therefore destroyed before them, so the kit does
    // not outlive either.
    chart::QCustomPlotKit kit(
        chart::ChartWindow{chart::GraphType::twoDimensional, QRect(0, 0, 100, 100), &window, 1});
    kit.setListener(&listener);
    EXPECT_EQ(kit.createPopupMenu()->actions().at(0)->text(), "Undo zoom");
    kit.setLanguage(AppLanguage::French);
    // A new menu is made after the change of language, since the texts are compared on a menu
    // created under French.
    const std::unique_ptr<QMenu> menu = kit.createPopupMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().at(0)->text(), "Annuler le zoom");
    menu->actions().at(0)->trigger();
    EXPECT_TRUE(listener.codes.empty()); // reported once the event is over
    // Delivers the queued notification. Reporting later lets the menu or mouse event finish before
    // a listener reacts to it.
    QCoreApplication::processEvents();
    EXPECT_EQ(listener.codes, std::vector<unsigned>{GraphContainer::s_undo_zoom_notification});
}

TEST(QCustomPlotKit, WritesOnlyInsideTheChartsArrays) {
    offscreenApplication();
    QWidget window;
    chart::QCustomPlotKit kit(
        chart::ChartWindow{chart::GraphType::twoDimensional, QRect(), &window, 1});
    kit.setSubsetCount(2);
    kit.setPointCount(3);
    const std::vector<double> three{1, 2, 3};
    const std::vector<double> four{1, 2, 3, 4};
    // Two subsets have the indexes 0 and 1, so 2 is the first one outside.
    EXPECT_THROW(kit.setSubsetData(2, three, three), std::out_of_range);
    // Each array is checked by itself: here x fits the three points and y does not, on the next
    // line x is the one that is too long.
    EXPECT_THROW(kit.setSubsetData(0, three, four), std::out_of_range);
    EXPECT_THROW(kit.setSubsetData(0, four, {}), std::out_of_range);
    EXPECT_THROW(kit.setSubsetZ(0, four), std::out_of_range);
    EXPECT_THROW(kit.subsetData(chart::Dimension::x, 2), std::out_of_range);
    // Fewer values than points are allowed. The places behind them hold the null value, so {1, 2}
    // reads back as 1, 2, null.
    kit.setSubsetZ(1, std::vector<double>{1, 2});
    EXPECT_EQ(kit.subsetData(chart::Dimension::z, 1), (std::vector<double>{1, 2, s_null}));
    // Subset 0 was only ever given a z array that is too long. It still holds nulls throughout, so
    // the refused call wrote nothing, not even the part that would fit.
    EXPECT_EQ(kit.subsetData(chart::Dimension::z, 0),
              (std::vector<double>{s_null, s_null, s_null}));
    // Two rows of two columns need four entries in each array, and the first has three. This is
    // reported as a length error, unlike the index errors above.
    EXPECT_THROW(
        kit.setContourData(chart::ContourData{2, 2, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4}}),
        std::length_error);
}

namespace {

class RenderedSurface : public testing::Test {
protected:
    void SetUp() override {
        window.resize(800, 500);
        surface.OnCreate(QRect(0, 0, 800, 500), &window, 5);
        plot = window.findChild<QCustomPlot*>("5");
        ASSERT_NE(plot, nullptr);
    }
    // Takes chart coordinates, in which depth is negative: depth 2 is y = -2.
    QPoint pixelOf(double x, double y) const {
        QCPAxisRect* axes = plot->axisRect(0);
        return QPoint(static_cast<int>(std::lround(axes->axis(QCPAxis::atBottom)->coordToPixel(x))),
                      static_cast<int>(std::lround(axes->axis(QCPAxis::atLeft)->coordToPixel(y))));
    }

    QApplication& application = offscreenApplication();
    QWidget window;
    IsoSurface surface;
    QCustomPlot* plot = nullptr;
    double minimum = 0;
    double maximum = 0;
    IsoSurface::Legend legend;
};

} // namespace

TEST_F(RenderedSurface, FlatValuesFillTheHullInBlue) {
    // Equal values give a range without extent, for which every band is blue even under Rainbow.
    // No redraw() follows, because updateGraph draws by itself.
    surface.updateGraph({{0, 0, 1}, {10, 0, 1}, {10, 4, 1}, {0, 4, 1}}, {}, true,
                        CommonKit::gradiant::EGradiant::Rainbow, minimum, maximum, legend);
    const QImage image = plot->toPixmap().toImage();
    // The hull spans x from 0 to 10 and y from -4 to 0; the samples are the middle and two places
    // towards opposite corners.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{5, -2}, {1, -1}, {9, -3.5}}) {
        EXPECT_EQ(image.pixelColor(pixelOf(x, y)), QColor(0, 0, 255)) << x << ", " << y;
    }
    EXPECT_EQ(image.pixelColor(pixelOf(5, 0.15)), QColor(Qt::white)); // above the hull
}

// The bands meet without seams or blending: inside the hull every pixel
// (away from the measured point's dot) has one of the band colours.
TEST_F(RenderedSurface, EveryPixelInsideTakesABandColour) {
    // The values rise from 0 on the left to 100 on the right. The centre has 30 and not the mean
    // 50, so the bands bend instead of running as straight upright stripes.
    const std::vector<IsoSurface::Coords> points = {
        {0, 0, 0}, {10, 0, 100}, {10, 4, 100}, {0, 4, 0}, {5, 2, 30}};
    surface.updateGraph(points, {}, true, CommonKit::gradiant::EGradiant::Rainbow, minimum, maximum,
                        legend);
    // Computes the grid and its colours a second time, apart from the chart, as the set of colours
    // the picture may contain.
    const spacial::Grid grid = spacial::fillGrid(points);
    double low = grid.minimum;
    double high = grid.maximum;
    IsoSurface::Legend unused;
    std::set<QRgb> bandColours;
    // The call reads low and high as the range to colour and also writes the range it used into
    // them; the legend it fills is not needed here.
    for (const chart::PackedColor color :
         contour::colorContours(grid, low, high, true, CommonKit::gradiant::getRainbow(), low, high,
                                unused)
             .bandColors) {
        // qRgb sets full opacity, as the pixels of the picture have, so the two can be compared as
        // plain numbers.
        bandColours.insert(qRgb(chart::redOf(color), chart::greenOf(color), chart::blueOf(color)));
    }
    const QImage image = plot->toPixmap().toImage();
    // Stays a little inside the hull, whose edge pixels may be mixed with the background.
    const QPoint topLeft = pixelOf(0.3, -0.2);
    const QPoint bottomRight = pixelOf(9.7, -3.8);
    const QPoint dot = pixelOf(5, -2);
    std::set<QRgb> seen;
    // Every third pixel in both directions is enough to meet a seam between bands and keeps the
    // loop short.
    for (int x = topLeft.x(); x <= bottomRight.x(); x += 3) {
        for (int y = topLeft.y(); y <= bottomRight.y(); y += 3) {
            // Leaves out a square around the centre point, where the black dot and its smoothed
            // rim hide the bands.
            if (std::abs(x - dot.x()) < 8 && std::abs(y - dot.y()) < 8) {
                continue;
            }
            const QRgb pixel = image.pixel(x, y);
            seen.insert(pixel);
            // Ends at the first wrong pixel, since a seam would otherwise produce a report for
            // each pixel along it.
            ASSERT_TRUE(bandColours.contains(pixel)) << "pixel " << x << ", " << y;
        }
    }
    EXPECT_GT(seen.size(), 30U); // values 0 to 100 span most of the 98 bands
}

// A redraw draws from the points of the fill, never from a copy of them;
// emptying the chart lets the graphs drawn last go of them at once.
TEST_F(RenderedChart, RedrawsShareThePointsOfTheFill) {
    chart.setNSubsets(2);
    chart.setNPoints(3);
    chart.fillGraph(std::vector<double>{0, 1, 2}, std::vector<double>{1, 2, 3}, 0);
    chart.fillGraph(std::vector<double>{0, 1, 2}, std::vector<double>{3, 2, 1}, 1);
    render();
    // A raw address, used only to compare identity: the same container after a redraw means that
    // nothing was copied.
    const QCPGraphDataContainer* first = plot->graph(0)->data().data();
    // A zoom changes what is shown but not the points, so the next drawing has no reason for a new
    // container.
    chart.setZoom(0.5, 1.5);
    render();
    EXPECT_EQ(plot->graph(0)->data().data(), first);
    // Refills subset 1 only. Subset 0 must keep its container, while subset 1 drops the third,
    // unfilled place and has two points.
    chart.fillGraph(std::vector<double>{0, 1}, std::vector<double>{5, 5}, 1);
    render();
    EXPECT_EQ(plot->graph(0)->data().data(), first);
    EXPECT_EQ(plot->graph(1)->data()->size(), 2);
    // A weak pointer does not keep the container alive and turns null when its last owner lets go.
    const QWeakPointer<QCPGraphDataContainer> drawn = plot->graph(0)->data();
    // Setting the count empties the chart even when the number stays 2. Nothing is rendered before
    // the check, so the graphs must release their points within this call.
    chart.setNSubsets(2);
    EXPECT_TRUE(drawn.isNull());
}

namespace {

constexpr double s_inf = std::numeric_limits<double>::infinity();
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();

// A curve of n points: x = i and y = 1 + i % 3, but for the hostile values
// that replace every seventh y, or x and y where the case says.
struct HostileCase {
    std::string name;
    // Changes the finished curve in place, before it is given to the chart.
    std::function<void(std::vector<double>& x, std::vector<double>& y)> spoil;
    // Expected of n points.
    std::function<double(std::size_t n)> xMax;
    double yMin;
    double yMax;
};

void everySeventhY(std::vector<double>& y, double value) {
    // Starts at index 3, so the first point stays good. Of 9 points only number 3 is replaced, and
    // values of 1 and 3 remain for the expected range.
    for (std::size_t i = 3; i < y.size(); i += 7) {
        y[i] = value;
    }
}

// x equals the index, so the largest x of n points is n - 1.
double lastX(std::size_t n) {
    return static_cast<double>(n - 1);
}

// Takes the rendering fixture as its base and adds only the parameter interface; TestWithParam
// would bring in a second testing::Test.
class HostileValues : public RenderedChart,
                      public testing::WithParamInterface<std::tuple<HostileCase, std::size_t>> {};

} // namespace

// Short curves are drawn point by point, long ones through QCustomPlot's
// sampling of each pixel column: one value the chart cannot place must not
// hide the whole curve, and the ranges follow the container's rules (gaps
// left out, infinities taken in).
TEST_P(HostileValues, RenderAndKeepTheRangeRules) {
    const auto& [c, n] = GetParam();
    std::vector<double> x(n);
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = static_cast<double>(i);
        y[i] = 1.0 + static_cast<double>(i % 3);
    }
    // Must run before fillGraph, which is handed the values as they are at that moment.
    c.spoil(x, y);
    chart.setNSubsets(1);
    chart.setNPoints(static_cast<unsigned>(n));
    chart.fillGraph(x, y, 0);
    chart.setColor(200, 0, 0, 255, 0);
    const QImage image = render();
    EXPECT_EQ(chart.getXMin(), 0.0);
    EXPECT_EQ(chart.getXMax(), c.xMax(n));
    // Nulls and NaN count as gaps and leave the range at 1 to 3, whereas an infinity becomes the
    // bound itself.
    EXPECT_EQ(chart.getMinAxis(0), c.yMin);
    EXPECT_EQ(chart.getMaxAxis(0), c.yMax);
    // One pixel in the curve's colour is enough: the check tells a visible curve from an empty
    // chart and says nothing about its shape. Both loops end at the first hit.
    bool curveDrawn = false;
    for (int row = 0; row < image.height() && !curveDrawn; ++row) {
        for (int column = 0; column < image.width() && !curveDrawn; ++column) {
            curveDrawn = image.pixelColor(column, row) == QColor(200, 0, 0);
        }
    }
    EXPECT_TRUE(curveDrawn);
}

// Eight kinds of values times two lengths make sixteen tests. Nine points are drawn one by one;
// 200,000 points on a chart 640 pixels wide put over 300 into each pixel column and so go through
// the sampling. For a NaN as last x the expected maximum is one lower, n - 2, because that point
// is left out.
INSTANTIATE_TEST_SUITE_P(
    Values, HostileValues,
    testing::Combine(
        testing::Values(
            HostileCase{"NullY", [](auto&, auto& y) { everySeventhY(y, s_null); }, lastX, 1, 3},
            HostileCase{"NaNY", [](auto&, auto& y) { everySeventhY(y, s_nan); }, lastX, 1, 3},
            HostileCase{"PlusInfinityY", [](auto&, auto& y) { everySeventhY(y, s_inf); }, lastX, 1,
                        s_inf},
            HostileCase{"MinusInfinityY", [](auto&, auto& y) { everySeventhY(y, -s_inf); }, lastX,
                        -s_inf, 3},
            HostileCase{"HugeX", [](auto& x, auto&) { x.back() = 1e300; },
                        [](std::size_t) { return 1e300; }, 1, 3},
            HostileCase{"InfiniteX", [](auto& x, auto&) { x.back() = s_inf; },
                        [](std::size_t) { return s_inf; }, 1, 3},
            HostileCase{"NaNX", [](auto& x, auto&) { x.back() = s_nan; },
                        [](std::size_t n) { return static_cast<double>(n - 2); }, 1, 3},
            HostileCase{"EqualX",
                        [](auto& x, auto&) {
                            for (std::size_t i = 0; i < x.size(); ++i) {
                                // Integer division gives four neighbouring points the same x. Nine
                                // points have 0, 0, 0, 0, 1, 1, 1, 1, 2, so the maximum is (9 - 1)
                                // / 4 = 2.
                                x[i] = static_cast<double>(i / 4);
                            }
                        },
                        [](std::size_t n) { return static_cast<double>((n - 1) / 4); }, 1, 3}),
        testing::Values(std::size_t{9}, std::size_t{200'000})),
    [](const testing::TestParamInfo<std::tuple<HostileCase, std::size_t>>& info) {
        // Joins both parameters into a unique name such as NullYOf9.
        return std::get<0>(info.param).name + "Of" + std::to_string(std::get<1>(info.param));
    });

namespace {

struct LegendCase {
    const char* name;
    chart::LegendPlacement placement;
    std::string title;
    // Whether the legend lies in the top plot area, over its curves.
    bool overTheCurves;
};

class LegendPlacements : public RenderedChart, public testing::WithParamInterface<LegendCase> {
protected:
    // Two stacked axes, each curve running across the whole width, and a
    // legend of both.
    void drawTwoCurves() {
        chart.setNSubsets(2);
        chart.setNPoints(2);
        const std::vector<double> x{0, 10};
        const std::array<const char*, 2> labels{"V (mV)", "I (mA)"};
        for (unsigned subset = 0; subset < labels.size(); ++subset) {
            // Subset 0 rises from 0 to 1 and subset 1 falls from 1 to 0, each over the full x
            // range.
            chart.fillGraph(x, std::vector<double>{subset * 1.0, 1.0 - subset}, subset);
            chart.setLabel(labels[subset], subset);
            chart.setLegend(subset, true);
        }
        // One subset on each axis and equal heights, so a legend of both curves belongs to neither
        // axis alone.
        chart.setAxises({1, 1}, {0.5F, 0.5F});
        chart.setTitle(GetParam().title, "");
        chart.setLegendPlacement(GetParam().placement);
        render();
    }
};

} // namespace

TEST_P(LegendPlacements, LegendLiesInItsPlaceWithItsEntries) {
    drawTwoCurves();
    // Searched by type in the whole plot, because the placement decides which layout holds the
    // legend. Exactly one may exist, so none is left over from another placement.
    const QList<QCPLegend*> legends = plot->findChildren<QCPLegend*>();
    ASSERT_EQ(legends.size(), 1);
    const QCPLegend& legend = *legends.front();
    ASSERT_EQ(plot->axisRectCount(), 2);
    ASSERT_EQ(legend.itemCount(), 2);
    const QRect top = plot->axisRect(0)->rect();
    const QRect box = legend.outerRect();
    if (GetParam().overTheCurves) {
        EXPECT_TRUE(box.intersects(top));
        // The legend's centre has to be right of the plot area's centre and, with pixels counted
        // downwards, above it.
        EXPECT_GT(box.center().x(), top.center().x());
        EXPECT_LT(box.center().y(), top.center().y());
        return;
    }
    for (int rect = 0; rect < plot->axisRectCount(); ++rect) {
        // The outer rectangle includes tick and axis labels, so the legend must keep clear of
        // these too and not only of the curves.
        EXPECT_FALSE(box.intersects(plot->axisRect(rect)->outerRect())) << "axis rect " << rect;
    }
    EXPECT_LE(box.bottom(), top.top());
    // A row squeezed flat would pass the position checks; it must be at least as high as one entry
    // needs.
    EXPECT_GE(box.height(), legend.item(0)->minimumOuterSizeHint().height());
    // The entries side by side, in one row.
    EXPECT_EQ(legend.item(0)->outerRect().top(), legend.item(1)->outerRect().top());
    // Together with the equal tops, this rules out entries stacked above each other or
    // overlapping.
    EXPECT_LT(legend.item(0)->outerRect().right(), legend.item(1)->outerRect().left());
    if (!GetParam().title.empty()) {
        const QList<QCPTextElement*> titles = plot->findChildren<QCPTextElement*>();
        // The title is the only text element expected in the plot, so the first one found is the
        // title, and it must end above the legend.
        ASSERT_EQ(titles.size(), 1);
        EXPECT_LE(titles.front()->outerRect().bottom(), box.top());
    }
}

// The third case adds a title, because the title and the legend then share the space above the
// plots and their order matters.
INSTANTIATE_TEST_SUITE_P(
    Placements, LegendPlacements,
    testing::Values(LegendCase{"InsideTopRight", chart::LegendPlacement::insideTopRight, "", true},
                    LegendCase{"AbovePlots", chart::LegendPlacement::abovePlots, "", false},
                    LegendCase{"AbovePlotsUnderTheTitle", chart::LegendPlacement::abovePlots,
                               "Waves", false}),
    [](const testing::TestParamInfo<LegendCase>& info) { return std::string(info.param.name); });

// On stacked value axes too low for five labels each, the labels of every
// axis keep a label's height between them.
TEST_F(RenderedChart, TickLabelsOfLowAxesDoNotOverlap) {
    window.resize(640, 160);
    // The chart is told its size separately from the window, and both must agree.
    chart.OnSize(640, 160);
    chart.setNSubsets(3);
    chart.setNPoints(2);
    for (unsigned subset = 0; subset < 3; ++subset) {
        // Values from -1000 to 1000 on about 50 pixels of height or less, as three axes share 160.
        chart.fillGraph(std::vector<double>{0, 10}, std::vector<double>{-1000.0, 1000.0}, subset);
    }
    chart.setAxises({1, 1, 1}, {1.0F, 1.0F, 1.0F});
    render();
    ASSERT_EQ(plot->axisRectCount(), 3);
    for (int rect = 0; rect < 3; ++rect) {
        QCPAxis& axis = *plot->axisRect(rect)->axis(QCPAxis::atLeft);
        // Read from the axis's own font, so the check holds whichever font the system supplies.
        const int labelHeight = QFontMetrics(axis.tickLabelFont()).height();
        const QVector<double> ticks = axis.tickVector();
        for (int tick = 1; tick < ticks.size(); ++tick) {
            // Pixels are counted downwards while values grow upwards, hence the absolute distance.
            // Two labels centred on their ticks overlap when this is less than one label height.
            EXPECT_GE(std::abs(axis.coordToPixel(ticks[tick]) - axis.coordToPixel(ticks[tick - 1])),
                      labelHeight)
                << "axis " << rect << " ticks " << ticks[tick - 1] << " and " << ticks[tick];
        }
    }
}

// A label of several lines on a low axis is cut to the axis's height, so
// that it does not run into the label of the axis below; a tall axis shows
// its label whole.
TEST_F(RenderedChart, LabelsOfLowAxesStayAlongTheirAxes) {
    const std::string label = "00001-01517\nStart n\u00b01\nChannel 1";
    // Three axes have about 50 pixels each at a height of 160, and about 300 at 900. The same
    // chart goes through both, so a label cut in the first pass must be whole again in the second.
    for (const int height : {160, 900}) {
        window.resize(640, height);
        chart.OnSize(640, height);
        // Empties the chart before the second pass, which then fills it anew at the other size.
        chart.setNSubsets(3);
        chart.setNPoints(2);
        for (unsigned subset = 0; subset < 3; ++subset) {
            chart.fillGraph(std::vector<double>{0, 10}, std::vector<double>{-1.0, 1.0}, subset);
        }
        chart.setAxises({1, 1, 1}, {1.0F, 1.0F, 1.0F});
        for (unsigned axis = 0; axis < 3; ++axis) {
            chart.setYaxis(label, 0, 0, 0, 255, axis);
        }
        render();
        ASSERT_EQ(plot->axisRectCount(), 3);
        for (int rect = 0; rect < 3; ++rect) {
            QCPAxis& axis = *plot->axisRect(rect)->axis(QCPAxis::atLeft);
            const QFontMetrics metrics(axis.labelFont());
            const int axisHeight = plot->axisRect(rect)->rect().height();
            // The label runs along the axis, so the width of its text is measured against the
            // axis's height. If the first line fits, the label must be unchanged, with all its
            // lines.
            if (metrics.horizontalAdvance("00001-01517") <= axisHeight) {
                EXPECT_EQ(axis.label(), QString::fromStdString(label)) << height << " " << rect;
                continue;
            }
            // Reached only when the first line is too wide for the axis, which may happen on the
            // low chart but not on the tall one.
            EXPECT_EQ(height, 160) << "a tall chart cut its label";
            // After the cut, each line that is left has to fit by itself, not just the first.
            for (const QString& line : axis.label().split('\n')) {
                EXPECT_LE(metrics.horizontalAdvance(line), axisHeight)
                    << "chart " << height << " axis " << rect << " line " << line.toStdString();
            }
        }
    }
}
