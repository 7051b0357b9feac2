#include "testsupport/recordings/Recorder.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace recordings;

const HighPrecisionTime s_second0(1'700'000'000, 0); // a whole second

struct PpsCase {
    std::string name;
    HighPrecisionTime start; // own clock
    HighPrecisionTime sampleTime;
    std::uint64_t count;
    HighPrecisionTime clockOffset;
    bool pps;
    std::optional<HighPrecisionTime> lostFrom;
    std::vector<std::size_t> marked;
};

// Failures name the case.
void PrintTo(const PpsCase& c, std::ostream* os) {
    *os << c.name;
}

HighPrecisionTime ns(std::int64_t nanoseconds) {
    return HighPrecisionTime::fromNanoseconds(nanoseconds);
}

// Marked samples worked out by hand from the distance of each whole second
// to the sample stamps.
const std::vector<PpsCase> s_cases{
    {"OnTheSecond", s_second0, ns(10'000'000), 350, {}, true, {}, {0, 100, 200, 300}},
    // The next second is 0.5963 s = 59.63 samples away: the nearest is 60.
    {"MidSecond", s_second0 + ns(403'700'000), ns(10'000'000), 350, {}, true, {}, {60, 160, 260}},
    // The clock error moves the signal, not the marks of the recorder's own seconds.
    {"ClockOffsetKeepsOwnSeconds",
     s_second0 + ns(403'700'000),
     ns(10'000'000),
     350,
     ns(1'370'000'000),
     true,
     {},
     {60, 160, 260}},
    // 0.005 s is half a sample: the later sample takes it.
    {"HalfwayGoesLater",
     s_second0 + ns(995'000'000),
     ns(10'000'000),
     250,
     {},
     true,
     {},
     {1, 101, 201}},
    // The next second 0.4 sample after the start marks sample 0.
    {"FourKilohertz",
     s_second0 + ns(999'900'000),
     ns(250'000),
     8'001,
     {},
     true,
     {},
     {0, 4000, 8000}},
    // A second 0.4 sample before the start is still nearest to sample 0.
    {"SecondJustBeforeTheStart",
     s_second0 + ns(100'000),
     ns(250'000),
     4'001,
     {},
     true,
     {},
     {0, 4000}},
    {"LostFromTwoSeconds",
     s_second0,
     ns(10'000'000),
     450,
     {},
     true,
     s_second0 + ns(2'000'000'000),
     {0, 100}},
    {"NoPps", s_second0, ns(10'000'000), 350, {}, false, {}, {}},
};

class PpsTest : public testing::TestWithParam<PpsCase> {};

TEST_P(PpsTest, MarksTheSampleNearestEachWholeSecondOfTheOwnClock) {
    const PpsCase& c = GetParam();
    Recorder recorder;
    recorder.start = c.start;
    recorder.sampleTime = c.sampleTime;
    recorder.sampleCount = c.count;
    recorder.clockOffset = c.clockOffset;
    recorder.pps = c.pps;
    recorder.ppsLostFrom = c.lostFrom;
    const std::vector<bool> marks = ppsMarks(recorder);
    ASSERT_EQ(marks.size(), c.count);
    std::vector<std::size_t> marked;
    for (std::size_t n = 0; n < marks.size(); ++n)
        if (marks[n])
            marked.push_back(n);
    EXPECT_EQ(marked, c.marked);
}

INSTANTIATE_TEST_SUITE_P(Cases, PpsTest, testing::ValuesIn(s_cases),
                         [](const auto& info) { return info.param.name; });

} // namespace
