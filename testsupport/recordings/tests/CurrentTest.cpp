/*
 * Holds recordCurrent to sample values worked out by hand, and frontPositions to the matching
 * switch positions. A table of edge cases varies the wave, the sample time, the recorder's start
 * and its clock offset; a second test covers two sequences with a gap, and the last one the inputs
 * that must throw. The recordings are made without disturbances, so a sample is the pure mean of
 * the current over its interval.
 */
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/Recordings.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace recordings;

const HighPrecisionTime s_origin(1'700'000'000, 0);
constexpr double s_i0 = 1000.0;

struct ExpectedSample {
    std::size_t index;
    // A mean over the sample: with the switch at 6000.04, sample 6000 spends 0.04 at +1 and 0.96
    // at −1, which gives −0.92.
    double level; // in units of I0
};

struct EdgeCase {
    std::string name;
    Waveform waveform;
    double period;
    double sequenceStart;
    HighPrecisionTime recorderStart; // own clock, after the origin
    HighPrecisionTime sampleTime;
    HighPrecisionTime clockOffset;
    // (sequenceStart + clockOffset − recorderStart) / sampleTime: a clock ahead moves the front
    // later in the recording, a late start moves it earlier. LateStartClockBehind gives (1.0025 −
    // 0.25 − 0.7) / 0.01 = 5.25.
    double firstFront; // sample position of the first switch-on
    std::vector<ExpectedSample> samples;
};

// Failures name the case.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

// The one-argument constructor takes seconds, hence the division: ms(0.25) is 0.00025 s, a rate of
// 4 kHz.
HighPrecisionTime ms(double milliseconds) {
    return HighPrecisionTime(milliseconds / 1000.0);
}

// Positions worked out by hand: the edge at position n + f leaves sample n
// a fraction f at the old level and 1 − f at the new one.
const std::vector<EdgeCase> s_edges{
    {"Factor4AtTenMilliseconds",
     Waveform::Factor4,
     8.0,
     1.003,
     {},
     ms(10),
     {},
     100.3,
     {{99, 0.0},
      {100, 0.7},
      {101, 1.0},
      {299, 1.0},
      {300, 0.3},
      {301, 0.0},
      {499, 0.0},
      {500, -0.7},
      {501, -1.0},
      {699, -1.0},
      {700, -0.3},
      {701, 0.0}}},
    {"ClockHalfASecondAhead",
     Waveform::Factor4,
     8.0,
     1.003,
     {},
     ms(10),
     ms(500),
     150.3,
     {{149, 0.0}, {150, 0.7}, {151, 1.0}, {350, 0.3}}},
    {"LateStartClockBehind",
     Waveform::Factor4,
     8.0,
     1.0025,
     ms(700),
     ms(10),
     ms(-250),
     5.25,
     {{4, 0.0}, {5, 0.75}, {6, 1.0}}},
    {"Factor2AtFourKilohertz",
     Waveform::Factor2,
     2.0,
     0.50001,
     {},
     ms(0.25),
     {},
     2000.04,
     {{1999, 0.0},
      {2000, 0.96},
      {2001, 1.0},
      {5999, 1.0},
      {6000, -0.92},
      {6001, -1.0},
      {9999, -1.0},
      {10000, 0.92},
      {10001, 1.0}}},
};

class CurrentEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(CurrentEdgeTest, EdgeSamplesHoldTheFractionOfTheirIntervalThatIsOn) {
    const EdgeCase& c = GetParam();
    Injection injection;
    injection.origin = s_origin;
    injection.waveform = c.waveform;
    injection.period = c.period;
    injection.current = s_i0;
    injection.sequences = {{c.sequenceStart, 3}};
    Recorder recorder;
    recorder.start = s_origin + c.recorderStart;
    recorder.sampleTime = c.sampleTime;
    // Must exceed the highest index in the table, 10001, as the samples are indexed directly.
    recorder.sampleCount = 12'000;
    recorder.clockOffset = c.clockOffset;
    const Trace trace = recordCurrent(injection, recorder, {});
    for (const ExpectedSample& expected : c.samples) {
        SCOPED_TRACE("sample " + std::to_string(expected.index));
        EXPECT_NEAR(trace.samples[expected.index], expected.level * s_i0, 1e-9 * s_i0);
    }
    EXPECT_NEAR(frontPositions(injection, recorder).front(), c.firstFront, 1e-9);
}

// The name becomes the test's suffix, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Edges, CurrentEdgeTest, testing::ValuesIn(s_edges),
                         [](const auto& info) { return info.param.name; });

TEST(CurrentTest, SequencesAreSeparatedBySilence) {
    Injection injection;
    injection.origin = s_origin;
    injection.waveform = Waveform::Factor2;
    injection.period = 2.0;
    injection.current = s_i0;
    injection.sequences = {{0.5, 2}, {10.25, 1}};
    Recorder recorder;
    recorder.start = s_origin;
    recorder.sampleCount = 1500;
    const Trace trace = recordCurrent(injection, recorder, {});
    // The first sequence ends at 4.5 s on −I0, the second runs 10.25 to 12.25 s.
    const std::vector<ExpectedSample> expected{
        {49, 0.0},   {50, 1.0},   {449, -1.0},  {450, 0.0},   {700, 0.0},  {1024, 0.0},
        {1025, 1.0}, {1124, 1.0}, {1125, -1.0}, {1224, -1.0}, {1225, 0.0}, {1400, 0.0}};
    for (const ExpectedSample& sample : expected) {
        SCOPED_TRACE("sample " + std::to_string(sample.index));
        EXPECT_NEAR(trace.samples[sample.index], sample.level * s_i0, 1e-9 * s_i0);
    }
    const std::vector<double> fronts = frontPositions(injection, recorder);
    // frontPositions leaves out the return to zero that ends a sequence: samples 450 and 1225 drop
    // to 0 above, yet neither position is expected here.
    const std::vector<double> expectedFronts{50, 150, 250, 350, 1025, 1125};
    ASSERT_EQ(fronts.size(), expectedFronts.size());
    for (std::size_t k = 0; k < fronts.size(); ++k)
        EXPECT_NEAR(fronts[k], expectedFronts[k], 1e-9) << "front " << k;
}

TEST(CurrentTest, RefusesOverlappingSequencesEmptyPeriodsAndEmptySamples) {
    Injection injection;
    injection.period = 2.0;
    // Three periods of 2 s run to 6 s, past the second start at 5 s.
    injection.sequences = {{0.0, 3}, {5.0, 1}};
    EXPECT_THROW(currentSteps(injection), std::invalid_argument);
    // A single sequence cannot overlap, so the zero period is the one cause left for the
    // exception.
    injection.sequences = {{0.0, 1}};
    injection.period = 0.0;
    EXPECT_THROW(currentSteps(injection), std::invalid_argument);
    // Valid again, so that the zero sample time is what recordCurrent must refuse.
    injection.period = 2.0;
    Recorder recorder;
    recorder.sampleCount = 10;
    recorder.sampleTime = HighPrecisionTime();
    EXPECT_THROW(recordCurrent(injection, recorder, {}), std::invalid_argument);
}

} // namespace
