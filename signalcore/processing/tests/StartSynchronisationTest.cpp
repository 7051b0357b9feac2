#include "signalcore/processing/StartSynchronisation.h"

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/processing/tests/SyncTestSupport.h"
#include "testsupport/ExpectMessage.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace synctest;
using recordings::Waveform;

// Recorders that run from before the first switch to a period after the
// injection.
double spanOf(const Injection& i) {
    return endOf(i) + i.period;
}

// Stack boundaries on every switch-on and, for a factor-4 injection, at the
// end of its last half period: there the detector's half-period difference
// rises as at a switch-on, while at the end of a factor-2 injection it falls.
int boundariesOf(const Injection& i) {
    // Just the count matters here, so a default Recorder will do. The cast to int keeps the later
    // subtraction of firstISwitch signed.
    return static_cast<int>(generated::boundaryPositions(i, Recorder()).size());
}

// The detector searches a long record from half a period on: every switch
// here lies later than that in each recorder.
void expectFrontsAt(const std::vector<std::uint64_t>& fronts, const Side& side, int firstSwitch,
                    const std::string& what) {
    // Front n must be switch firstSwitch + n, so one missed or doubled front shifts all that
    // follow and fails them too. An empty vector passes without a check, which is why callers test
    // the number of fronts separately.
    for (std::size_t n = 0; n < fronts.size(); ++n) {
        // The tolerance is two samples of the side's own record, whatever its sample time.
        EXPECT_NEAR(static_cast<double>(fronts[n]),
                    side.switchIndex(static_cast<std::size_t>(firstSwitch) + n), 2.0)
            << what << " front " << n;
    }
}

struct PairingCase {
    const char* name;
    Injection injection;
    Recorder i;
    Recorder v;
    int ppsOffset;
    int firstISwitch; // the switches of the first fronts paired
    int firstVSwitch = 0;
};

// googletest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PairingCase& c, std::ostream* out) {
    *out << c.name;
}

class FrontPairing : public ::testing::TestWithParam<PairingCase> {};

// Checks the offset first, then the number of pairs, then the position of each front on both
// sides.
TEST_P(FrontPairing, PairsTheFrontsOfTheSameSwitchesAndFindsTheClockOffset) {
    const PairingCase& c = GetParam();
    const Side i = currentSide(c.injection, c.i);
    const Side v = voltageSide(c.injection, c.v);
    BTFrontDetector detector;
    DummyProgressCallback progress;
    // No case expects 99, so the cases that expect 0 pass only if pairFronts writes the offset
    // itself.
    int offset = 99;
    // The channels go in as V, then I, but the fronts come back as I, then V. Swapping the names
    // in the binding would compare each side with the switches of the other.
    const auto [iFronts, vFronts] =
        startsync::pairFronts(v.channel(), i.channel(), detector, 4, offset, progress);
    EXPECT_EQ(offset, c.ppsOffset);
    ASSERT_EQ(iFronts.size(), vFronts.size());
    EXPECT_EQ(static_cast<int>(iFronts.size()), boundariesOf(c.injection) - c.firstISwitch);
    expectFrontsAt(iFronts, i, c.firstISwitch, "I");
    expectFrontsAt(vFronts, v, c.firstVSwitch, "V");
}

const Injection s_8s = injection(8.0, 20);
// The first switch at 9.1234 s lies past half a period, 8 s, which expectFrontsAt relies on.
const Injection s_16s = injection(16.0, 10, 9.1234);
// The start works out at 12.8234 s, later than one full period of 8 s.
const Injection s_late = injection(8.0, 16, 8.0 * 1.6 + 0.0234);

