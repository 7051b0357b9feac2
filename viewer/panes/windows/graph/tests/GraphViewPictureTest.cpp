#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/graph/IVGraphData.h"
#include "viewer/panes/windows/graph/GraphView.h"
#include "viewer/panes/windows/graph/WavePlot.h"

#include <QImage>
#include <QPixmap>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <string>
#include <vector>

namespace {

constexpr double s_null = GraphContainer::s_nullvalue;

struct Rgb {
    int red;
    int green;
    int blue;
};

// Whether the pixel is the colour drawn over the white background, at a
// coverage of at least 40 % (lines are antialiased): the coverage that
// explains the pixel best leaves little unexplained.
bool drawnIn(const QColor& pixel, const Rgb& wanted) {
    const double ink[] = {255.0 - wanted.red, 255.0 - wanted.green, 255.0 - wanted.blue};
    const double seen[] = {255.0 - pixel.red(), 255.0 - pixel.green(), 255.0 - pixel.blue()};
    double product = 0;
    double norm = 0;
    for (int channel = 0; channel < 3; ++channel) {
        product += ink[channel] * seen[channel];
        norm += ink[channel] * ink[channel];
    }
    const double coverage = norm > 0 ? product / norm : 0;
    double unexplained = 0;
    for (int channel = 0; channel < 3; ++channel) {
        unexplained += std::abs(seen[channel] - coverage * ink[channel]);
    }
    return coverage >= 0.4 && unexplained <= 40;
}

class GraphViewPicture : public testing::Test {
protected:
    GraphViewPicture() {
        offscreenApplication();
        context.frame.showPPS = true;
        context.frame.showSP = true;
    }

    QCustomPlot& plot() const { return *view->findChild<QCustomPlot*>(); }
    // The picture as the chart draws itself, saved beside the build.
    QImage render(const std::string& name) {
        view->redraw();
        const QImage image = plot().toPixmap().toImage();
        const std::filesystem::path folder = GRAPHVIEW_PICTURES_DIR;
        std::filesystem::create_directories(folder);
        image.save(QString::fromStdString((folder / name).string()));
        return image;
    }
    QPoint pixelOf(unsigned axis, double x, double y) const {
        QCPAxisRect* rect = plot().axisRects().at(static_cast<int>(axis));
        return QPoint(static_cast<int>(std::lround(rect->axis(QCPAxis::atBottom)->coordToPixel(x))),
                      static_cast<int>(std::lround(rect->axis(QCPAxis::atLeft)->coordToPixel(y))));
    }
    // Whether a pixel within two of the point shows the colour.
    bool shows(const QImage& image, const QPoint& at, const Rgb& wanted) const {
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                if (drawnIn(image.pixelColor(at + QPoint(dx, dy)), wanted)) {
                    return true;
                }
            }
        }
        return false;
    }

    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    std::unique_ptr<GraphView> view;
};

// One I and two V channels over 100 s: flat curves at known levels, PPS
// pulses, a gap in the second V channel from 40 to 59 s.
IVGraphData fixture() {
    IVGraphData data;
    data.nVCurves = 2;
    data.nICurves = 1;
    data.nPoints = 100;
    std::vector<double> x(100);
    for (int i = 0; i < 100; ++i) {
        x[i] = i;
    }
    for (int k = 0; k < 2; ++k) {
        data.vTime[k] = x;
        data.vWave[k] = std::vector<double>(100, 100.0);
        data.vSp[k] = std::vector<double>(100, -100.0);
        data.vPps[k] = std::vector<double>(100, 0.0);
        data.vTitle[k] = "V " + std::to_string(k + 1);
    }
    for (int i = 40; i < 60; ++i) {
        data.vWave[1][i] = s_null;
        data.vSp[1][i] = s_null;
    }
    for (int i = 60; i < 63; ++i) {
        data.vPps[1][i] = -1;
    }
    data.iTime[0] = x;
    data.iWave[0] = std::vector<double>(100, 50.0);
    data.iPps[0] = std::vector<double>(100, 0.0);
    for (int i = 10; i < 13; ++i) {
        data.iPps[0][i] = 1;
    }
    data.vWindow[0] = {20, 80};
    return data;
}

} // namespace

