/*
 * Simulates the current and voltage recordings of one switched injection, builds synchronized
 * starts from them and checks the outcome against values known from the simulation. Most tests get
 * their input from makeStart, which turns an injection and two recorders into channels plus the
 * expected switch positions; a start is then constructed from these and its stacks, clock state,
 * amplitudes and computed resistances are compared. Error cases run a stored construction and
 * compare the class and beginning of the message. The last suites feed small hand-made arrays to
 * the finishing steps and measure the heap a start keeps. Tests change only recordings they built
 * themselves, while the constant injection s_4 is shared.
 */
#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"
#include "signalcore/filters/smoothing/MeanSmoothingFilter.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/StartConstructionSteps.h"
#include "signalcore/processing/tests/SyncTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/HeapInUse.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace synctest;
using fakes::dipole;
using fakes::FakeChannel;
using recordings::Waveform;

// Voltage per unit of current. The two values differ, so results taken from the wrong channel miss
// the expected amplitude and resistance by far more than the tolerances.
constexpr double s_r3 = 2.0; // channel 3
constexpr double s_r7 = 5.0; // channel 7

// 20 half periods of 8 s.
Injection injection(double firstSwitch = 5.1234, Waveform waveform = Waveform::Factor4) {
    // Switches follow each other by half a period, so switch k lies at firstSwitch + 4 k seconds.
    // The default 5.1234 s falls between samples at both 10 ms and 2.5 ms, which leaves a sample
    // in transition for the front detector.
    return synctest::injection(8.0, 20, firstSwitch, waveform);
}

// Recording length that runs one full period past the end of the injection, so that the last front
// still has samples on both sides.
double spanOf(const Injection& i) {
    return endOf(i) + i.period;
}

// Stack boundaries on every switch-on and, for a factor-4 injection, at the
// end of its last half period (see the front search tests).
std::size_t boundariesOf(const Injection& i) {
    // Only the number of positions is used. It depends on the injection and not on when or how
    // fast a recorder samples, which is why a default Recorder is enough here.
    return generated::boundaryPositions(i, Recorder()).size();
}

// Channels 3 and 7 of one V recorder and the I channel of another.
struct Start {
    // The sides keep the status, the samples and the true switch positions for the expectations;
    // channels and current are what a constructor receives. The current stays a FakeChannel
    // pointer so that a test can replace its samples.
    Side i;
    Side v;
    IV_SynchronizedStart::VChannels channels;
    std::shared_ptr<FakeChannel> current;
};

Start makeStart(const Injection& injection, const Recorder& iRecorder, const Recorder& vRecorder,
                bool oneRecorder = false) {
    Start s{currentSide(injection, iRecorder, oneRecorder ? 10 : 20),
            voltageSide(injection, vRecorder, s_r3, 10),
            {},
            nullptr};
    // The side s.v carries the samples of channel 3 only; those of channel 7 are made here and
    // moved into the channel. Both V channels share s.v.status, so a change to that status after
    // makeStart reaches both of them.
    std::vector<double> v7 = voltage(injection, vRecorder, s_r7);
    s.channels[3] = std::make_shared<FakeChannel>(s.v.status, 3, dipole(0.0, 10.0), s.v.data);
    s.channels[7] = std::make_shared<FakeChannel>(s.v.status, 7, dipole(10.0, 20.0), std::move(v7));
    s.current = std::make_shared<FakeChannel>(s.i.status, 1, dipole(0.0, 1.0), s.i.data, false);
    return s;
}