// In recorder the third argument is the sample time and the fourth the clock offset. Whole seconds
// of clock offset must come back in ppsOffset, while the fractions 0.03, -0.03, -0.07 and 0.4 must
// leave it 0 and still give all pairs. The factor-2 case writes its 90 s out because its injection
// has no name to pass to spanOf. The two cases with unequal rates differ by four samples to one,
// in either direction.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, FrontPairing,
    ::testing::Values(PairingCase{"SeparateStartsOneClock", s_8s, recorder(0.0, spanOf(s_8s)),
                                  recorder(0.7, spanOf(s_8s)), 0, 0},
                      PairingCase{"FactorTwo", injection(8.0, 20, 5.1234, Waveform::Factor2),
                                  recorder(0.0, 90.0), recorder(0.7, 90.0), 0, 0},
                      PairingCase{"VClockOneSecondLate", s_8s, recorder(0.0, spanOf(s_8s)),
                                  recorder(0.5, spanOf(s_8s), 0.01, 1.0), 1, 0},
                      PairingCase{"VClockOneSecondEarly", s_8s, recorder(0.0, spanOf(s_8s)),
                                  recorder(0.5, spanOf(s_8s), 0.01, -1.0), -1, 0},
                      PairingCase{"VClockTwoSecondsLateAt16s", s_16s, recorder(0.0, spanOf(s_16s)),
                                  recorder(0.0, spanOf(s_16s), 0.01, 2.0), 2, 0},
                      // 6 s is more than 5/16 of 16 s: the search moves on by half a
                      // period on I, whose next front then lies 2 s after the V front
                      // (searched from that very front, the detector reports the one
                      // after it, and V follows): V switch k pairs with I switch k + 1.
                      PairingCase{"VClockSixSecondsLateAt16s", s_16s, recorder(0.0, spanOf(s_16s)),
                                  recorder(0.0, spanOf(s_16s), 0.01, 6.0), -2, 2, 1},
                      PairingCase{"VFasterThanI", s_8s, recorder(0.0, spanOf(s_8s), 0.01),
                                  recorder(0.3, spanOf(s_8s), 0.0025), 0, 0},
                      PairingCase{"IFasterThanV", s_8s, recorder(0.0, spanOf(s_8s), 0.0025),
                                  recorder(0.3, spanOf(s_8s), 0.01), 0, 0},
                      PairingCase{"NoPPSVLaterWithinTolerance", s_8s,
                                  recorder(0.0, spanOf(s_8s), 0.01, 0.0, false),
                                  recorder(0.0, spanOf(s_8s), 0.01, 0.03, false), 0, 0},
                      PairingCase{"NoPPSVLaterBeyondTolerance", s_8s,
                                  recorder(0.0, spanOf(s_8s), 0.01, 0.0, false),
                                  recorder(0.0, spanOf(s_8s), 0.01, 0.4, false), 0, 0},
                      PairingCase{"DephasingWithinTolerance", s_8s, recorder(0.0, spanOf(s_8s)),
                                  recorder(0.0, spanOf(s_8s), 0.01, -0.03), 0, 0},
                      PairingCase{"DephasingBeyondTolerance", s_8s, recorder(0.0, spanOf(s_8s)),
                                  recorder(0.0, spanOf(s_8s), 0.01, -0.07), 0, 0},
                      // More than a period of silence before the first switch.
                      PairingCase{"LongSilenceFirst", s_late, recorder(0.0, spanOf(s_late)),
                                  recorder(0.0, spanOf(s_late)), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the log as the result: the fronts returned by the three calls are ignored. The order
// matters, since the last check relies on the earlier reads having emptied the log.
TEST(FrontPairingLog, AcceptedOffsetAndDephasingAreReported) {
    // Drops lines left by tests that ran before, so that the first line read below belongs to this
    // call.
    debugLines();
    const Side i = currentSide(s_8s, recorder(0.0, spanOf(s_8s)));
    const Side v = voltageSide(s_8s, recorder(0.0, spanOf(s_8s), 0.01, 1.0));
    BTFrontDetector detector;
    DummyProgressCallback progress;
    int offset = 0;
    startsync::pairFronts(v.channel(), i.channel(), detector, 4, offset, progress);
    const std::vector<std::string> lines = debugLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "PPS offset of 1s detected");

    // A shift of 0.07 s is beyond the tolerance and gets reported, in seconds and with its sign.
    const Side dephased = voltageSide(s_8s, recorder(0.0, spanOf(s_8s), 0.01, -0.07));
    startsync::pairFronts(dephased.channel(), i.channel(), detector, 4, offset, progress);
    const std::vector<std::string> dephasing = debugLines();
    ASSERT_FALSE(dephasing.empty());
    double seconds = 0.0;
    ASSERT_TRUE(numberIn(dephasing.front(), "PPS dephasing of ", seconds)) << dephasing.front();
    // The margin is one 0.01 s sample and a little more, as the dephasing is measured between
    // fronts found on sample positions.
    EXPECT_NEAR(seconds, -0.07, 0.011);

    // A shift of 0.03 s is within the tolerance and must leave no line at all, so the tolerance
    // lies between 0.03 s and 0.07 s.
    const Side within = voltageSide(s_8s, recorder(0.0, spanOf(s_8s), 0.01, -0.03));
    startsync::pairFronts(within.channel(), i.channel(), detector, 4, offset, progress);
    EXPECT_TRUE(debugLines().empty());
}

// The clock offset goes into the V recorder; the whole number of seconds is what the refusal must
// name in the log.
struct AmbiguousCase {
    const char* name;
    Injection injection;
    double clockOffset;
    int offset;
};

void PrintTo(const AmbiguousCase& c, std::ostream* out) {
    *out << c.name;
}

class AmbiguousOffset : public ::testing::TestWithParam<AmbiguousCase> {};

// Offsets from 3/16 to 5/16 of the period cannot be told from a dephasing
// of the injection.
TEST_P(AmbiguousOffset, IsRefused) {
    const AmbiguousCase& c = GetParam();
    const Side i = currentSide(c.injection, recorder(0.0, spanOf(c.injection)));
    const Side v =
        voltageSide(c.injection, recorder(0.0, spanOf(c.injection), 0.01, c.clockOffset));
    BTFrontDetector detector;
    DummyProgressCallback progress;
    int offset = 0;
    debugLines();
    // The exception carries a fixed text without the number of seconds; the number is found in the
    // log line checked below.
    expectMessage<std::domain_error>(
        [&] { startsync::pairFronts(v.channel(), i.channel(), detector, 4, offset, progress); },
        "ambiguous PPS offset");
    const std::vector<std::string> lines = debugLines();
    ASSERT_FALSE(lines.empty());
    // The refusal must be the last line logged. Lines before it are allowed.
    EXPECT_EQ(lines.back(), "ambiguous PPS offset of " + std::to_string(c.offset) + "s detected");
}

// For 8 s the refused range runs from 1.5 s to 2.5 s, so 2 s falls inside. For 16 s it runs from 3
// s to 5 s, and the cases sit exactly on both ends, which shows that the ends belong to the range.
// The negative case shows that the size of the offset counts, not its sign.
INSTANTIATE_TEST_SUITE_P(Thresholds, AmbiguousOffset,
                         ::testing::Values(AmbiguousCase{"TwoSecondsAt8s", s_8s, 2.0, 2},
                                           AmbiguousCase{"ThreeSixteenthsAt16s", s_16s, 3.0, 3},
                                           AmbiguousCase{"FiveSixteenthsAt16s", s_16s, 5.0, 5},
                                           AmbiguousCase{"ThreeSixteenthsEarlyAt16s", s_16s, -3.0,
                                                         -3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrontPairingEnds, NoPairsWhenVLeadsIWithoutPPS) {
    const Side i = currentSide(s_8s, recorder(0.0, spanOf(s_8s), 0.01, 0.0, false));
    const Side v = voltageSide(s_8s, recorder(0.0, spanOf(s_8s), 0.01, -0.1, false));
    BTFrontDetector detector;
    DummyProgressCallback progress;
    int offset = 0;
    const auto pairs =
        startsync::pairFronts(v.channel(), i.channel(), detector, 4, offset, progress);
    EXPECT_TRUE(pairs.first.empty());
    EXPECT_TRUE(pairs.second.empty());
}

// Three fronts on each side are one too few. The result is empty rather than a partial list, and
// findFronts and placeFrontsFromI treat the same record alike.
TEST(FrontPairingEnds, FewerThanFourPairsGiveNone) {
    const Injection shortRun = injection(8.0, 2); // two switch-ons and the end
    const Side i = currentSide(shortRun, recorder(0.0, spanOf(shortRun)));
    const Side v = voltageSide(shortRun, recorder(0.0, spanOf(shortRun)));
    BTFrontDetector detector;
    DummyProgressCallback progress;
    int offset = 0;
    const auto pairs =
        startsync::pairFronts(v.channel(), i.channel(), detector, 4, offset, progress);
    EXPECT_TRUE(pairs.first.empty());
    EXPECT_TRUE(pairs.second.empty());
    EXPECT_TRUE(startsync::findFronts(i.channel(), detector, progress).empty());
    EXPECT_TRUE(startsync::placeFrontsFromI(v.channel(), i.channel(), detector, offset, progress)
                    .first.empty());
}

// A short burst of one period, then silence, then the injection:
// the search goes on past the burst and finds the injection.
TEST(FrontPairingEnds, SearchGoesOnAfterTooShortARun) {
    Injection both = injection(8.0, 12, 40.0234);
    // The burst goes in front so that the sequences stay in time order and the boundaries of the
    // burst get the numbers 0 to 2. It lasts from 3.0234 s to 11.0234 s, which leaves 29 s of
    // silence before the main injection.
    both.sequences.insert(both.sequences.begin(), {3.0234, 1});
    const Recorder r = recorder(0.0, spanOf(both));
    const Side i = currentSide(both, r);
    const Side v = voltageSide(both, r);
    // The burst's two switch-ons and its end come first.
    const int main = 3;
    BTFrontDetector detector;
    DummyProgressCallback progress;
    int offset = 0;
    const auto [iFronts, vFronts] =
        startsync::pairFronts(v.channel(), i.channel(), detector, 4, offset, progress);
    // Twelve switch-ons and the end of the last half period make 13.
    EXPECT_EQ(iFronts.size(), 13u);
    expectFrontsAt(iFronts, i, main, "I");
    expectFrontsAt(vFronts, v, main, "V");
    const auto fronts = startsync::findFronts(v.channel(), detector, progress);
    EXPECT_EQ(fronts.size(), 13u);
    expectFrontsAt(fronts, v, main, "V alone");
    const auto noisy =
        startsync::placeFrontsFromI(v.channel(), i.channel(), detector, offset, progress);
    EXPECT_EQ(noisy.first.size(), 13u);
    expectFrontsAt(noisy.first, i, main, "I of the noisy form");
}

// A detector that always reports a front before where it was asked to look.
class BackwardDetector : public FrontDetectorImpl<BackwardDetector> {
public:
    Result detect(ProgressCallback&, const std::vector<double>&, std::uint64_t start, double,
                  std::uint64_t) const override {
        // The start is unsigned, so subtracting 5 from a smaller one would wrap round to a huge
        // index. A start of 100 gives 95, and a start of 3 gives 0.
        return {start > 5 ? start - 5 : 0, 1.0};
    }
    static inline const std::string s_type_name = "BackwardDetector";
    static inline const std::uint64_t s_registration_id = 0;
};

// A search that followed these fronts would not move forward, so it matters that the calls return
// at all, as well as that they return nothing.
TEST(FrontPairingEnds, ADetectorThatGoesBackEndsEverySearch) {
    const Side i = currentSide(s_8s, recorder(0.0, spanOf(s_8s)));
    const Side v = voltageSide(s_8s, recorder(0.0, spanOf(s_8s)));
    BackwardDetector detector;
    DummyProgressCallback progress;
    int offset = 0;
    EXPECT_TRUE(startsync::pairFronts(v.channel(), i.channel(), detector, 4, offset, progress)
                    .first.empty());
    EXPECT_TRUE(startsync::findFronts(v.channel(), detector, progress).empty());
    EXPECT_TRUE(startsync::placeFrontsFromI(v.channel(), i.channel(), detector, offset, progress)
                    .first.empty());
}

// The same two faults of the input are met differently: pairFronts throws, while placeFrontsFromI
// and findFronts return empty results. Callers of the latter two have to check for emptiness.
TEST(FrontPairingErrors, RangesShorterThanAPeriodOrApartInTime) {
    const Side i = currentSide(s_8s, recorder(0.0, spanOf(s_8s)));
    const Side v = voltageSide(s_8s, recorder(0.0, spanOf(s_8s)));
    BTFrontDetector detector;
    DummyProgressCallback progress;
    int offset = 0;
    startsync::SyncChannel shortV = v.channel();
    // Shortens the range on a copy of the channel to nine tenths of a period: with a period of 800
    // samples it would end 720 samples after first.
    shortV.end = shortV.first + 9 * shortV.period / 10;
    expectMessage<std::domain_error>(
        [&] { startsync::pairFronts(shortV, i.channel(), detector, 4, offset, progress); },
        "data contain less than a period");
    EXPECT_TRUE(
        startsync::placeFrontsFromI(shortV, i.channel(), detector, offset, progress).first.empty());
    EXPECT_TRUE(startsync::findFronts(shortV, detector, progress).empty());

    const Side later = voltageSide(s_8s, recorder(500.0, spanOf(s_8s)));
    expectMessage<std::domain_error>(
        [&] { startsync::pairFronts(later.channel(), i.channel(), detector, 4, offset, progress); },
        "v and i data does not overlap");
    EXPECT_TRUE(
        startsync::placeFrontsFromI(later.channel(), i.channel(), detector, offset, progress)
            .first.empty());
}

// There is no expected offset here, because each case must give 0.
struct NoisyCase {
    const char* name;
    Recorder i;
    Recorder v;
};

void PrintTo(const NoisyCase& c, std::ostream* out) {
    *out << c.name;
}

class NoisyPlacement : public ::testing::TestWithParam<NoisyCase> {};

TEST_P(NoisyPlacement, PlacesTheVFrontsAtTheTimesOfTheIFronts) {
    const NoisyCase& c = GetParam();
    const Side i = currentSide(s_8s, c.i);
    const Side v = voltageSide(s_8s, c.v);
    BTFrontDetector detector;
    DummyProgressCallback progress;
    // A starting value other than 0 shows that the function resets the offset.
    int offset = 7;
    const auto [iFronts, vFronts] =
        startsync::placeFrontsFromI(v.channel(), i.channel(), detector, offset, progress);
    EXPECT_EQ(offset, 0);
    ASSERT_EQ(iFronts.size(), vFronts.size());
    EXPECT_EQ(static_cast<int>(iFronts.size()), boundariesOf(s_8s));
    expectFrontsAt(iFronts, i, 0, "I");
    // The V index of an I front's time lies within a V sample of the switch,
    // plus the I front's own two samples.
    for (std::size_t n = 0; n < vFronts.size(); ++n) {
        EXPECT_NEAR(static_cast<double>(vFronts[n]), v.switchIndex(n),
                    2.0 * c.i.sampleTime.toSeconds() / c.v.sampleTime.toSeconds() + 1.0)
            << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rates, NoisyPlacement,
    ::testing::Values(NoisyCase{"EqualRates", recorder(0.0, spanOf(s_8s)),
                                recorder(0.7, spanOf(s_8s))},
                      NoisyCase{"VFasterThanI", recorder(0.0, spanOf(s_8s), 0.01),
                                recorder(0.7, spanOf(s_8s), 0.0025)},
                      NoisyCase{"IFasterThanV", recorder(0.0, spanOf(s_8s), 0.0025),
                                recorder(0.7, spanOf(s_8s), 0.01)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
