// Time and peak memory of the wave chart over one hour at 1 kHz: 21 subsets
// (one I curve, ten V curves and their ten SP curves) of 3.6 million points
// each on eleven stacked axes, filled and drawn offscreen at full HD. The
// counters give the process's peak resident memory (VmHWM) once the curves
// are generated and once they are drawn, in MB.

#include "chartbridge/GraphContainer.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr unsigned s_points = 3'600'000;
constexpr unsigned s_v_curves = 10;
constexpr unsigned s_subsets = 1 + 2 * s_v_curves;

// The peak resident memory of the process so far, in MB.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// An hour of a 4 s square wave and its decays with mains on top, in ms.
struct HourCurves {
    std::vector<double> x;
    std::vector<std::vector<double>> y;

    HourCurves() : x(s_points), y(s_subsets, std::vector<double>(s_points)) {
        for (unsigned i = 0; i < s_points; ++i) {
            const double t = i / 1000.0;
            x[i] = t;
            const double phase = std::fmod(t, 4.0);
            const double sign = phase < 1.0 ? 1.0 : phase < 2.0 ? 0.0 : phase < 3.0 ? -1.0 : 0.0;
            const double mains = std::sin(2 * std::numbers::pi * 50 * t);
            y[0][i] = 2.5 * sign;
            for (unsigned k = 0; k < s_v_curves; ++k) {
                y[1 + k][i] = (100.0 + 10 * k) * sign + (1.0 + k) * mains;
                y[1 + s_v_curves + k][i] = 5.0 * k + 0.001 * t;
            }
        }
    }
};

class WaveChart : public GraphContainer {
public:
    WaveChart() : GraphContainer(GraphType::twoDimensional) {}
};

// The chart in a shown window of the offscreen platform.
struct ShownChart {
    QWidget window;
    WaveChart chart;

    ShownChart() {
        window.resize(1920, 1080);
        chart.OnCreate(QRect(0, 0, 1920, 1080), &window, 1);
        window.show();
    }

    void fill(const HourCurves& curves) {
        chart.setNSubsets(s_subsets);
        std::vector<int> subsetsPerAxis{1};
        std::vector<float> proportions{0.1F};
        for (unsigned k = 0; k < s_v_curves; ++k) {
            subsetsPerAxis.push_back(2);
            proportions.push_back(0.09F);
        }
        chart.setAxises(subsetsPerAxis, proportions);
        chart.setNPoints(s_points);
        for (unsigned subset = 0; subset < s_subsets; ++subset) {
            chart.fillGraph(curves.x, curves.y[subset], subset);
        }
    }
};

const HourCurves& hourCurves() {
    static const HourCurves curves;
    return curves;
}

void countMemory(benchmark::State& state, double generated) {
    state.counters["generated_MB"] = generated;
    state.counters["peak_MB"] = peakResidentMegabytes();
}

void BM_FillAndRedraw(benchmark::State& state) {
    const HourCurves& curves = hourCurves();
    const double generated = peakResidentMegabytes();
    ShownChart shown;
    for (auto _ : state) {
        shown.fill(curves);
        shown.chart.redraw();
    }
    countMemory(state, generated);
}

void BM_Redraw(benchmark::State& state) {
    const HourCurves& curves = hourCurves();
    const double generated = peakResidentMegabytes();
    ShownChart shown;
    shown.fill(curves);
    state.counters["filled_MB"] = peakResidentMegabytes();
    for (auto _ : state) {
        shown.chart.redraw();
    }
    countMemory(state, generated);
}

// The peaks are of the whole process: run each benchmark alone
// (--benchmark_filter) to read its own. filled_MB is the peak once the chart
// holds the curves, before it has drawn them.
BENCHMARK(BM_FillAndRedraw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