// One scenario with its expected outcome. The fields useIWave and oneRecorder are input, whereas
// noisy and ppsOffset are what the start must report; noisy also selects how expectStacks derives
// the V positions.
struct ConstructionCase {
    const char* name;
    Injection injection;
    Recorder i;
    Recorder v;
    bool oneRecorder = false;
    bool useIWave = false;
    bool noisy = false;
    int ppsOffset = 0;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the bytes of the struct.
void PrintTo(const ConstructionCase& c, std::ostream* out) {
    *out << c.name;
}

class Construction : public ::testing::TestWithParam<ConstructionCase> {};

// Where the start's stacks must lie: on the switches in each recorder's
// samples; a noisy start places V by the clocks' times.
void expectStacks(const IV_SynchronizedStart& start, const ConstructionCase& c, const Side& i,
                  const Side& v) {
    // The assertions on the sizes come before the loop because it indexes both lists with the same
    // k, and because element 0 is read after it. A failed ASSERT leaves only this function, not
    // the calling test.
    const auto& iStacks = start.getIStackSamples();
    const auto& vStacks = start.getVStackSamples();
    ASSERT_EQ(iStacks.size(), boundariesOf(c.injection));
    ASSERT_EQ(vStacks.size(), iStacks.size());
    const double vDt = c.v.sampleTime.toSeconds();
    const double clockShift = c.noisy ? (c.v.clockOffset - c.i.clockOffset).toSeconds() / vDt : 0.0;
    const double vTolerance = c.noisy ? 2.0 * c.i.sampleTime.toSeconds() / vDt + 1.0 : 2.0;
    for (std::size_t k = 0; k < iStacks.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(iStacks[k]), i.switchIndex(k), 2.0) << k;
        EXPECT_NEAR(static_cast<double>(vStacks[k]), v.switchIndex(k) - clockShift, vTolerance)
            << k;
    }
    // The samples are boundaries between stacks, so n of them enclose n - 1 stacks.
    EXPECT_EQ(start.getNStack(), vStacks.size() - 1);
    // Times are whole multiples of the sample time, so the comparison is exact. It ties the
    // reported start to the first boundary and not to the first sample of the recording.
    EXPECT_EQ(start.getVStartTime(),
              v.status->startTime + v.status->sampleTime * static_cast<std::int64_t>(vStacks[0]));
    EXPECT_EQ(start.getIStartTime(),
              i.status->startTime + i.status->sampleTime * static_cast<std::int64_t>(iStacks[0]));
}

TEST_P(Construction, FindsStacksInjectionAndClockState) {
    const ConstructionCase& c = GetParam();
    const Start s = makeStart(c.injection, c.i, c.v, c.oneRecorder);
    SyncOptions options;
    options.useIWave = c.useIWave;
    // The result is dropped on purpose: lines collected up to here must not count for the
    // construction that follows. The second call has to come right after the constructor.
    debugLines();
    // The last argument is true here, in contrast to the other constructions, because this test
    // looks for a line in the debug output.
    const IV_SynchronizedStart start(s.channels, s.current, options, true);
    const std::vector<std::string> lines = debugLines();
    const bool wroteIWave =
        std::find(lines.begin(), lines.end(), "synchronizing using I Wave") != lines.end();

    EXPECT_TRUE(start.hasIData());
    EXPECT_EQ(start.isNoisy(), c.noisy);
    EXPECT_EQ(wroteIWave, c.noisy);
    EXPECT_EQ(start.ppsOffset(), c.ppsOffset);
    EXPECT_FALSE(start.hasLostPPS());
    EXPECT_EQ(start.getPeriod().getPeriod(), HighPrecisionTime::s_second * 8);
    // The waveform decides the injection type: a factor-4 signal has off-times in which IP can be
    // measured, a factor-2 signal has none.
    EXPECT_EQ(start.getPeriod().getInjectionType(), c.injection.waveform == Waveform::Factor4
                                                        ? InjectionType::RhoAndIP
                                                        : InjectionType::RhoOnly);
    expectStacks(start, c, s.i, s.v);

    // Half the peak-to-peak value over pairs of stacks: the full levels.
    EXPECT_NEAR(start.getCoarseIn(), c.injection.current, 1e-9 * c.injection.current);
    EXPECT_NEAR(start.getCoarseVp(3), s_r3 * c.injection.current, 1e-3 * s_r3 * 1000.0);
    EXPECT_NEAR(start.getCoarseVp(7), s_r7 * c.injection.current, 1e-3 * s_r7 * 1000.0);
    EXPECT_EQ(start.getVOverloadSamples(3), 0u);
    // A real signal of n samples has n / 2 + 1 independent frequency bins, for example 501 for n =
    // 1000. The sizes therefore show that the transforms cover the window from start to stop
    // sample.
    EXPECT_EQ(start.getVFFT(7).size(), (start.getVStopSample() - start.getVStartSample()) / 2 + 1);
    EXPECT_EQ(start.getIFFT().size(), (start.getIStopSample() - start.getIStartSample()) / 2 + 1);
}

