#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What the IV graph draws, computed by the graph fill and read by the plot
// once the fill has finished. A curve index is the 0-based position of a
// channel among the channels of its kind that were read, in ascending id.
// The y vectors hold GraphContainer::s_nullvalue where the chart leaves a gap.
struct IVGraphData {
    std::map<std::uint64_t, int> iCurveIndex;
    std::map<std::uint64_t, int> vCurveIndex;
    // The number of V and I curves the fill produced (the sizes of
    // vCurveIndex and iCurveIndex after a complete fill).
    int nVCurves = 0;
    int nICurves = 0;
    // The largest number of window samples of any channel.
    std::uint64_t nPoints = 0;
    // Per V index: the filtered samples over the whole channel, empty while
    // the filtered display is off; not drawn.
    std::map<int, std::vector<double>> vFiltered;
    // Per V index, one value per window sample: x, PPS mark (-1 or 0), SP
    // curve and V curve.
    std::map<int, std::vector<double>> vTime;
    std::map<int, std::vector<double>> vPps;
    std::map<int, std::vector<double>> vSp;
    std::map<int, std::vector<double>> vWave;
    // Per I index, one value per window sample: x, PPS mark (1 or 0), I curve.
    std::map<int, std::vector<double>> iTime;
    std::map<int, std::vector<double>> iPps;
    std::map<int, std::vector<double>> iWave;
    // Per V index: the axis title (device name, start and channel on lines).
    std::map<int, std::string> vTitle;
    // Only for the current V and I channel: x of the start and of the stop
    // of the synchronised window.
    std::map<int, std::pair<double, double>> vWindow;
    std::map<int, std::pair<double, double>> iWindow;

    void clear() { *this = IVGraphData{}; }
};
