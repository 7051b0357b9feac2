/*
 * Draws charts offscreen through the public chart classes and saves them as PNG files. The wave
 * chart and the iso-surface are checked for little more than their exported size, leaving their
 * look to the eye. The long curve is also examined pixel by pixel around one outlying sample, with
 * the plot's own axes translating values into image positions.
 */
#include "chartbridge/GraphContainer.h"
#include "chartbridge/IsoSurface.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QImage>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>
#include <qcustomplot.h>
#include <vector>

// Pictures for the developer to look at once (kept beside the build, never
// compared pixel by pixel): a wave chart and an iso-surface.

namespace {

// Creates the folder when it is missing; an existing one is no error, so repeated runs overwrite
// their pictures.
std::filesystem::path pictureFolder() {
    const std::filesystem::path folder = CHART_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    return folder;
}

// Reads the file back from disk. A missing or unreadable file gives a null image of size 0 by 0,
// so this check fails for it too.
void expectFullHdPicture(const std::filesystem::path& path) {
    std::printf("picture: %s\n", path.c_str());
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(1920, 1080));
}

class WavePane : public GraphContainer {
public:
    WavePane() : GraphContainer(GraphType::twoDimensional) {}
};

} // namespace

TEST(ChartPictures, WaveChart) {
    offscreenApplication();
    QWidget window;
    WavePane chart;
    chart.OnCreate(QRect(0, 0, 1280, 720), &window, 1);
    // Two seconds of a 0.5 s square-wave injection sampled every 10 ms, from
    // 2024-03-15 12:00:00 UTC: the current on top, two voltage channels below.
    const double start = 1710504000.0;
    const int samples = 200;
    std::vector<double> t;
    std::vector<double> current;
    std::vector<double> v1;
    std::vector<double> v2;
    for (int i = 0; i < samples; ++i) {
        const double s = 0.01 * i;
        const double phase = std::fmod(s, 2.0);
        // One cycle lasts 2 s: positive, off, negative, off, for half a second each.
        const double sign = phase < 0.5 ? 1 : phase < 1.0 ? 0 : phase < 1.5 ? -1 : 0;
        const double sinceFront = std::fmod(s, 0.5);
        t.push_back(start + s);
        current.push_back(2.5 * sign);
        // While the current is on, the voltage follows its sign. In the off time it decays from
        // that level with a time constant of 0.08 s, keeping the sign of the pulse before: at 0.58
        // s the factor is exp(-1), about 0.37, and at 1.58 s it is about -0.37.
        const double decay =
            sign == 0 ? std::exp(-sinceFront / 0.08) * (phase < 1.0 ? 1 : -1) : sign;
        v1.push_back(120 * decay + 3 * std::sin(2 * std::numbers::pi * 50 * s));
        // Samples 120 to 134, from 1.20 s to 1.34 s, hold the null value and make the gap named in
        // the title.
        v2.push_back(i >= 120 && i < 135 ? GraphContainer::s_nullvalue : 60 * decay + 5);
    }
    chart.setNSubsets(3);
    chart.setNPoints(samples);
    chart.fillGraph(t, current, 0);
    chart.fillGraph(t, v1, 1);
    chart.fillGraph(t, v2, 2);
    // The first axis takes one subset and the second takes two, with 35 and 65 hundredths of the
    // height.
    chart.setAxises({1, 2}, {0.35F, 0.65F});
    chart.setTitle("Line 1, start 3", "I and V channels (a gap in V2 where samples are missing)");
    chart.setXaxis("time (UTC)");
    chart.setYaxis("I (A)", 180, 0, 0, 255, 0);
    chart.setYaxis("V (mV)", 0, 0, 160, 255, 1);
    const std::vector<std::array<std::uint8_t, 3>> colours = {
        {{200, 0, 0}}, {{0, 0, 200}}, {{0, 150, 0}}};
    const std::vector<std::string> labels = {"I", "V1", "V2"};
    for (unsigned subset = 0; subset < 3; ++subset) {
        chart.setColor(colours[subset][0], colours[subset][1], colours[subset][2], 255, subset);
        chart.setLabel(labels[subset], subset);
        chart.setLineType(GraphContainer::LineType::mediumSolid, subset);
        chart.setLegend(subset, true);
    }
    // Marks the start of each half-second phase on the current curve: 2.5 at 0 s, 0 at 0.5 s, -2.5
    // at 1 s and 0 at 1.5 s.
    for (unsigned front = 0; front < 4; ++front) {
        chart.setAnnotation(start + 0.5 * front, front % 2 == 0 ? 2.5 * (front == 0 ? 1 : -1) : 0,
                            GraphContainer::AnnotationType::largeDot, 0, 0, 0, 0, front);
    }
    chart.enabledDateTimeMode(true);
    chart.redraw();
    const std::filesystem::path path = pictureFolder() / "wave_chart.png";
    chart.exportFullHd(path);
    expectFullHdPicture(path);
}