// R = Vp / I over the window from the V delay (1.26 s) to 80 ms before the
// end of the 2 s on-time. There the model's decay leaves at most
// m exp(-(1.26 s - 2 samples) / tau) = 0.05 exp(-6.2) < 1e-4 of R; the bound
// 1e-3 R leaves room for the drift extraction on drift-free data.
TEST_P(Construction, ProcessedStacksGiveTheResistance) {
    const ConstructionCase& c = GetParam();
    // With the V clock off, the stacks of a noisy start are displaced against the current, and the
    // ratio of the two no longer gives R. Noisy cases with equal clock offsets still run, and so
    // does the case whose one-second offset was recognised.
    if (c.noisy && c.v.clockOffset != c.i.clockOffset)
        GTEST_SKIP() << "V placed on a clock that is off";
    const Start s = makeStart(c.injection, c.i, c.v, c.oneRecorder);
    SyncOptions options;
    options.useIWave = c.useIWave;
    const IV_SynchronizedStart start(s.channels, s.current, options, false);
    const auto results = start.processSquare(ProcessSquareOptions(), {});
    // The lookup with at() throws when a channel is absent from the results, so a missing channel
    // fails the test instead of being passed over.
    for (const auto& [channel, r] : {std::pair{3u, s_r3}, std::pair{7u, s_r7}}) {
        const ComputedInjectionResult& result = results.at(channel);
        // Both results are cast to their common base so that one initializer list can hold them
        // and one check serves both polarities.
        for (const BareIPResult* polarity :
             {static_cast<const BareIPResult*>(&result.getPosResult()),
              static_cast<const BareIPResult*>(&result.getNegResult())}) {
            // Voltage and current change sign together between the polarities, so the quotient has
            // to come out as plus r for both.
            const double resistance =
                polarity->getPolarizationVoltage() / polarity->getInjectedCurrent();
            EXPECT_NEAR(resistance, r, 1e-3 * r) << channel;
        }
    }
}

// The standard factor-4 injection with its first switch at 5.1234 s. It is constant, and tests
// build their own recordings from it.
const Injection s_4 = injection();