TEST_F(GraphViewPicture, CurvesMarkersAndSegmentsInTheirColoursAndAxes) {
    view = std::make_unique<GraphView>(*document, context.frame);
    plotGraphData(*view, fixture());
    view->drawSplits({}, {{30, false}, {35, true}}, {1});
    const QImage image = render("wave-chart-1i-2v.png");

    const Rgb vWave{128, 0, 0}, iWave{0, 0, 128}, sp{0, 192, 0}, iPps{0, 128, 0}, vPps{0, 64, 0};
    const Rgb start{255, 144, 0}, end{255, 0, 220}, removed{255, 155, 138};
    // Axes: 0 PPS, 1 I, 2 first V, 3 second V.
    EXPECT_TRUE(shows(image, pixelOf(1, 30, 50), iWave));
    EXPECT_TRUE(shows(image, pixelOf(2, 30, 100), vWave));
    EXPECT_TRUE(shows(image, pixelOf(2, 30, -100), sp));
    EXPECT_TRUE(shows(image, pixelOf(3, 10, 100), vWave));
    EXPECT_TRUE(shows(image, pixelOf(0, 11, 1), iPps));
    EXPECT_TRUE(shows(image, pixelOf(0, 61, -1), vPps));
    // No line across the gap of the second V channel.
    EXPECT_FALSE(shows(image, pixelOf(3, 50, 100), vWave));
    // The window of the first V channel, its marker lines full height.
    EXPECT_TRUE(shows(image, pixelOf(2, 20, 0), start));
    EXPECT_TRUE(shows(image, pixelOf(2, 80, 0), end));
    EXPECT_TRUE(shows(image, pixelOf(2, 20, 90), start));
    // The segment removed from 30 s to 35 s on the second V axis only.
    EXPECT_TRUE(shows(image, pixelOf(3, 32.5, 0), removed));
    EXPECT_FALSE(shows(image, pixelOf(2, 32.5, 0), removed));
}

// A long record is drawn as the extremes of each pixel column: one sample
// far above the others still shows.
TEST_F(GraphViewPicture, SingleSpikeInTwoMillionPointsShows) {
    context.frame.showPPS = false;
    context.frame.showSP = false;
    view = std::make_unique<GraphView>(*document, context.frame);
    view->OnSize(800, 400);
    constexpr int points = 2'000'000;
    constexpr int spike = 1'234'567;
    IVGraphData data;
    data.nVCurves = 1;
    data.nPoints = points;
    data.vTime[0].resize(points);
    data.vWave[0].assign(points, 0.0);
    for (int i = 0; i < points; ++i) {
        data.vTime[0][i] = i * 0.001;
    }
    data.vWave[0][spike] = 1000;
    plotGraphData(*view, data);
    const QImage image = render("spike-2m-points.png");
    const Rgb vWave{128, 0, 0};
    EXPECT_TRUE(shows(image, pixelOf(0, spike * 0.001, 950), vWave));
    EXPECT_TRUE(shows(image, pixelOf(0, spike * 0.001, 500), vWave));
}

namespace {

// The chart's size in the project window at the first-run size of the main
// window, 1280x820, and maximised on a larger screen.
struct ChartSize {
    const char* name;
    int width;
    int height;
};

class WaveChartLegend : public GraphViewPicture, public testing::WithParamInterface<ChartSize> {};

// The fixture's first V channel alone with the I channel, as a project
// starts with one V recording.
IVGraphData oneIAndOneV() {
    IVGraphData data = fixture();
    data.nVCurves = 1;
    for (auto* curves : {&data.vTime, &data.vWave, &data.vSp, &data.vPps}) {
        curves->erase(1);
    }
    data.vTitle.erase(1);
    return data;
}

} // namespace

// Whatever the size of the chart, its legend leaves the plot areas to the
// curves: the last points of the waves, at the right end, show.
TEST_P(WaveChartLegend, LeavesTheCurvesToTheirLastPoints) {
    const ChartSize& size = GetParam();
    view = std::make_unique<GraphView>(*document, context.frame);
    view->OnSize(size.width, size.height);
    plotGraphData(*view, oneIAndOneV());
    const QImage image = render(std::string("wave-chart-legend-") + size.name + ".png");

    const QList<QCPLegend*> legends = plot().findChildren<QCPLegend*>();
    ASSERT_EQ(legends.size(), 1);
    const QRect legend = legends.front()->outerRect();
    // Tall enough for its entries' texts.
    ASSERT_GT(legends.front()->itemCount(), 0);
    EXPECT_GE(legend.height(), legends.front()->item(0)->minimumOuterSizeHint().height());
    for (int axis = 0; axis < plot().axisRectCount(); ++axis) {
        EXPECT_FALSE(legend.intersects(plot().axisRect(axis)->rect()))
            << "the legend covers the plot area of axis " << axis;
    }
    const Rgb vWave{128, 0, 0}, iWave{0, 0, 128}, iPps{0, 128, 0}, vPps{0, 64, 0};
    const double last = 99;
    EXPECT_TRUE(shows(image, pixelOf(0, last, 0), iPps) || shows(image, pixelOf(0, last, 0), vPps));
    EXPECT_TRUE(shows(image, pixelOf(1, last, 50), iWave));
    EXPECT_TRUE(shows(image, pixelOf(2, last, 100), vWave));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WaveChartLegend,
                         testing::Values(ChartSize{"FirstRun", 870, 190},
                                         ChartSize{"Maximised", 1500, 450}),
                         [](const testing::TestParamInfo<ChartSize>& info) {
                             return std::string(info.param.name);
                         });