// Two million points on a 1920 pixel wide chart: each pixel column stands
// for about a thousand samples, and the one sample that jumps must still be
// drawn to its full height.
TEST(ChartPictures, LongCurveKeepsItsOneSampleSpike) {
    offscreenApplication();
    QWidget window;
    window.resize(1920, 1080);
    WavePane chart;
    chart.OnCreate(QRect(0, 0, 1920, 1080), &window, 3);
    const std::size_t samples = 2'000'000;
    const std::size_t spike = 1'234'567;
    std::vector<double> t(samples);
    std::vector<double> v(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        // One sample per millisecond, so index 1234567 lies at t = 1234.567 s. The sine stays
        // within -1 and 1 and takes about 62832 samples per period, which leaves the spike as the
        // one value above 1.
        t[i] = 0.001 * static_cast<double>(i);
        v[i] = std::sin(0.0001 * static_cast<double>(i));
    }
    v[spike] = 50;
    chart.setNSubsets(1);
    chart.setNPoints(static_cast<unsigned>(samples));
    chart.fillGraph(t, v, 0);
    chart.setColor(0, 0, 200, 255, 0);
    chart.setTitle("2 000 000 samples", "one sample at 50 mV, t = 1234.567 s");
    chart.setXaxis("t (s)");
    chart.redraw();
    // The plot is looked up by object name, which matches the id 3 given to OnCreate.
    auto* plot = window.findChild<QCustomPlot*>("3");
    ASSERT_NE(plot, nullptr);
    // Rendered at the plot's own size, so the positions from coordToPixel below can be used
    // directly as image positions. A scaled export would not match them.
    const QImage image = plot->toPixmap().toImage();
    const std::filesystem::path path = pictureFolder() / "long_curve_spike.png";
    image.save(QString::fromStdString(path.string()));
    std::printf("picture: %s\n", path.c_str());
    QCPAxisRect* axes = plot->axisRect(0);
    const int column = static_cast<int>(axes->axis(QCPAxis::atBottom)->coordToPixel(t[spike]));
    // Just below the peak of 50, so the row still crosses the spike's line.
    const int top = static_cast<int>(axes->axis(QCPAxis::atLeft)->coordToPixel(49));
    // The row of value 2 lies above the whole sine, whose largest value is 1. Rows count
    // downwards, so it is a larger number than top.
    const int flat = static_cast<int>(axes->axis(QCPAxis::atLeft)->coordToPixel(2));
    // Accepts the blue of the curve even when smoothing has lightened it a little. White and grey
    // pixels fail, since their three components are equal.
    const auto isCurve = [&](int x, int y) {
        const QColor pixel = image.pixelColor(x, y);
        return pixel.blue() > 120 && pixel.red() < 120 && pixel.green() < 120;
    };
    const auto drawnBetween = [&](int x, int from, int to) {
        for (int y = from; y <= to; ++y) {
            if (isCurve(x, y)) {
                return true;
            }
        }
        return false;
    };
    bool spikeDrawn = false;
    // One column to either side allows for the position being cut to a whole number and for the
    // way the line is smoothed.
    for (int x = column - 1; x <= column + 1; ++x) {
        spikeDrawn = spikeDrawn || drawnBetween(x, top - 3, top + 3);
    }
    EXPECT_TRUE(spikeDrawn) << "column " << column << ", row " << top;
    // Away from the spike the curve stays low.
    EXPECT_FALSE(drawnBetween(column - 40, top - 3, flat - 10));
    EXPECT_FALSE(drawnBetween(column + 40, top - 3, flat - 10));
}

TEST(ChartPictures, IsoSurface) {
    offscreenApplication();
    QWidget window;
    IsoSurface surface;
    surface.OnCreate(QRect(0, 0, 1280, 720), &window, 2);
    // A pseudo-section: 8 levels under electrodes every 5 m, narrower with
    // depth, over a chargeable body centred at x = 55 m, 9 m deep.
    std::vector<IsoSurface::Coords> points;
    int index = 0;
    for (int level = 1; level <= 8; ++level) {
        const double depth = 1.5 * level;
        // Level 1 has 20 points from 2.5 m to 97.5 m; level 8 has 13, from 20 m to 80 m.
        for (double x = 2.5 * level; x <= 100 - 2.5 * level; x += 5) {
            // Zero at the centre of the body, so the Gaussian term there is the full 40. Level 6
            // has a point exactly there, with 5 + 40 + 0.05 × 55 = 47.75. The divisors make the
            // body wider than it is deep.
            const double r2 = (x - 55) * (x - 55) / 300 + (depth - 9) * (depth - 9) / 20;
            points.emplace_back(x, depth, 5 + 40 * std::exp(-r2) + 0.05 * x, index++);
        }
    }
    std::vector<IsoSurface::Coords> outline;
    for (double x = 0; x <= 100; x += 10) {
        outline.emplace_back(x, 0.8 + 0.6 * std::sin(x / 15), 0);
    }
    double minimum = 0;
    double maximum = 0;
    IsoSurface::Legend legend;
    surface.updateGraph(points, outline, true, CommonKit::gradiant::EGradiant::Rainbow, minimum,
                        maximum, legend);
    surface.setTitle("Chargeability section", "M (mV/V), even levels of the rainbow table");
    surface.setXaxis("x (m)");
    surface.setZaxis("M (mV/V)");
    surface.redraw();
    // Both started at 0, so this holds only if updateGraph wrote a real range into them.
    EXPECT_LT(minimum, maximum);
    const std::filesystem::path path = pictureFolder() / "iso_surface.png";
    surface.exportFullHd(path);
    expectFullHdPicture(path);
}