INSTANTIATE_TEST_SUITE_P(
    Scenarios, Construction,
    ::testing::Values(
        // Default options: no window set, the whole recordings are used.
        ConstructionCase{"DefaultOptions", s_4, recorder(0.0, spanOf(s_4)),
                         recorder(0.7, spanOf(s_4))},
        ConstructionCase{"FactorTwo", injection(5.1234, Waveform::Factor2), recorder(0.0, 90.0),
                         recorder(0.7, 90.0)},
        ConstructionCase{"VClockOneSecondLate", s_4, recorder(0.0, spanOf(s_4)),
                         recorder(0.5, spanOf(s_4), 0.01, 1.0), false, false, false, 1},
        ConstructionCase{"VFasterThanI", s_4, recorder(0.0, spanOf(s_4), 0.01),
                         recorder(0.3, spanOf(s_4), 0.0025)},
        ConstructionCase{"IFasterThanV", s_4, recorder(0.0, spanOf(s_4), 0.0025),
                         recorder(0.3, spanOf(s_4), 0.01)},
        ConstructionCase{"LongSilenceFirst", injection(12.8234), recorder(0.0, 110.0),
                         recorder(0.0, 110.0)},
        ConstructionCase{"OneRecorder", s_4, recorder(0.0, spanOf(s_4)), recorder(0.0, spanOf(s_4)),
                         true, false, true, 0},
        ConstructionCase{"IWaveVFasterThanI", s_4, recorder(0.0, spanOf(s_4), 0.01),
                         recorder(0.3, spanOf(s_4), 0.0025), false, true, true, 0},
        // The pairing refuses a 2 s offset at 8 s; the I wave still places
        // the V fronts, by the V clock.
        ConstructionCase{"AmbiguousOffsetUsesIWave", s_4, recorder(0.0, spanOf(s_4)),
                         recorder(0.0, spanOf(s_4), 0.01, 2.0), false, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConstructionWindow, OnlyTheStacksInsideASetWindow) {
    const Start s = makeStart(s_4, recorder(0.0, spanOf(s_4)), recorder(0.0, spanOf(s_4)));
    SyncOptions options;
    // Neighbouring switches lie clearly outside the window: switch 3 at 17.12 s and switch 17 at
    // 73.12 s. An error of one stack at either end therefore shows as a miss of a whole half
    // period.
    options.windowStart = clockTime(20.0);
    options.windowStop = clockTime(70.0);
    const IV_SynchronizedStart start(s.channels, s.current, options, false);
    const auto& stacks = start.getVStackSamples();
    // Reading front() or back() of an empty vector is undefined, so an empty result has to end the
    // test here.
    ASSERT_FALSE(stacks.empty());
    // Switch 4 at 21.12 s is the first after the window start; switch 16 at
    // 69.12 s the last whose front lies before its end.
    EXPECT_NEAR(static_cast<double>(stacks.front()), s.v.switchIndex(4), 2.0);
    EXPECT_NEAR(static_cast<double>(stacks.back()), s.v.switchIndex(16), 2.0);
}

TEST(ConstructionWithoutI, FrontsOfTheVChannelsAndTheTransmitterCurrent) {
    const Recorder r = recorder(0.0, spanOf(s_4));
    Start s = makeStart(s_4, r, r);
    // Has to be set before the construction. The value differs from the current that made the
    // voltages, so the checks can tell a current read from the status from one derived from the
    // signal.
    s.v.status->txCurrent = 800.0;
    const IV_SynchronizedStart start(s.channels, SyncOptions(), false);
    EXPECT_FALSE(start.hasIData());
    EXPECT_FALSE(start.isNoisy());
    EXPECT_FALSE(start.hasLostPPS());
    EXPECT_EQ(start.ppsOffset(), 0);
    EXPECT_EQ(start.getCoarseIn(), 800.0);
    // Exact comparison: the resistance has to be the quotient of these very numbers, with the
    // transmitter current as divisor.
    EXPECT_EQ(start.getCoarseR(7), start.getCoarseVp(7) / 800.0);
    EXPECT_EQ(start.getPeriod().getInjectionType(), InjectionType::RhoAndIP);
    EXPECT_TRUE(start.getIStackSamples().empty());
    EXPECT_EQ(start.getIStartTime(), start.getVStartTime());
    const auto& stacks = start.getVStackSamples();
    ASSERT_EQ(stacks.size(), boundariesOf(s_4));
    for (std::size_t k = 0; k < stacks.size(); ++k)
        EXPECT_NEAR(static_cast<double>(stacks[k]), s.v.switchIndex(k), 2.0);
    // The voltage amplitude comes from the samples, so it follows the simulated current and not
    // the 800 given in the status.
    EXPECT_NEAR(start.getCoarseVp(3), s_r3 * s_4.current, 1e-3 * s_r3 * s_4.current);
}

// One V channel with fronts among four: 1 of 4 is too few, 2 of 4 enough.
TEST(ConstructionWithoutI, HalfOfTheChannelsMustShowTheFronts) {
    const Recorder r = recorder(0.0, spanOf(s_4));
    const Start s = makeStart(s_4, r, r);
    const std::vector<double> flat(r.sampleCount, 0.0);
    // A copy of the map, so that channel 7 can be taken out here and still be fetched from s
    // further down.
    auto channels = s.channels;
    channels.erase(7);
    for (std::uint64_t c : {4u, 5u, 6u})
        channels[c] = std::make_shared<FakeChannel>(s.v.status, c, dipole(0.0, 1.0), flat);
    expectMessage<std::runtime_error>([&] { IV_SynchronizedStart(channels, SyncOptions(), false); },
                                      "not enough front found");
    // The channel with fronts replaces a flat one under key 5, which keeps the count at four and
    // raises the share with fronts from a quarter to a half.
    channels[5] = s.channels.at(7);
    EXPECT_NO_THROW(IV_SynchronizedStart(channels, SyncOptions(), false));
}

// The window of a V start longer than its samples ends with them.
TEST(ConstructionWithoutI, AWindowBeyondTheSamplesIsShortened) {
    const Recorder r = recorder(0.0, spanOf(s_4));
    const Start s = makeStart(s_4, r, r);
    // The status now announces 500 samples more than the channels hold. The window stops at 400
    // beyond the data, inside the announced length but past the real samples, so only a limit
    // taken from the data itself keeps the stop sample in range.
    s.v.status->nsample = r.sampleCount + 500;
    SyncOptions options;
    options.windowStart = clockTime(0.001);
    options.windowStop = r.start + r.sampleTime * static_cast<std::int64_t>(r.sampleCount + 400);
    const IV_SynchronizedStart start(s.channels, options, false);
    EXPECT_LE(start.getVStopSample(), r.sampleCount);
}

// The construction is stored as a callable so that cases can use either constructor and prepare
// their own recordings. The message is the expected beginning, and further text may follow it.
struct ErrorCase {
    const char* name;
    std::function<void()> build;
    std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class ConstructionError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ConstructionError, IsReportedWithItsMessage) {
    const ErrorCase& c = GetParam();
    try {
        c.build();
        // Reached only when nothing was thrown. ADD_FAILURE records the failure without throwing,
        // so the handler below does not take it for the expected error.
        ADD_FAILURE() << "no exception; expected \"" << c.message << "\"";
    } catch (const std::exception& error) {
        // Cutting with substr copes with a message shorter than the expected one: it yields the
        // whole short text, which then differs.
        EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
    }
}

SyncOptions windowed(double from, double to) {
    SyncOptions options;
    options.windowStart = clockTime(from);
    options.windowStop = clockTime(to);
    return options;
}

// Gives the period in advance. The cases that use it have flat signals or a window of 1 s, neither
// of which shows a period of 8 s, and they are meant to fail at the later step that looks for
// stacks.
SyncOptions forced8s() {
    SyncOptions options;
    options.injectionData =
        std::make_shared<InjectionData>(HighPrecisionTime::s_second * 8, InjectionType::RhoAndIP);
    return options;
}

// Builds new channels on each call, so a case may overwrite samples or add channels without effect
// on the others.
Start standard() {
    return makeStart(s_4, recorder(0.0, spanOf(s_4)), recorder(0.0, spanOf(s_4)));
}

// Lets the expected class pass, including classes derived from it, and turns another standard
// exception into a logic_error whose text starts differently, so the message check fails. A
// range_error, for instance, passes as a runtime_error, but a domain_error does not.
template <class Exception> std::function<void()> throwsOnly(std::function<void()> build) {
    // Captures build by value because the returned callable runs long after the parameter is gone.
    return [build] {
        try {
            build();
        } catch (const Exception&) {
            throw;
        } catch (const std::exception& other) {
            throw std::logic_error(std::string("wrong exception class: ") + other.what());
        }
    };
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ConstructionError,
    ::testing::Values(
        ErrorCase{"NoVChannels", throwsOnly<std::range_error>([] {
                      IV_SynchronizedStart(IV_SynchronizedStart::VChannels{}, standard().current,
                                           SyncOptions(), false);
                  }),
                  "cannot synchronize 0 V Chans"},
        ErrorCase{"NoVChannelsWithoutI", throwsOnly<std::range_error>([] {
                      IV_SynchronizedStart(IV_SynchronizedStart::VChannels{}, SyncOptions(), false);
                  }),
                  "cannot synchronize 0 V Chans"},
        ErrorCase{"DifferentStarts", throwsOnly<std::logic_error>([] {
                      Start s = standard();
                      // This V recording begins 1 s after the one in s. Adding one of its channels
                      // gives a map whose members disagree on the start time.
                      Start other = makeStart(s_4, recorder(0.0, 50.0), recorder(1.0, 50.0));
                      s.channels[9] = other.channels.at(3);
                      IV_SynchronizedStart(s.channels, s.current, SyncOptions(), false);
                  }),
                  "SynchronizedStart cannot hold data from different starts"},
        ErrorCase{"WindowEndsBeforeItStarts", throwsOnly<std::range_error>([] {
                      const Start s = standard();
                      IV_SynchronizedStart(s.channels, s.current, windowed(30.0, 20.0), false);
                  }),
                  "min V sample out of bounds"},
        ErrorCase{"WindowBeyondV", throwsOnly<std::range_error>([] {
                      const Start s = standard();
                      IV_SynchronizedStart(s.channels, s.current, windowed(10.0, 500.0), false);
                  }),
                  "max V sample out of bounds"},
        ErrorCase{"WindowBeforeI", throwsOnly<std::range_error>([] {
                      const Start s =
                          makeStart(s_4, recorder(5.0, spanOf(s_4)), recorder(0.0, spanOf(s_4)));
                      IV_SynchronizedStart(s.channels, s.current, windowed(1.0, 60.0), false);
                  }),
                  "min I sample out of bounds"},
        ErrorCase{"WindowBeyondI", throwsOnly<std::range_error>([] {
                      const Start s =
                          makeStart(s_4, recorder(0.0, 60.0), recorder(0.0, spanOf(s_4)));
                      IV_SynchronizedStart(s.channels, s.current, windowed(1.0, 70.0), false);
                  }),
                  "max I sample out of bounds"},
        ErrorCase{"NoOverlap", throwsOnly<std::domain_error>([] {
                      const Start s =
                          makeStart(s_4, recorder(0.0, spanOf(s_4)), recorder(300.0, spanOf(s_4)));
                      IV_SynchronizedStart(s.channels, s.current, SyncOptions(), false);
                  }),
                  "v and i data does not overlap"},
        ErrorCase{"WindowShorterThanHalfAPeriod", throwsOnly<std::runtime_error>([] {
                      const Start s = standard();
                      // The window of 1 s is shorter than the 4 s between switches, so it cannot
                      // hold a complete stack.
                      SyncOptions options = forced8s();
                      options.windowStart = clockTime(10.0);
                      options.windowStop = clockTime(11.0);
                      IV_SynchronizedStart(s.channels, s.current, options, false);
                  }),
                  "not supposed to be possible"},
        ErrorCase{"WindowShorterThanHalfAPeriodWithoutI", throwsOnly<std::runtime_error>([] {
                      const Start s = standard();
                      SyncOptions options = forced8s();
                      options.windowStart = clockTime(10.0);
                      options.windowStop = clockTime(11.0);
                      IV_SynchronizedStart(s.channels, options, false);
                  }),
                  "not supposed to be possible"},
        ErrorCase{"FlatSignals", throwsOnly<std::runtime_error>([] {
                      Start s = standard();
                      // The flat signal keeps the original length, so that length checks pass and
                      // only the missing fronts can cause the error.
                      const std::vector<double> flat(s.i.data.size(), 0.0);
                      s.current->data = flat;
                      // The map holds the interface type. The downcast is valid because makeStart
                      // puts only FakeChannel objects into it.
                      for (auto& entry : s.channels)
                          std::static_pointer_cast<FakeChannel>(entry.second)->data = flat;
                      IV_SynchronizedStart(s.channels, s.current, forced8s(), false);
                  }),
                  "no front found"},
        ErrorCase{"FlatSignalsWithoutI", throwsOnly<std::runtime_error>([] {
                      Start s = standard();
                      const std::vector<double> flat(s.v.data.size(), 0.0);
                      for (auto& entry : s.channels)
                          std::static_pointer_cast<FakeChannel>(entry.second)->data = flat;
                      IV_SynchronizedStart(s.channels, forced8s(), false);
                  }),
                  "no front found"}),
    [](const auto& info) { return std::string(info.param.name); });

// Factor-2 switches exactly on sample boundaries leave no sample in
// transition: the detector's half-period difference stays flat and it sees
// no front. The message says why.
TEST(ConstructionError, StepsOnSampleBoundariesAreExplained) {
    const Injection onGrid = injection(5.0, Waveform::Factor2);
    const Start s = makeStart(onGrid, recorder(0.0, spanOf(onGrid)), recorder(0.0, spanOf(onGrid)));
    try {
        IV_SynchronizedStart(s.channels, s.current, SyncOptions(), false);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the very beginning, so this tests
        // the prefix. The explanation may stand anywhere after it.
        EXPECT_EQ(message.rfind("no front found", 0), 0u) << message;
        EXPECT_NE(message.find("sample boundaries"), std::string::npos) << message;
    }
}

// The coarse pass and the PPS test with the fewest stack samples.
TEST(StartFinishing, CoarsePassOverFewStacks) {
    const std::vector<double> x{1.0, 3.0, -2.0, -4.0, 5.0, 0.0};
    const std::vector<bool> overloads{false, true, true, false, false, true};
    // Intervals [0, 2), [2, 4), [4, 6): one pair (0 and 1), divided by 2.
    const startbuild::Coarse three = startbuild::coarsePass(x, {0, 2, 4, 6}, overloads, 3);
    // Overload flags are counted over the whole range [0, 6): indices 1, 2 and 5. The amplitude
    // uses the maximum 3 of the first interval and the minimum -4 of the second, which gives 3.5;
    // the third interval has no partner.
    EXPECT_EQ(three.overloads, 3u);
    EXPECT_EQ(three.amplitude, (3.0 - -4.0) / 2.0);
    // One stack: no pair, an amplitude of 0 rather than a division by zero.
    const startbuild::Coarse one = startbuild::coarsePass(x, {0, 2}, overloads, 1);
    EXPECT_EQ(one.amplitude, 0.0);
    EXPECT_EQ(one.overloads, 1u);
    // Stack samples beyond the data are read no further than the data.
    const startbuild::Coarse beyond = startbuild::coarsePass(x, {4, 10}, overloads, 1);
    // The interval [4, 10) ends with the data at 6, where only index 5 is flagged.
    EXPECT_EQ(beyond.overloads, 1u);
}

TEST(StartFinishing, PPSTestWithTwoStackSamples) {
    std::vector<bool> marks(10, false);
    marks[7] = true;
    // The mark at 7 lies outside [2, 6) but inside [6, 8), so it counts only once a third boundary
    // is present.
    EXPECT_FALSE(startbuild::marksInFirstStacks(marks, {2, 6}));
    EXPECT_TRUE(startbuild::marksInFirstStacks(marks, {2, 6, 8}));
    // Stack samples beyond the marks read none past them.
    EXPECT_TRUE(startbuild::marksInFirstStacks(marks, {6, 40}));
    EXPECT_FALSE(startbuild::marksInFirstStacks(marks, {8, 40}));
}

using testsupport::heapInUse;

struct HeldSamplesCase {
    const char* name;
    bool withI;
    bool smoothed;
    // The signals whose samples the start holds a copy of.
    std::size_t copies;
};

void PrintTo(const HeldSamplesCase& c, std::ostream* out) {
    *out << c.name;
}

class HeldSamples : public ::testing::TestWithParam<HeldSamplesCase> {};

// A start holds its own copy of a signal's samples only when a smoothing
// filter changes them; else it reads the channel's. What it holds beside
// them (stacks, names, quadrupoles) is far less than one signal's samples.
TEST_P(HeldSamples, CopiesOnlyTheSmoothedSignals) {
    const HeldSamplesCase& c = GetParam();
    const Recorder r = recorder(0.0, spanOf(s_4));
    const Start s = makeStart(s_4, r, r);
    SyncOptions options;
    // A chain is handed over in every case. Left empty it changes no sample, so the unsmoothed
    // cases also show that the mere presence of a filter object causes no copy.
    const auto smoothing = std::make_shared<ChainSmoothingFilter>();
    if (c.smoothed)
        smoothing->emplace_back(MeanSmoothingFilter::s_type_name, 3);
    options.smoothingFilter = smoothing;
    const auto build = [&] {
        return c.withI
                   ? std::make_shared<const IV_SynchronizedStart>(s.channels, s.current, options,
                                                                  false)
                   : std::make_shared<const IV_SynchronizedStart>(s.channels, options, false);
    };
    build(); // what a first use keeps for the next ones
    // The baseline is taken after the recordings and the discarded first start exist, so neither
    // counts. The start measured below is still alive at the second reading; otherwise its memory
    // would already have been returned.
    const std::size_t before = heapInUse();
    const auto start = build();
    const std::size_t held = heapInUse() - before;
    const std::size_t signalBytes = r.sampleCount * sizeof(double);
    // The bounds leave half a signal for everything else. With three copies the held memory must
    // lie between 3 and 3.5 signals, so one copy too many or too few falls outside.
    EXPECT_GE(held, c.copies * signalBytes);
    EXPECT_LT(held, c.copies * signalBytes + signalBytes / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Smoothings, HeldSamples,
    ::testing::Values(HeldSamplesCase{"WithINoSmoothing", true, false, 0},
                      HeldSamplesCase{"AloneNoSmoothing", false, false, 0},
                      // Both V channels and the I channel.
                      HeldSamplesCase{"WithISmoothed", true, true, 3},
                      HeldSamplesCase{"AloneSmoothed", false, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
