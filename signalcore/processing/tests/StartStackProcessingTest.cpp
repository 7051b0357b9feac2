#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/drift/AlternatingFilter.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/tests/FakeModel.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "testsupport/ExpectMessage.h"

#include <atomic>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace fakes;
using IPWindowing = InjectionPeriodData::IPWindowing;

const HighPrecisionTime s_ms = HighPrecisionTime::s_millisecond;
// The sampling step of 10 ms. response() and recording() repeat it as the literal 0.01, and 200
// samples of on time stand for 2 s.
const HighPrecisionTime s_dt = s_ms * 10;
constexpr std::uint64_t s_half = 400; // samples of one stack (half of 8 s)
// Deliberately not a multiple of s_half: a stack position computed from sample 0 instead of from
// the first front would give different values.
constexpr std::uint64_t s_first_front = 137;
constexpr double s_i0 = 2.0;
constexpr double s_r0 = 60.0;

// The earth's response to one polarity: during the on time (200 samples)
// the voltage rises towards R0 I0, then it decays.
double response(std::uint64_t t) {
    // Time in seconds since the front. During the on time the value climbs from 0.7 * 120 = 84
    // towards 120.
    const double x = static_cast<double>(t) * 0.01;
    if (t < 200)
        return s_r0 * s_i0 * (1.0 - 0.3 * std::exp(-x / 0.25));
    // Subtracting 2.0 counts the time from the switch-off, so the decay starts at 0.08 * 120 = 9.6
    // at t = 200.
    return s_r0 * s_i0 * 0.08 * std::exp(-(x - 2.0) / 0.4);
}

// Factor-4 injection of 8 s at 10 ms; the IP windows of the built-in 2 s
// injection time, and a programmable scheme the tests choose.
std::shared_ptr<InjectionPeriodData> periodData(InjectionAnalysisScheme programmable = {}) {
    // Twenty-one boundaries, 24, 32 and so on up to 184, enclose 20 windows of 8 samples. Counted
    // from the switch-off, the last one ends at sample 384 of a stack, inside its 400.
    std::vector<std::uint64_t> arithmetic{24};
    for (int j = 0; j < 20; ++j)
        arithmetic.push_back(arithmetic.back() + 8);
    // The position in this vector selects the windowing: slot 0 serves IPWindowing::Arithmetic and
    // slot 4 IPWindowing::Programmable. The other slots stay empty because no test asks for them.
    std::vector<InjectionAnalysisScheme> schemes(5);
    schemes[0] = InjectionAnalysisScheme(arithmetic, s_dt);
    schemes[4] = std::move(programmable);
    // The on time, the V delay and the V end margin. In samples, the V window runs from 126 to 200
    // - 8 = 192, the 66 samples that expectedVp() averages.
    return std::make_shared<InjectionPeriodData>(s_ms * 2000, s_ms * 1260, s_ms * 80,
                                                 std::move(schemes));
}

struct Recording {
    std::vector<double> v;
    std::vector<double> i;
};

// `stacks` stacks from the first front on, alternating polarity, with a
// silent lead-in and a linear drift a + b t on V.
Recording recording(std::uint64_t stacks, double a = 0.0, double b = 0.0) {
    // One half more than the stacks needs: the boundary that closes the last stack then still lies
    // inside the record. For 10 stacks the length is 137 + 11 * 400 = 4537.
    const std::uint64_t length = s_first_front + (stacks + 1) * s_half;
    Recording r{std::vector<double>(length, 0.0), std::vector<double>(length, 0.0)};
    for (std::uint64_t k = 0; k <= stacks; ++k) {
        // Even stacks are positive, so the first stack is positive; the phases expected in the
        // tests depend on this.
        const double sign = k % 2 == 0 ? 1.0 : -1.0;
        for (std::uint64_t t = 0; t < s_half; ++t) {
            const std::uint64_t sample = s_first_front + k * s_half + t;
            r.v[sample] = sign * response(t);
            r.i[sample] = t < 200 ? sign * s_i0 : 0.0;
        }
    }
    // The drift is added in a separate pass so that it also covers the lead-in, as it would in a
    // continuous record.
    for (std::uint64_t sample = 0; sample < length; ++sample)
        r.v[sample] += a + b * static_cast<double>(sample) * 0.01;
    return r;
}

