// The built-in period data of the standard injection times. Every scheme is
// written as intervals in hundredths of a second: the first boundary, then
// the width of each window; {w, n} stands for n windows of width w. The
// Programmable scheme of every built-in entry is empty.

#include <cstdint>
#include <vector>

#include "signalcore/model/InjectionPeriodData.h"

namespace {

// One entry of an interval list: `count` equal widths in a row. The constructor is implicit so
// that a bare number in a table stands for one width, while a nested pair is a run: {6, {2, 18}}
// is 6 once, then 2 eighteen times.
struct Run {
    Run(std::uint64_t width, std::uint64_t count = 1) : width(width), count(count) {}
    std::uint64_t width;
    std::uint64_t count;
};
using Intervals = std::vector<Run>;

HighPrecisionTime hundredths(std::int64_t count) { return HighPrecisionTime::s_hundredth * count; }

// Unrolls the runs into one flat list of widths. {6, {2, 18}} becomes 19 numbers with the running
// sum going from 6 to 6 + 18 * 2 = 42, so the last window closes at 0.42 s. An empty list gives a
// scheme built from no intervals.
InjectionAnalysisScheme scheme(const Intervals& intervals) {
    std::vector<std::uint64_t> counts;
    for (const Run& run : intervals)
        counts.insert(counts.end(), run.count, run.width);
    return InjectionAnalysisScheme::fromIntervals(counts, HighPrecisionTime::s_hundredth);
}

// Times in hundredths of a second.
InjectionPeriodData entry(std::int64_t injectionTime, std::int64_t vDelay, std::int64_t vEnd,
                          const Intervals& arithmetic, const Intervals& semiLogarithmic,
                          const Intervals& logarithmic, const Intervals& coleCole) {
    // The schemes are passed by position; the default-constructed fifth is the Programmable one.
    return InjectionPeriodData(hundredths(injectionTime), hundredths(vDelay), hundredths(vEnd),
                               {scheme(arithmetic), scheme(semiLogarithmic), scheme(logarithmic),
                                scheme(coleCole), InjectionAnalysisScheme()});
}

// The Cole-Cole windows of the two longest injection times.
const Intervals& longColeCole() {
    // Built once, on the first call, and shared by both tables, so the reference stays valid after
    // the return. The 21 numbers add up to 2762, within the injection times of 3200 and 6400.
    static const Intervals counts{2,   4,   8,   14,  20,  28,  38,  48,  60,  72, 88,
                                  105, 120, 140, 155, 180, 210, 250, 300, 400, 520};
    return counts;
}

}  // namespace

// The number in a builder's name is four times its injection time: 25 hundredths here for 1 s,
// 6400 for 256 s.
InjectionPeriodData InjectionPeriodData::build1s() {
    return entry(25, 13, VEnd(), {}, {}, {}, {});
}

InjectionPeriodData InjectionPeriodData::build2s() {
    return entry(50, 28, VEnd(), {6, {2, 18}}, {4, 4, 8, 16}, {16, 8, 18}, {16, 8, 18});
}

InjectionPeriodData InjectionPeriodData::build4s() {
    return entry(100, 58, VEnd(), {12, {4, 20}}, {4, {2, 8}, {4, 6}, {8, 6}}, {16, 12, 22, 42},
                 {2, 1, {2, 5}, {3, 3}, {4, 3}, {5, 3}, {6, 2}, 7, 8, 9});
}

InjectionPeriodData InjectionPeriodData::build8s() {
    return entry(200, 126, VEnd(), {24, {8, 20}}, {4, {4, 7}, {8, 7}, {16, 6}},
                 {16, 12, 22, 42, 82},
                 {2, 2, {3, 3}, {4, 2}, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20});
}

// From here up to 256 s each step doubles the arithmetic and semi-logarithmic widths and adds one
// logarithmic window, twice the last one less 2. The first two schemes end at the same point, here
// 48 + 20 * 16 = 16 + 64 + 96 + 192 = 368.
InjectionPeriodData InjectionPeriodData::build16s() {
    return entry(400, 262, VEnd(), {48, {16, 20}}, {16, {8, 8}, {16, 6}, {32, 6}},
                 {16, 12, 22, 42, 82, 162},
                 {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 32, 38, 45, 53});
}

InjectionPeriodData InjectionPeriodData::build32s() {
    return entry(800, 534, VEnd(), {96, {32, 20}}, {32, {16, 8}, {32, 6}, {64, 6}},
                 {16, 12, 22, 42, 82, 162, 322},
                 {2, 4, 6, 8, 10, 12, 15, 18, 22, 25, 28, 32, 36, 40, 45, 50, 58, 70, 85, 101, 118});
}

InjectionPeriodData InjectionPeriodData::build64s() {
    return entry(1600, 1078, VEnd(), {192, {64, 20}}, {64, {32, 8}, {64, 6}, {128, 6}},
                 {16, 12, 22, 42, 82, 162, 322, 642},
                 {2, 4, 7, 11, 15, 20, 26, 32, 38, 44, 50, 58, 66, 77, 88, 100, 115, 135, 160, 190, 250});
}

InjectionPeriodData InjectionPeriodData::build128s() {
    return entry(3200, 2166, VEnd(), {384, {128, 20}}, {128, {64, 8}, {128, 6}, {256, 6}},
                 {16, 12, 22, 42, 82, 162, 322, 642, 1282}, longColeCole());
}

InjectionPeriodData InjectionPeriodData::build256s() {
    return entry(6400, 4338, VEnd(), {768, {256, 20}}, {256, {128, 8}, {256, 6}, {512, 6}},
                 {16, 12, 22, 42, 82, 162, 322, 642, 1282, 2562}, longColeCole());
}
