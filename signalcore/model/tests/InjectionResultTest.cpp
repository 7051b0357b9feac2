// What a result derives from its stacks, channels and parts: stack samples,
// times and the stack of an instant, the per-window vectors, the electrodes
// of useIPos, names and the drift-free samples.

#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/tests/ResultTestDoubles.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using resulttest::BareStubChannel;
using resulttest::electrodeAt;
using resulttest::StubChannel;
using resulttest::StubDevice;
using resulttest::StubStatus;
using Vector = std::vector<double>;

// The largest value stands for "no index": getStackIndex returns it when no stack holds the
// instant, and generateName takes it as a missing injection number.
constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();
constexpr double s_inf = std::numeric_limits<double>::infinity();

const HighPrecisionTime s_v_start(1'700'000'000, 0);
const HighPrecisionTime s_i_start(1'700'000'000, 500'000'000);

// Fractions matter here: 0.000001 ms is one nanosecond, the step that the boundary cases rely on.
HighPrecisionTime milliseconds(double ms) {
    return HighPrecisionTime(ms / 1000.0);
}

// Checks the text as well as the type, since the same message is expected for a bad stack index
// and for a missing window value.
void expectSubscriptError(const std::function<void()>& call) {
    try {
        call();
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
}

// V: 1 ms samples, stacks at 100, 150 and 200 of 50 samples (a period of
// 100). I: 2 ms samples from 0.5 s later, stacks at 10 and 35 of 25 samples.
class StackedResultTest : public ::testing::Test {
protected:
    // Replaces the stacks and channels of the already constructed m_result. Tests that need other
    // ones set them again on top of this.
    StackedResultTest() {
        ResultAccess::setStacks(
            m_result,
            {{100, StackPhase::Positive}, {150, StackPhase::Negative}, {200, StackPhase::Positive}},
            {{10, StackPhase::Positive}, {35, StackPhase::Negative}});
        ResultAccess::setChannels(m_result, m_v, m_i);
    }

    std::shared_ptr<StubStatus> m_v_status = std::make_shared<StubStatus>(
        std::make_shared<StubDevice>(12, 345), 1, s_v_start, milliseconds(1));
    std::shared_ptr<StubStatus> m_i_status = std::make_shared<StubStatus>(
        std::make_shared<StubDevice>(7, 8), 3, s_i_start, milliseconds(2));
    // A channel without samples, which is enough for everything derived from stacks, times and
    // electrodes. The drift tests need a StubChannel instead.
    std::shared_ptr<BareStubChannel> m_v =
        std::make_shared<BareStubChannel>(2, m_v_status, resulttest::wenner(), true, 0.75);
    std::shared_ptr<BareStubChannel> m_i = std::make_shared<BareStubChannel>(
        4, m_i_status,
        Quadrupole(electrodeAt(5, -10), electrodeAt(6, 40), electrodeAt(7, 0), electrodeAt(8, 0)),
        false);
    ComputedInjectionResult m_result{0, 0, 100, 50};
};

// Without an index, a start means that of the first stack and a stop that of the last. The last
// stack has no successor, so its stop is its start plus half a period: 200 + 50 = 250 for V and 35
// + 25 = 60 for I.
TEST_F(StackedResultTest, StackSamples) {
    EXPECT_EQ(m_result.getVStartSample(), 100u);
    EXPECT_EQ(m_result.getVStartSample(1), 150u);
    EXPECT_EQ(m_result.getVStackSample(2), 200u);
    EXPECT_EQ(m_result.getVStopSample(0), 150u);
    EXPECT_EQ(m_result.getVStopSample(), 250u);
    EXPECT_EQ(m_result.getIStartSample(), 10u);
    EXPECT_EQ(m_result.getIStackSample(1), 35u);
    EXPECT_EQ(m_result.getIStopSample(0), 35u);
    EXPECT_EQ(m_result.getIStopSample(), 60u);
}

TEST_F(StackedResultTest, StackTimes) {
    EXPECT_EQ(m_result.getVStartTime(), s_v_start + milliseconds(100));
    EXPECT_EQ(m_result.getVStartTime(1), s_v_start + milliseconds(150));
    EXPECT_EQ(m_result.getVStackTime(1), m_result.getVStartTime(1));
    EXPECT_EQ(m_result.getVStopTime(1), s_v_start + milliseconds(200));
    EXPECT_EQ(m_result.getVStopTime(), s_v_start + milliseconds(250));
    EXPECT_EQ(m_result.getIStartTime(), s_i_start + milliseconds(20));
    EXPECT_EQ(m_result.getIStartTime(1), s_i_start + milliseconds(70));
    EXPECT_EQ(m_result.getIStackTime(0), s_i_start + milliseconds(20));
    EXPECT_EQ(m_result.getIStopTime(0), s_i_start + milliseconds(70));
    EXPECT_EQ(m_result.getIStopTime(), s_i_start + milliseconds(120));
}

// Stack indexes come from stored results; one far past any recording must
// not wrap the nanosecond count into a plausible time.
TEST_F(StackedResultTest, StackTimesBeyondTheTimeRangeThrow) {
    // 2^62 samples of 1 ms are 2^62 * 10^6 ns. Reduced to 64 bits that product is exactly 0, which
    // would pass for the recording start.
    constexpr std::uint64_t s_far = std::uint64_t{1} << 62;
    ResultAccess::setStacks(m_result, {{s_far, StackPhase::Positive}},
                            {{s_far, StackPhase::Positive}});
    // The sample number itself is still readable, as only the conversion to a time overflows.
    EXPECT_EQ(m_result.getVStartSample(), s_far);
    EXPECT_THROW(m_result.getVStartTime(), std::overflow_error);
    EXPECT_THROW(m_result.getVStopTime(0), std::overflow_error);
    EXPECT_THROW(m_result.getIStackTime(0), std::overflow_error);
    EXPECT_THROW(m_result.getIStopTime(), std::overflow_error);
}

// A stack start near the top of the sample range: the stop sample half a
// stack later does not exist.
TEST_F(StackedResultTest, StackStopSamplesBeyondTheSampleRangeThrow) {
    // Ten below the maximum, so adding either half period, 50 or 25, passes the end of the range.
    constexpr std::uint64_t s_top = std::numeric_limits<std::uint64_t>::max() - 10;
    ResultAccess::setStacks(m_result, {{s_top, StackPhase::Positive}},
                            {{s_top, StackPhase::Positive}});
    EXPECT_THROW(m_result.getVStopSample(0), std::overflow_error);
    EXPECT_THROW(m_result.getVStopSample(), std::overflow_error);
    EXPECT_THROW(m_result.getIStopSample(0), std::overflow_error);
    EXPECT_THROW(m_result.getIStopTime(), std::overflow_error);
}

TEST_F(StackedResultTest, StackIndexesPastTheEndThrow) {
    expectSubscriptError([&] { m_result.getVStartSample(3); });
    expectSubscriptError([&] { m_result.getVStopTime(3); });
    expectSubscriptError([&] { m_result.getIStackTime(2); });
    // With no stacks there is neither a first nor a last one, so the calls without an index must
    // throw as well.
    ResultAccess::setStacks(m_result, {}, {});
    expectSubscriptError([&] { m_result.getVStartSample(); });
    expectSubscriptError([&] { m_result.getVStopSample(); });
    expectSubscriptError([&] { m_result.getIStartTime(); });
    expectSubscriptError([&] { m_result.getIStopTime(); });
}

// Sample numbers come from the stacks alone and survive a missing channel. Times need the start
// and sample time of their own channel, and getStackIndex needs those of the V channel.
TEST_F(StackedResultTest, TimesNeedTheChannel) {
    ResultAccess::setChannels(m_result, m_v, nullptr);
    EXPECT_THROW(m_result.getIStartTime(), std::logic_error);
    EXPECT_EQ(m_result.getIStartSample(), 10u);
    ResultAccess::setChannels(m_result, nullptr, nullptr);
    EXPECT_THROW(m_result.getVStartTime(), std::logic_error);
    EXPECT_THROW(m_result.getStackIndex(s_v_start), std::logic_error);
}

struct StackIndexCase {
    double milliseconds; // after the V start
    std::uint64_t stack;
    StackPhase phase;
};

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of StackIndexCase. Twelve digits keep 149.999999 apart from 150, which the default six would
// merge.
void PrintTo(const StackIndexCase& c, std::ostream* os) {
    *os << std::setprecision(12) << c.milliseconds << " ms";
}

// The base fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class StackIndexTest : public StackedResultTest,
                       public ::testing::WithParamInterface<StackIndexCase> {};

// The cases lie on each boundary and one nanosecond to either side of it. A start belongs to its
// own stack and the final stop to none: 150 ms is stack 1, and 250 ms is no stack.
TEST_P(StackIndexTest, FindsTheStackThatHoldsTheInstant) {
    const StackIndexCase& c = GetParam();
    const auto found = m_result.getStackIndex(s_v_start + milliseconds(c.milliseconds));
    EXPECT_EQ(found.first, c.stack);
    EXPECT_EQ(found.second, c.phase);
}

// Each stack holds its start sample up to the next start; the last one up to
// its stop sample.
INSTANTIATE_TEST_SUITE_P(Boundaries, StackIndexTest,
                         ::testing::Values(StackIndexCase{-0.000001, s_none, StackPhase::None},
                                           StackIndexCase{0, s_none, StackPhase::None},
                                           StackIndexCase{99.999999, s_none, StackPhase::None},
                                           StackIndexCase{100, 0, StackPhase::Positive},
                                           StackIndexCase{100.000001, 0, StackPhase::Positive},
                                           StackIndexCase{149.999999, 0, StackPhase::Positive},
                                           StackIndexCase{150, 1, StackPhase::Negative},
                                           StackIndexCase{150.000001, 1, StackPhase::Negative},
                                           StackIndexCase{199.999999, 1, StackPhase::Negative},
                                           StackIndexCase{200, 2, StackPhase::Positive},
                                           StackIndexCase{200.000001, 2, StackPhase::Positive},
                                           StackIndexCase{249.999999, 2, StackPhase::Positive},
                                           StackIndexCase{250, s_none, StackPhase::None},
                                           StackIndexCase{1000, s_none, StackPhase::None}));

// Round trip from index to time and back, which would break if rounding moved a start into the
// stack before it.
TEST_F(StackedResultTest, StackIndexOfEachStackTime) {
    for (std::uint64_t stack = 0; stack < 3; ++stack)
        EXPECT_EQ(m_result.getStackIndex(m_result.getVStackTime(stack)).first, stack);
}

TEST(StackCountTest, CountsOverTheVStacks) {
    ComputedInjectionResult result(0, 0, 8, 0);
    ResultAccess::setStacks(result,
                            {{0, StackPhase::None},
                             {4, StackPhase::Positive},
                             {8, StackPhase::Negative},
                             {12, StackPhase::Positive}},
                            {{0, StackPhase::Negative}});
    EXPECT_EQ(result.getNStack(), 3u);
    EXPECT_EQ(result.getNStack(StackPhase::Positive), 2u);
    EXPECT_EQ(result.getNStack(StackPhase::Negative), 1u);
    EXPECT_EQ(result.getNStack(StackPhase::None), 1u);
    const std::map<StackPhase, std::uint64_t> phases{
        {StackPhase::None, 1}, {StackPhase::Positive, 2}, {StackPhase::Negative, 1}};
    EXPECT_EQ(result.getNStackPhase(), phases);
    EXPECT_EQ(result.getPeriodV(), 8u);
}

// 100 V samples of 1 ms make the period. Before a type is set the injection time is half of it, 50
// ms, and RhoAndIP makes it a quarter, 25 ms.
TEST_F(StackedResultTest, PeriodAndInjectionTime) {
    EXPECT_EQ(m_result.getPeriod(), milliseconds(100));
    EXPECT_EQ(m_result.getInjectionTime(), milliseconds(50));
    ResultAccess::setInjectionType(m_result, InjectionType::RhoAndIP);
    EXPECT_EQ(m_result.getInjectionTime(), milliseconds(25));
}

TEST_F(StackedResultTest, DevicesRsCheckAndNames) {
    EXPECT_EQ(m_result.getVDevice(), m_v_status);
    EXPECT_EQ(m_result.getIDevice(), m_i_status);
    EXPECT_EQ(m_result.getRsCheck(), 0.75);
    EXPECT_FALSE(m_result.isRXOnly());
    EXPECT_EQ(m_result.getName(), "00007-00008_3_4-00012-00345_1_2");
    ResultAccess::setChannels(m_result, m_v, nullptr);
    EXPECT_EQ(m_result.getIDevice(), nullptr);
    EXPECT_EQ(m_result.getName(), "00012-00345_1_2");
    ResultAccess::setChannels(m_result, nullptr, m_i);
    EXPECT_EQ(m_result.getName(), "");
    EXPECT_EQ(m_result.getVDevice(), nullptr);
    EXPECT_THROW(m_result.getRsCheck(), std::logic_error);
}

// The injection part is dropped when its name is empty or its number is s_none. Zero is an
// ordinary number, and so is 18446744073709551614, one below s_none.
TEST(ResultNameTest, FromNamesAndNumbers) {
    EXPECT_EQ(BareInjectionResult::generateName("A", 1, 2, "B", 3, 4), "B_3_4-A_1_2");
    EXPECT_EQ(BareInjectionResult::generateName("A", 1, 2, "B", s_none, 4), "A_1_2");
    EXPECT_EQ(BareInjectionResult::generateName("A", 1, 2, "", 3, 4), "A_1_2");
    EXPECT_EQ(BareInjectionResult::generateName("A", 0, 18446744073709551614u, "B", 10, 0),
              "B_10_0-A_0_18446744073709551614");
}

TEST(ResultNameTest, FromStarts) {
    const auto v = std::make_shared<StubStatus>(std::make_shared<StubDevice>(1, 2), 5, s_v_start,
                                                milliseconds(1));
    const auto i = std::make_shared<StubStatus>(std::make_shared<StubDevice>(3, 4), 6, s_v_start,
                                                milliseconds(1));
    EXPECT_EQ(BareInjectionResult::generateName(v, 7, i, 8), "00003-00004_6_8-00001-00002_5_7");
    EXPECT_EQ(BareInjectionResult::generateName(v, 7, nullptr, 8), "00001-00002_5_7");
    EXPECT_EQ(BareInjectionResult::generateName(nullptr, 7, i, 8), "");
}

TEST(DipoleTest, AnElectrodeAtInfinityOrMissingIsNoDipole) {
    ComputedInjectionResult result(0, 0, 0, 0);
    result.getQuadrupole() = resulttest::wenner();
    EXPECT_TRUE(result.isABdipole());
    EXPECT_TRUE(result.isMNdipole());
    // A position of 1e7 counts as infinitely far away. Only the AB pair is affected, as each pair
    // is judged by its own electrodes.
    result.getQuadrupole().setB(electrodeAt(9, 1e7));
    EXPECT_FALSE(result.isABdipole());
    EXPECT_TRUE(result.isMNdipole());
    result.getQuadrupole().setM(nullptr);
    EXPECT_FALSE(result.isMNdipole());
}

// A result whose use of the I electrodes is observed.
class UseIPosResult : public ComputedInjectionResult {
public:
    using ComputedInjectionResult::ComputedInjectionResult;
    // Collects the flags passed to the hook in call order, so the test can check both their values
    // and their number.
    std::vector<bool> told;

protected:
    void updateUseIPos(bool useIPosition) override { told.push_back(useIPosition); }
};

TEST_F(StackedResultTest, UseIPosTakesCurrentElectrodesFromTheIChannel) {
    // Starts with no stacks and its own channels, since useIPos works on electrodes only.
    UseIPosResult result(0, 0, 0, 0);
    ResultAccess::setChannels(result, m_v, m_i);
    const Quadrupole& v = m_v->getQuadrupole();
    const Quadrupole& i = m_i->getQuadrupole();

    result.useIPos(true);
    EXPECT_EQ(result.getQuadrupole().getA(), i.getA());
    EXPECT_EQ(result.getQuadrupole().getB(), i.getB());
    EXPECT_EQ(result.getQuadrupole().getM(), v.getM());
    EXPECT_EQ(result.getQuadrupole().getN(), v.getN());

    result.useIPos(false);
    for (const ElectrodeName name :
         {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M, ElectrodeName::N})
        EXPECT_EQ(result.getQuadrupole().get(name), v.get(name));

    ResultAccess::setChannels(result, m_v, nullptr);
    // Cleared first, so that the V electrodes found afterwards must come from this call and not
    // from the one before.
    result.getQuadrupole() = Quadrupole();
    result.useIPos(true);
    for (const ElectrodeName name :
         {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M, ElectrodeName::N})
        EXPECT_EQ(result.getQuadrupole().get(name), v.get(name));
    EXPECT_EQ(result.told, (std::vector<bool>{true, false, true}));

    ResultAccess::setChannels(result, nullptr, m_i);
    EXPECT_THROW(result.useIPos(true), std::logic_error);
}

// Window values of both polarities, with n+ = 2 and n- = 1.
class WindowVectorTest : public ::testing::Test {
protected:
    // Two positive and one negative stack give unequal weights, so an unweighted mean or swapped
    // polarities would produce other numbers.
    WindowVectorTest() {
        ResultAccess::setStacks(
            m_result,
            {{0, StackPhase::Positive}, {5, StackPhase::Negative}, {10, StackPhase::Positive}});
    }
    // Stores each vector twice, so that the MIp and IpCurve getters read separate copies of the
    // same numbers and can share their expected results.
    void setParts(const Vector& positive, const Vector& positiveErrors, const Vector& negative,
                  const Vector& negativeErrors) {
        ResultAccess::setPart(m_result.getPosResult().getAsc(),
                              {0, 0, positive, positiveErrors, positive, positiveErrors});
        ResultAccess::setPart(m_result.getNegResult().getAsc(),
                              {0, 0, negative, negativeErrors, negative, negativeErrors});
    }
    ComputedInjectionResult m_result{0, 0, 10, 0};
};

TEST_F(WindowVectorTest, WeightedPerWindow) {
    setParts({1, 2, 3}, {0.1, 0.2, 0.3}, {4, 5, 6}, {0.4, 0.5, 0.6});
    // ((2 + 4) / 3, (4 + 5) / 3, (6 + 6) / 3); errors hypot(2 e+, e-) / 3; relative hypot(2 e+, e-)
    // / S.
    const Vector values{2, 3, 4};
    const Vector errors{std::hypot(0.2, 0.4) / 3, std::hypot(0.4, 0.5) / 3,
                        std::hypot(0.6, 0.6) / 3};
    const Vector relative{std::hypot(0.2, 0.4) / 6, std::hypot(0.4, 0.5) / 9,
                          std::hypot(0.6, 0.6) / 12};
    // Each expected vector is checked against both getter families. The relative error is the
    // error divided by the value, so the common divisor 3 cancels and the weighted sums 6, 9 and
    // 12 remain.
    for (const auto& [actual, expected] :
         {std::pair{m_result.getMIp(true), values}, std::pair{m_result.getIpCurve(true), values},
          std::pair{m_result.getMIpError(true), errors},
          std::pair{m_result.getIpCurveError(true), errors},
          std::pair{m_result.getMIpRelativeError(true), relative},
          std::pair{m_result.getIpCurveRelativeError(true), relative}}) {
        // Must stop the test on a wrong size, because the loop below indexes without a check.
        ASSERT_EQ(actual.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(actual[k], expected[k]);
    }
    // setParts fills only the part that true selects, so false finds no windows.
    EXPECT_TRUE(m_result.getMIp(false).empty());
}

TEST_F(WindowVectorTest, AZeroSumGivesAnInfiniteRelativeErrorWithoutReadingTheErrors) {
    // The weighted sums are 2 * 1 - 2 = 0 and 2 * 1 + 1 = 3. The first window needs no errors, but
    // the second does, and the empty error vectors make that read throw.
    setParts({1, 1}, {}, {-2, 1}, {});
    expectSubscriptError(
        [&] { m_result.getMIpRelativeError(true); }); // the second sum is 3: errors read
    // With the zero sum alone, infinity is returned although there are no errors to read.
    setParts({1}, {}, {-2}, {});
    EXPECT_EQ(m_result.getIpCurveRelativeError(true), Vector{s_inf});
}

// The positive polarity sets the number of windows. A negative one that is too short throws
// instead of shortening the result, and with a longer one only the first window counts: (2 * 1 +
// 4) / 3 = 2.
TEST_F(WindowVectorTest, AShorterNegativePolarityThrows) {
    setParts({1, 2, 3}, {0.1, 0.2, 0.3}, {4, 5}, {0.4, 0.5});
    expectSubscriptError([&] { m_result.getMIp(true); });
    expectSubscriptError([&] { m_result.getMIpError(true); });
    expectSubscriptError([&] { m_result.getMIpRelativeError(true); });
    expectSubscriptError([&] { m_result.getIpCurve(true); });
    expectSubscriptError([&] { m_result.getIpCurveError(true); });
    // A longer negative polarity is cut to the positive one's size.
    setParts({1}, {0.1}, {4, 5}, {0.4, 0.5});
    EXPECT_EQ(m_result.getMIp(true), Vector{2});
}

// Removes 1 from every sample and records what it was given.
class RecordingExtractor : public PSExtractorImpl<RecordingExtractor> {
public:
    static inline const std::string s_type_name = "ResultTestRecordingExtractor";
    // Registration happens while this variable is initialised, before the tests run. It uses
    // s_type_name, which therefore has to be defined above it.
    static inline const std::uint64_t s_registration_id =
        PSExtractor::registerPSExtractorType(s_type_name, &RecordingExtractor::create);

    struct Call {
        std::uint64_t period;
        HighPrecisionTime sample_time;
        std::vector<std::uint64_t> fronts;
        InjectionType type;
    };
    // Static because the result creates the extractor from its registered name, so a test never
    // has the instance in hand. The list outlives a test and must be cleared before use.
    static inline std::vector<Call> calls;

    double executeInPlace(std::vector<double>& samples, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& stackFronts,
                          InjectionType type) const override {
        calls.push_back({period, sampleTime, stackFronts, type});
        for (double& sample : samples)
            sample -= 1.0;
        return 1.0;
    }
};

TEST_F(StackedResultTest, DriftFreeSamplesComeFromTheNamedExtractor) {
    // This channel type can carry samples, unlike the fixture's m_v.
    auto channel = std::make_shared<StubChannel>(2, m_v_status, resulttest::wenner(), true);
    channel->setData({5, 6, 7});
    ResultAccess::setChannels(m_result, channel, m_i);
    ResultAccess::setInjectionType(m_result, InjectionType::RhoAndIP);
    ResultAccess::setNames(m_result, "", {}, RecordingExtractor::s_type_name);
    RecordingExtractor::calls.clear();

    EXPECT_EQ(m_result.getPS(), (Vector{4, 5, 6}));
    // The extractor changes its input in place, so getPS must hand it a copy: the channel still
    // holds its recorded values.
    EXPECT_EQ(channel->getData(), (Vector{5, 6, 7}));
    ASSERT_EQ(RecordingExtractor::calls.size(), 1u);
    const RecordingExtractor::Call& call = RecordingExtractor::calls[0];
    // The extractor is given V quantities throughout: the period in V samples, the V sample time
    // and the V stack starts.
    EXPECT_EQ(call.period, 100u);
    EXPECT_EQ(call.sample_time, milliseconds(1));
    EXPECT_EQ(call.fronts, (std::vector<std::uint64_t>{100, 150, 200}));
    EXPECT_EQ(call.type, InjectionType::RhoAndIP);
}

TEST_F(StackedResultTest, DriftFreeSamplesNeedSamplesAndAKnownExtractor) {
    ResultAccess::setNames(m_result, "", {}, RecordingExtractor::s_type_name);
    // Missing samples are not an error and give an empty result, even with a known extractor.
    EXPECT_TRUE(m_result.getPS().empty()); // the V channel carries no samples
    // No setData call is needed: a channel of the type that carries samples is enough to reach the
    // lookup by name, which then fails.
    auto channel = std::make_shared<StubChannel>(2, m_v_status, resulttest::wenner(), true);
    ResultAccess::setChannels(m_result, channel, m_i);
    ResultAccess::setNames(m_result, "", {}, "NoSuchExtractor");
    try {
        m_result.getPS();
        FAIL() << "unknown extractor used";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unknown ps extractor");
    }
}

} // namespace