std::shared_ptr<FakeStatus> statusOf(std::uint16_t serial, std::uint64_t samples,
                                     double txCurrent = 0.0) {
    auto status = std::make_shared<FakeStatus>(std::make_shared<FakeDevice>(serial, serial),
                                               seconds(1'700'000'000), s_dt, samples);
    status->txCurrent = txCurrent;
    return status;
}

// Channels 3 and 7 of one V start (7 at twice the voltage) and the I
// channel; `stacks` stacks.
IV_SynchronizedStart::Fields fields(std::uint64_t stacks, const Recording& r,
                                    std::shared_ptr<InjectionPeriodData> data = periodData()) {
    auto vStatus = statusOf(10, r.v.size());
    auto iStatus = statusOf(20, r.i.size());
    IV_SynchronizedStart::Fields f;
    // Maps a channel number to its position. vData, vChannels, quadrupoles, vOverloadSamples and
    // coarseVp follow this order and must be extended together.
    f.channelIndex = {{3, 0}, {7, 1}};
    std::vector<double> doubled = r.v;
    for (double& value : doubled)
        value *= 2.0;
    f.vData = {r.v, doubled};
    f.iData = r.i;
    // The loop includes k == stacks because n stacks need n + 1 boundaries: the last entry is an
    // end, not the start of another stack.
    for (std::uint64_t k = 0; k <= stacks; ++k) {
        f.vStackSamples.push_back(s_first_front + k * s_half);
        f.iStackSamples.push_back(s_first_front + k * s_half);
    }
    f.vChannels = {std::make_shared<FakeChannel>(vStatus, 3, dipole(0.0, 10.0), r.v),
                   std::make_shared<FakeChannel>(vStatus, 7, dipole(10.0, 20.0), doubled)};
    f.iChannel = std::make_shared<FakeChannel>(iStatus, 1, dipole(0.0, 1.0), r.i, false);
    f.injection = InjectionData(s_ms * 8000, std::move(data));
    f.quadrupoles = {dipole(0.0, 10.0), dipole(10.0, 20.0)};
    f.nStack = stacks;
    f.lostPPS = false;
    f.ppsOffsetSeconds = 1;
    f.vOverloadSamples = {0, 5};
    f.coarseVp = {1.0, 2.0};
    f.coarseIn = s_i0;
    f.frontDetectorName = "BTFrontDetector";
    return f;
}

// The same start without I channel, at a transmitter current.
IV_SynchronizedStart::Fields vOnly(std::uint64_t stacks, const Recording& r, double current) {
    IV_SynchronizedStart::Fields f = fields(stacks, r);
    f.iChannel.reset();
    f.iData = {current};
    f.iStackSamples.clear();
    return f;
}

// The mean of the model over the V window, computed without the drift, so a result agrees with it
// only if the drift was removed.
double expectedVp() {
    double sum = 0.0;
    for (std::uint64_t t = 126; t < 192; ++t)
        sum += response(t);
    return sum / 66.0;
}

TEST(StartStackProcessing, ResistanceChargeabilityAndStacksOfEveryChannel) {
    // A drift of 5 plus 0.2 per second, large enough to spoil the 1e-6 tolerances below if it
    // stayed in the data.
    const Recording r = recording(10, 5.0, 0.2);
    const IV_SynchronizedStart start(fields(10, r));
    const auto results = start.processSquare(ProcessSquareOptions(), {});
    ASSERT_EQ(results.size(), 2u);
    const ComputedInjectionResult& first = results.at(3);
    const ComputedInjectionResult& second = results.at(7);

    const double vp = expectedVp();
    EXPECT_NEAR(first.getPosResult().getPolarizationVoltage(), vp, 1e-6 * vp);
    EXPECT_NEAR(first.getNegResult().getPolarizationVoltage(), -vp, 1e-6 * vp);
    // The expected value is doubled, and so is the tolerance, which keeps the relative precision
    // at 1e-6.
    EXPECT_NEAR(second.getPosResult().getPolarizationVoltage(), 2.0 * vp, 2e-6 * vp);
    EXPECT_DOUBLE_EQ(first.getPosResult().getInjectedCurrent(), s_i0);
    EXPECT_DOUBLE_EQ(first.getNegResult().getInjectedCurrent(), -s_i0);
    // The descending window values of the model: mean over the window of
    // response(200 + t) / Vp.
    for (std::uint64_t j = 0; j < 20; ++j) {
        // Window j covers the samples 24 + 8j to 31 + 8j after the switch-off, for instance 224 to
        // 231 of the stack for j = 0. Both polarities expect the same positive value because the
        // sign cancels in the division by Vp.
        double sum = 0.0;
        for (std::uint64_t t = 24 + 8 * j; t < 32 + 8 * j; ++t)
            sum += response(200 + t) / vp;
        EXPECT_NEAR(first.getPosResult().getDesc().getMIp()[j], sum / 8.0, 1e-6) << j;
        EXPECT_NEAR(first.getNegResult().getDesc().getMIp()[j], sum / 8.0, 1e-6) << j;
    }
    // The drift the extractor took away, at the middle of the stacks.
    const double middle = static_cast<double>(s_first_front + 5 * s_half) * 0.01;
    // The middle is sample 137 + 2000 = 2137, or 21.37 s, where the drift is 5 + 0.2 * 21.37,
    // about 9.27.
    EXPECT_NEAR(first.getSpontaneousPotential(), 5.0 + 0.2 * middle, 0.05);

    ASSERT_EQ(first.getStackSamplesV().size(), 10u);
    for (std::uint64_t k = 0; k < 10; ++k) {
        EXPECT_EQ(first.getStackSamplesV()[k].first, s_first_front + k * s_half);
        EXPECT_EQ(first.getStackSamplesV()[k].second,
                  k % 2 == 0 ? StackPhase::Positive : StackPhase::Negative);
    }
    EXPECT_EQ(first.getStackSamplesI(), first.getStackSamplesV());
    // The stacked curve holds one full period: the positive half in 0 to 399 and the negative half
    // in 400 to 799. Index 450 below is therefore 50 samples into the negative on time.
    EXPECT_EQ(first.getVStackData().size(), 800u);
    // The wide tolerance leaves room for drift in the stacked curve: at t = 150 it averages about
    // 8.8 over the five positive stacks, within the accepted 0 to 10.
    EXPECT_NEAR(first.getVStackData()[150], response(150) + 5.0, 5.0);
    EXPECT_DOUBLE_EQ(first.getIStackData()[50], s_i0);
    EXPECT_DOUBLE_EQ(first.getIStackData()[450], -s_i0);

    EXPECT_EQ(second.getOverloadedSamplesV(), 5u);
    EXPECT_EQ(first.getPPSOffset(), 1);
    EXPECT_FALSE(first.getLostPPS());
    EXPECT_EQ(first.getPSExtractor(), "AlternatingFilter");
    EXPECT_TRUE(first.getPostProcessingFilters().empty());
    // The settings come back in samples: 1260 ms and 80 ms at 10 ms per sample.
    EXPECT_EQ(first.getVDelay(), 126u);
    EXPECT_EQ(first.getVEnd(), 8u);
    EXPECT_EQ(first.getTM().front(), 24u);
    EXPECT_EQ(first.getVChan()->getChannel(), 3u);
    // No fit was requested, and these are the values a part then holds.
    EXPECT_EQ(first.getPosResult().getAsc().getColeColeTau(), 1.0);
    EXPECT_EQ(first.getPosResult().getAsc().getColeColeC(), 0.0);
}

TEST(StartStackProcessing, RejectedStacksAreListedAndLeftOut) {
    const Recording r = recording(5);
    const IV_SynchronizedStart start(fields(5, r));
    // Stack 99 does not exist among the five but is tolerated, as the list also names a valid one.
    // Dropping stack 2 leaves 0 and 4 as positive and 1 and 3 as negative.
    const auto results = start.processSquare(ProcessSquareOptions(), {2, 99});
    const auto& stacks = results.at(3).getStackSamplesV();
    ASSERT_EQ(stacks.size(), 5u);
    EXPECT_EQ(stacks[2].second, StackPhase::None);
    EXPECT_EQ(results.at(3).getNStack(StackPhase::Positive), 2u);
    EXPECT_EQ(results.at(3).getNStack(StackPhase::Negative), 2u);
}

// A stack whose IP windows would be read past the end of the record is
// left out, never read outside it.
TEST(StartStackProcessing, StacksBeyondTheRecordAreLeftOut) {
    Recording r = recording(4);
    // The record now ends at sample 1637, 300 samples into the last stack, which starts at 1337
    // and whose windows reach 384 samples in. The cut has to come before fields(), which copies
    // the samples.
    r.v.resize(s_first_front + 3 * s_half + 300);
    r.i.resize(r.v.size());
    IV_SynchronizedStart::Fields f = fields(4, r);
    // The closing boundary moves to the new end, so that it does not lie beyond the samples.
    f.vStackSamples.back() = r.v.size();
    f.iStackSamples.back() = r.v.size();
    const auto results =
        IV_SynchronizedStart(std::move(f)).processSquare(ProcessSquareOptions(), {});
    EXPECT_EQ(results.at(3).getStackSamplesV()[3].second, StackPhase::None);
    EXPECT_EQ(results.at(3).getNStack(), 3u);
}

TEST(StartStackProcessing, RefusedSettings) {
    const Recording r = recording(4);
    const IV_SynchronizedStart start(fields(4, r));
    expectMessage<std::runtime_error>(
        [&] {
            // Both entries lie outside the four stacks; with nothing valid in the list, the call
            // is refused.
            start.processSquare(ProcessSquareOptions(), {6, 7});
        },
        "noisy stack have to be in range [0;4[");

    ProcessSquareOptions programmable;
    programmable.ipWindowing = IPWindowing::Programmable;
    const struct {
        std::vector<HighPrecisionTime> boundaries;
        const char* message;
    } schemes[] = {
        {{s_ms * 500, s_ms * 400}, " M time windows are not sorted "},
        {{s_ms * 500, s_ms * 2000}, " M time windows are too long "},
    };
    // The first scheme goes backwards from 500 to 400 ms, the second reaches the full 2000 ms of
    // on time. The start is built outside the checked call, so the exception must come from
    // processSquare().
    for (const auto& scheme : schemes) {
        const IV_SynchronizedStart custom(
            fields(4, r, periodData(InjectionAnalysisScheme(scheme.boundaries))));
        expectMessage<std::runtime_error>([&] { custom.processSquare(programmable, {}); },
                                          scheme.message);
    }

    // In samples of a 200-sample on time: a delay of 200 leaves nothing to average; a window from
    // 195 to 200 - 8 = 192 ends before it begins; an end margin of 250 exceeds the on time, where
    // an unsigned 200 - 250 would wrap around.
    const struct {
        HighPrecisionTime vDelay;
        HighPrecisionTime vEnd;
        const char* message;
    } delays[] = {
        {s_ms * 2000, s_ms * 80, " V delay is too long "},
        {s_ms * 1950, s_ms * 80, " empty V window "},
        {s_ms * 100, s_ms * 2500, " empty V window "},
    };
    for (const auto& delay : delays) {
        auto data = std::make_shared<InjectionPeriodData>(s_ms * 2000, delay.vDelay, delay.vEnd,
                                                          std::vector<InjectionAnalysisScheme>(5));
        const IV_SynchronizedStart custom(fields(4, r, data));
        expectMessage<std::runtime_error>([&] { custom.processSquare(ProcessSquareOptions(), {}); },
                                          delay.message);
    }
}

// Without I channel the transmitter current stands for the current; a
// negative one puts the polarity recorded with positive current first.
TEST(StartStackProcessing, StartWithoutIChannel) {
    const Recording r = recording(6);
    // The default options are used as for a paired start; the current, having no record to
    // average, must come back as exactly 2.5 and -2.5.
    const auto results =
        IV_SynchronizedStart(vOnly(6, r, 2.5)).processSquare(ProcessSquareOptions(), {});
    const ComputedInjectionResult& result = results.at(3);
    EXPECT_FALSE(result.getIChan());
    EXPECT_TRUE(result.getIStackData().empty());
    EXPECT_EQ(result.getPosResult().getInjectedCurrent(), 2.5);
    EXPECT_EQ(result.getNegResult().getInjectedCurrent(), -2.5);
    const double vp = result.getPosResult().getPolarizationVoltage();
    EXPECT_GT(vp, 0.0);

    const auto swapped =
        IV_SynchronizedStart(vOnly(6, r, -2.5)).processSquare(ProcessSquareOptions(), {});
    const ComputedInjectionResult& reversed = swapped.at(3);
    // With -2.5 the stacks recorded first have negative current, so they become the negative
    // result. The positive result then carries the voltage that was the negative one before, and
    // the two halves of the stacked curve change places: index 0 now holds what was at 400.
    EXPECT_EQ(reversed.getPosResult().getInjectedCurrent(), 2.5);
    EXPECT_EQ(reversed.getPosResult().getPolarizationVoltage(),
              result.getNegResult().getPolarizationVoltage());
    EXPECT_EQ(reversed.getVStackData()[0], result.getVStackData()[400]);
}

// Cancels at its second look.
class CancellingCallback : public DummyProgressCallback {
public:
    // The first look returns false, so the work gets under way; from the second on it returns
    // true. The count is not reset, so a test needs a fresh object.
    bool IsCancelled() const override { return ++m_looks >= 2; }

private:
    // Mutable because IsCancelled() is const, and atomic so that looks from several threads are
    // counted correctly.
    mutable std::atomic<int> m_looks{0};
};

TEST(StartStackProcessing, CancellationKeepsNoResult) {
    const Recording r = recording(6);
    CancellingCallback progress;
    // A cancelled start returns an empty map, whereas a single pair, which has to return a result,
    // throws; see CancellationGivesNoResult.
    EXPECT_TRUE(IV_SynchronizedStart(fields(6, r))
                    .processSquare(ProcessSquareOptions(), {}, progress)
                    .empty());
}

// Fails on any record that holds a NaN.
class FussyExtractor : public PSExtractor {
public:
    // Returns a new heap object, which the caller has to delete.
    PSExtractor* clone() const override { return new FussyExtractor(*this); }
    // Scans the whole record, not just the stacks, and leaves the samples as they are; the
    // returned 0.0 stands for no drift.
    double executeInPlace(std::vector<double>& samples, std::uint64_t, const HighPrecisionTime&,
                          const std::vector<std::uint64_t>&, InjectionType) const override {
        for (double value : samples)
            if (std::isnan(value))
                throw std::domain_error("NaN in the record");
        return 0.0;
    }
    std::uint64_t getTypeId() const override { return 99; }
    std::string getTypeName() const override { return "FussyExtractor"; }
};

// A channel whose drift cannot be extracted is left out; when no channel's
// can, the call fails.
TEST(StartStackProcessing, DriftFailureLosesOnlyItsChannel) {
    const Recording r = recording(4);
    ProcessSquareOptions options;
    options.psExtractor = std::make_shared<FussyExtractor>();
    IV_SynchronizedStart::Fields f = fields(4, r);
    // Sample 10 lies in the lead-in, before the first front at 137. No stack contains it, so a
    // channel can be lost here only through the extractor.
    f.vData[1][10] = std::nan("");
    // Passes a copy, as f is modified again below for the case where both channels fail.
    const auto results = IV_SynchronizedStart(f).processSquare(options, {});
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(results.contains(3));

    f.vData[0][10] = std::nan("");
    const IV_SynchronizedStart hopeless(std::move(f));
    // The caller sees a std::runtime_error with its own text, not the std::domain_error the
    // extractor threw.
    expectMessage<std::runtime_error>([&] { hopeless.processSquare(options, {}); },
                                      "cannot extract PS");
}

TEST(StartStackProcessing, ColeColeFitOfEveryPart) {
    const Recording r = recording(4);
    ProcessSquareOptions options;
    options.fitColeCole = true;
    const auto results = IV_SynchronizedStart(fields(4, r)).processSquare(options, {});
    const ComputedInjectionResult& result = results.at(3);
    // The descending curve is a decay of about 0.08 at its start.
    EXPECT_GT(result.getPosResult().getDesc().getColeColeM(), 0.01);
    // The decay is relative to the voltage of its own polarity, so the chargeability is positive
    // for the negative polarity too.
    EXPECT_GT(result.getNegResult().getDesc().getColeColeM(), 0.01);
    EXPECT_GT(result.getPosResult().getDesc().getColeColeTau(), 0.0);
}

// The pair of channel m of a start and its I channel, as the synchronisation
// of one injection would hold it.
IV_SynchronizedInjection pairOf(const IV_SynchronizedStart::Fields& start, std::size_t m) {
    // m is the position of the channel, not its number: position 1 is channel 7. Values per
    // channel are taken at m, the remaining ones are common to the start and copied whole.
    IV_SynchronizedInjection::Fields f;
    f.frontDetectorName = start.frontDetectorName;
    f.dataFilters = start.dataFilters;
    f.vData = start.vData[m];
    f.iData = start.iData;
    f.vStackSamples = start.vStackSamples;
    f.iStackSamples = start.iStackSamples;
    f.vChannel = start.vChannels[m];
    f.iChannel = start.iChannel;
    f.period = start.injection;
    f.quadrupole = start.quadrupoles[m];
    f.nStack = start.nStack;
    f.lostPPS = start.lostPPS;
    f.ppsOffsetSeconds = start.ppsOffsetSeconds;
    f.vOverloadSamples = start.vOverloadSamples[m];
    f.iOverloadSamples = start.iOverloadSamples;
    return IV_SynchronizedInjection(std::move(f));
}

void expectSameResult(const ComputedInjectionResult& a, const ComputedInjectionResult& b) {
    // The comparison is exact, without tolerance: both paths must carry out the same operations in
    // the same order. A NaN in either result also fails, since it equals nothing.
    const std::pair<const IPResult*, const IPResult*> polarities[] = {
        {&a.getPosResult(), &b.getPosResult()}, {&a.getNegResult(), &b.getNegResult()}};
    for (const auto& [xp, yp] : polarities) {
        const IPResult& x = *xp;
        const IPResult& y = *yp;
        EXPECT_EQ(x.getPolarizationVoltage(), y.getPolarizationVoltage());
        EXPECT_EQ(x.getInjectedCurrent(), y.getInjectedCurrent());
        EXPECT_EQ(x.getAsc().getCurve(), y.getAsc().getCurve());
        EXPECT_EQ(x.getDesc().getMIp(), y.getDesc().getMIp());
        EXPECT_EQ(x.getDesc().getIp(), y.getDesc().getIp());
    }
    EXPECT_EQ(a.getSpontaneousPotential(), b.getSpontaneousPotential());
    EXPECT_EQ(a.getVStackData(), b.getVStackData());
    EXPECT_EQ(a.getIStackData(), b.getIStackData());
    EXPECT_EQ(a.getStackSamplesV(), b.getStackSamplesV());
    EXPECT_EQ(a.getOverloadedSamplesV(), b.getOverloadedSamplesV());
}

// One pair gives what the same channel of a start gives.
TEST(InjectionStackProcessing, PairGivesTheResultOfItsChannelInAStart) {
    const Recording r = recording(6, 3.0, 0.1);
    const IV_SynchronizedStart::Fields start = fields(6, r);
    // The start is copied because pairOf() still needs its fields. Rejecting stack 1 on both sides
    // checks that the rejection works alike too.
    const auto expected = IV_SynchronizedStart(start).processSquare(ProcessSquareOptions(), {1});
    const AlternatingFilter extractor;
    const ChainPostProcessingFilter none;
    // These arguments spell out what the default options mean for a start: arithmetic windows,
    // averages, no Cole-Cole fit and no post filter. Changing those defaults breaks this
    // comparison.
    const ComputedInjectionResult result = pairOf(start, 1).processSquare(
        &extractor, IPWindowing::Arithmetic, {1}, StatisticFunctionType::Average, false,
        PolarizationComputeType::Standard, none);
    expectSameResult(result, expected.at(7));
    EXPECT_EQ(result.getPSExtractor(), "AlternatingFilter");
}

// The channels of a start share the I side only over the same stacks: a
// channel that cannot read its last stack reduces the I period over fewer
// stacks than the channel after it, which must not take that reduction.
TEST(InjectionStackProcessing, ChannelsOfOtherStacksReduceTheirOwnIPeriod) {
    Recording r = recording(6, 3.0, 0.1);
    // A current that differs from stack to stack.
    for (std::size_t t = 0; t < r.i.size(); ++t)
        r.i[t] += 1e-4 * static_cast<double>(t * t % 9973);
    IV_SynchronizedStart::Fields start = fields(6, r);
    // The last boundary is 137 + 6 * 400 = 2537, and channel 3 keeps 2536 samples, one too few for
    // its sixth stack. Channel 7 keeps its full record.
    start.vData[0].resize(start.vStackSamples.back() - 1);
    const auto results = IV_SynchronizedStart(start).processSquare(ProcessSquareOptions(), {});
    ASSERT_EQ(results.at(3).getNStack(), 5u);
    ASSERT_EQ(results.at(7).getNStack(), 6u);
    const AlternatingFilter extractor;
    const ChainPostProcessingFilter none;
    // A pair processed alone has no other channel to share with, so its result shows what each
    // channel of the start must give.
    for (const auto& [channel, position] : start.channelIndex) {
        SCOPED_TRACE(channel);
        const ComputedInjectionResult alone =
            pairOf(start, position)
                .processSquare(&extractor, IPWindowing::Arithmetic, {},
                               StatisticFunctionType::Average, false,
                               PolarizationComputeType::Standard, none);
        expectSameResult(alone, results.at(channel));
    }
}

TEST(InjectionStackProcessing, VChannelAlone) {
    const Recording r = recording(4);
    const IV_SynchronizedStart::Fields start = vOnly(4, r, 1.5);
    IV_SynchronizedInjection::Fields f;
    f.vData = start.vData[0];
    f.iData = start.iData;
    f.vStackSamples = start.vStackSamples;
    f.vChannel = start.vChannels[0];
    f.period = start.injection;
    f.nStack = start.nStack;
    const AlternatingFilter extractor;
    const ChainPostProcessingFilter none;
    const ComputedInjectionResult result =
        IV_SynchronizedInjection(std::move(f))
            .processSquare(&extractor, IPWindowing::Arithmetic, {}, StatisticFunctionType::Median,
                           false, PolarizationComputeType::Standard, none);
    EXPECT_FALSE(result.getIChan());
    EXPECT_TRUE(result.getIStackData().empty());
    EXPECT_EQ(result.getPosResult().getInjectedCurrent(), 1.5);
    EXPECT_EQ(result.getNegResult().getInjectedCurrent(), -1.5);
}

// A cancelled stack loop gives no result, never a partial one.
TEST(InjectionStackProcessing, CancellationGivesNoResult) {
    const Recording r = recording(6);
    const AlternatingFilter extractor;
    const ChainPostProcessingFilter none;
    CancellingCallback progress;
    expectMessage<std::runtime_error>(
        [&] {
            // The temporary fields live until the end of the full expression, and pairOf() copies
            // what it needs from them. The callback cancels at the second look, so the loop must
            // ask at least twice over the six stacks for the exception to come.
            pairOf(fields(6, r), 0)
                .processSquare(&extractor, IPWindowing::Arithmetic, {},
                               StatisticFunctionType::Average, false,
                               PolarizationComputeType::Standard, none, progress);
        },
        "stack processing cancelled");
}

} // namespace
