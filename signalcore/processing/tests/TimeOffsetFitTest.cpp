/*
 * Checks a fit that finds the time shift, scale and offset between a voltage and a current series.
 * Signals are made from the same tones with a known shift, so the expected results follow from the
 * case data. The tests climb from the core fit on plain sample ranges, through recorded channels
 * with time stamps, to the forms that look channels up in injections and organised data. Between
 * them stand the conversion of a shift into a clock error and a table of failures with exact types
 * and messages. Cases are listed in parameter tables, and their names label the generated tests.
 */
#include "signalcore/processing/TimeOffsetFit.h"

#include "platform/exceptions/MessageException.h"
#include "signalcore/processing/tests/TimeOffsetSignals.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using timeoffset::ClockError;
using timeoffset::fitDeltaT;
using timeoffset_test::epoch;
using timeoffset_test::microseconds;
using timeoffset_test::record;
using timeoffset_test::tones;

const HighPrecisionTime millisecond = HighPrecisionTime::s_millisecond;

// ---------------------------------------------------------------------------
// The core fit on series in samples: I[k] = tones(k x ratio ms) and
// V[j] = R tones((j + shift) ms) + Sp, so that V sample j meets I position
// (j + shift) / ratio whichever series is walked.

struct CoreCase {
    std::string name;
    double ratio; // I sample time / V sample time, V at 1 ms
    std::size_t nV;
    std::size_t nI;
    double shift;
    double startShift;
    double R;
    double Sp;
};

// GoogleTest prints parameters through this operator, so a failure names the case instead of
// dumping its bytes.
std::ostream& operator<<(std::ostream& out, const CoreCase& c) {
    return out << c.name;
}

class CoreFit : public testing::TestWithParam<CoreCase> {};

TEST_P(CoreFit, RecoversShiftScaleAndOffset) {
    const CoreCase& c = GetParam();
    std::vector<double> i(c.nI);
    for (std::size_t k = 0; k < c.nI; ++k)
        i[k] = tones(static_cast<double>(k) * c.ratio * 1e-3);
    std::vector<double> v(c.nV);
    // The tones are evaluated at the exact shifted time, fractional or negative, so the series
    // carries no interpolation error that could hide one of the fit.
    for (std::size_t j = 0; j < c.nV; ++j)
        v[j] = c.R * tones((static_cast<double>(j) + c.shift) * 1e-3) + c.Sp;

    // Both start at 0. No case has a scale of 0, so an output that is never written fails the
    // check on R.
    double R = 0.0;
    double Sp = 0.0;
    const double shift =
        fitDeltaT(v.cbegin(), v.cend(), i.cbegin(), i.cend(), c.startShift, c.ratio, &R, &Sp);
    // The shift has to be right to a fiftieth of a V sample, that is 20 microseconds at 1 ms. This
    // is far finer than the distance from the start value, so returning the start value unchanged
    // would fail.
    EXPECT_NEAR(shift, c.shift, 0.02);
    EXPECT_NEAR(R, c.R, 0.005 * std::abs(c.R));
    EXPECT_NEAR(Sp, c.Sp, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreFit,
                         testing::Values(
                             // V[j] = 2 I[j - 3] + 0.5, V longer: the walk goes over I.
                             CoreCase{"LagOfThreeOverI", 1.0, 1010, 1000, -3.0, 0.0, 2.0, 0.5},
                             CoreCase{"SubSampleLagOverV", 1.0, 900, 1000, 40.3, 38.0, 1.3, -0.7},
                             CoreCase{"SlowerVOverV", 0.5, 800, 2000, 100.6, 99.0, 0.8, 0.25},
                             CoreCase{"FasterVOverI", 2.0, 2000, 900, -50.25, -52.0, 3.0, 10.0},
                             // V = -I: only the fit with the negated scale finds the lag.
                             CoreCase{"NegatedCurrent", 1.0, 900, 1000, 20.0, 21.5, -1.0, 0.0},
                             CoreCase{"NegatedScaleWithOffset", 1.0, 900, 1000, 10.7, 12.0, -2.5,
                                      3.0}),
                         [](const auto& info) { return info.param.name; });

TEST(CoreFitOutputs, MayBeNull) {
    std::vector<double> i(1000);
    std::vector<double> v(900);
    for (std::size_t k = 0; k < i.size(); ++k)
        i[k] = tones(static_cast<double>(k) * 1e-3);
    for (std::size_t j = 0; j < v.size(); ++j)
        v[j] = tones((static_cast<double>(j) + 20.4) * 1e-3);
    double R = 0.0;
    // One output is given and the other is null, so each pointer has to be tested separately. The
    // call with two null pointers must then return exactly the same shift, because outputs may not
    // influence the search.
    const double withOutputs =
        fitDeltaT(v.cbegin(), v.cend(), i.cbegin(), i.cend(), 19.0, 1.0, &R, nullptr);
    EXPECT_EQ(fitDeltaT(v.cbegin(), v.cend(), i.cbegin(), i.cend(), 19.0, 1.0, nullptr, nullptr),
              withOutputs);
    EXPECT_NEAR(R, 1.0, 0.005);
}

// ---------------------------------------------------------------------------
// The clock error of recorded channels. The I unit's clock is true; the V
// unit's clock runs `clockError` ahead, which the fit must report.

struct ChannelCase {
    // One pair of recordings with its stamped times. Sample times are in microseconds so that they
    // stay whole numbers, and the index ranges are half open: an end equal to the sample count
    // includes the last sample.
    std::string name;
    std::int64_t dtI_us;
    std::int64_t dtV_us;
    std::uint64_t nI;
    std::uint64_t nV;
    std::int64_t vStartAfterI_us; // stamped start of V relative to that of I
    // Positive when the V clock runs ahead of the true time and negative when it runs behind.
    std::int64_t clockError_us;
    double R;
    double Sp;
    std::uint64_t iFirst, iEnd, vFirst, vEnd;
};

std::ostream& operator<<(std::ostream& out, const ChannelCase& c) {
    return out << c.name;
}

class ChannelFit : public testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelFit, ReportsTheClockErrorOfV) {
    const ChannelCase& c = GetParam();
    const HighPrecisionTime iStart = epoch() + HighPrecisionTime::s_second;
    const auto i = record(iStart, microseconds(c.dtI_us), c.nI, 1.0, 0.0);
    // The start given here is the stamped one. The last argument builds the clock error into the V
    // record, so stamps and signal disagree by exactly the amount the fit has to find.
    const auto v = record(iStart + microseconds(c.vStartAfterI_us), microseconds(c.dtV_us), c.nV,
                          c.R, c.Sp, microseconds(c.clockError_us));

    double R = 0.0;
    double Sp = 0.0;
    const ClockError error = fitDeltaT(v, c.vFirst, c.vEnd, i, c.iFirst, c.iEnd, &R, &Sp);
    // In nanoseconds: 1000 us x 1000 / 50 = 20 000 for V at 1 ms and 40 000 for V at 2 ms.
    const std::int64_t tolerance_ns = c.dtV_us * 1000 / 50; // 0.02 V sample
    // The result is a magnitude with a separate sign flag, so the size is compared with the
    // absolute value of the expected error.
    EXPECT_NEAR(static_cast<double>(error.first.toNanoseconds()),
                static_cast<double>(std::abs(c.clockError_us) * 1000),
                static_cast<double>(tolerance_ns));
    // An error smaller than the tolerance could come out with either sign, so the flag is checked
    // only above it. The smallest error in the table, 300 us, is well above.
    if (std::abs(c.clockError_us) * 1000 > tolerance_ns) {
        EXPECT_EQ(error.second, c.clockError_us < 0);
    }
    EXPECT_NEAR(R, c.R, 0.005 * std::abs(c.R));
    EXPECT_NEAR(Sp, c.Sp, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelFit,
                         testing::Values(
                             // Equal first sample times and V two samples (2 ms) late or early.
                             ChannelCase{"TwoSamplesBehind", 1000, 1000, 2000, 2000, 0, -2000, 2.0,
                                         0.5, 0, 2000, 0, 1900},
                             ChannelCase{"TwoSamplesAhead", 1000, 1000, 2000, 2000, 0, 2000, 2.0,
                                         0.5, 0, 2000, 100, 2000},
                             ChannelCase{"SubSampleAhead", 1000, 1000, 2000, 2000, 0, 300, 0.8,
                                         -3.0, 0, 2000, 100, 1900},
                             ChannelCase{"ShiftedStarts", 1000, 1000, 3000, 2000, 253'700, 1100,
                                         1.5, 0.2, 0, 3000, 20, 1980},
                             ChannelCase{"SlowerVWalksOverV", 1000, 2000, 4000, 2000, 0, 2500, 1.2,
                                         0.0, 0, 4000, 50, 1950},
                             ChannelCase{"FasterVWalksOverI", 2000, 1000, 2000, 4000, 0, -800, 0.6,
                                         1.0, 50, 1950, 0, 4000},
                             // V = -1.5 I: the negated scale wins and R comes back negative.
                             ChannelCase{"NegatedScale", 1000, 1000, 2000, 2000, 0, 400, -1.5, 0.2,
                                         0, 2000, 100, 1900}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The clock error of a fitted shift, e = d0 - shift x dtV, as (|e|, e < 0).

struct ConversionCase {
    std::string name;
    // Stamped start of V minus that of I. A shift that explains exactly this difference leaves no
    // clock error.
    std::int64_t d0_ns;
    double shift;
    std::int64_t magnitude_ns;
    bool negative;
};

std::ostream& operator<<(std::ostream& out, const ConversionCase& c) {
    return out << c.name;
}

class ClockErrorConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(ClockErrorConversion, GivesMagnitudeAndSign) {
    const ConversionCase& c = GetParam();
    // The V sample time is 1 ms, so a shift of one sample is worth 1 000 000 ns in the cases
    // below.
    const ClockError error =
        timeoffset::clockError(HighPrecisionTime::fromNanoseconds(c.d0_ns), c.shift, millisecond);
    EXPECT_EQ(error.first.toNanoseconds(), c.magnitude_ns);
    EXPECT_EQ(error.second, c.negative);
}

// BothNegative: -4 ms - (-1.5 x 1 ms) = -2.5 ms, given as 2 500 000 ns with the flag set.
// SameSignsSmallerShift: 5 ms - 2 ms = 3 ms with the flag clear. A difference of exactly zero
// counts as not negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockErrorConversion,
    testing::Values(ConversionCase{"EqualStartsPlusTwo", 0, 2.0, 2'000'000, true},
                    ConversionCase{"EqualStartsMinusTwo", 0, -2.0, 2'000'000, false},
                    ConversionCase{"SameSignsSmallerShift", 5'000'000, 2.0, 3'000'000, false},
                    ConversionCase{"SameSignsLargerShift", 1'000'000, 3.0, 2'000'000, true},
                    ConversionCase{"OppositeSigns", -4'000'000, 1.0, 5'000'000, true},
                    ConversionCase{"BothNegative", -4'000'000, -1.5, 2'500'000, true},
                    ConversionCase{"ShiftCancelsStart", 2'000'000, 2.0, 0, false},
                    ConversionCase{"ZeroShift", 7'000'000, 0.0, 7'000'000, false},
                    // m = 333333.33 ns, truncated.
                    ConversionCase{"TruncatedToNanoseconds", 0, 1.0 / 3.0, 333'333, true}),
    [](const auto& info) { return info.param.name; });

TEST(ClockErrorConversionLimits, RefusesShiftsWithoutATime) {
    // NaN makes every ordered comparison false, so a simple limit check would let it through. The
    // value -1e300 is finite, yet its product with the sample time exceeds what a time can hold.
    for (const double shift : {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), -1e300}) {
        // Names the shift in the failure message, since the three values share one assertion.
        SCOPED_TRACE(shift);
        EXPECT_THROW(timeoffset::clockError(HighPrecisionTime(), shift, millisecond),
                     std::range_error);
    }
}

// ---------------------------------------------------------------------------
// Failures: their exact types and messages.

struct FailureCase {
    // The expected class is stored as a type_index because a type_info object cannot be copied
    // into a parameter.
    std::string name;
    std::function<void()> call;
    std::type_index type;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.name;
}

class FitFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(FitFailure, ThrowsTheExactTypeAndMessage) {
    const FailureCase& c = GetParam();
    try {
        c.call();
        // Reached only if the call returned. FAIL leaves the test at once and throws nothing the
        // handler could catch.
        FAIL() << "nothing thrown";
    } catch (const std::exception& e) {
        // Applied to a reference to a polymorphic class, typeid gives the dynamic type. A derived
        // class is therefore rejected here, although a catch clause would accept it.
        EXPECT_EQ(std::type_index(typeid(e)), c.type) << typeid(e).name();
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

// One second of 1 ms samples of the tones, V the I signal doubled.
struct Pair {
    // The initializers run for each Pair, so every case owns its channels and may change them.
    // Both records start at the same time and have 1000 samples, which makes 1000 the largest
    // valid end index.
    std::shared_ptr<fakes::FakeChannel> v = record(epoch(), millisecond, 1000, 2.0, 0.0);
    std::shared_ptr<fakes::FakeChannel> i = record(epoch(), millisecond, 1000, 1.0, 0.0);
};

// Passes no outputs; these cases are only about the error. Index and overlap errors keep their
// standard classes, while those raised in the fit itself arrive as MessageException.
void fitPair(const Pair& p, std::uint64_t vFirst, std::uint64_t vEnd, std::uint64_t iFirst,
             std::uint64_t iEnd) {
    fitDeltaT(p.v, vFirst, vEnd, p.i, iFirst, iEnd, nullptr, nullptr);
}

// Calls the core fit without progress, so its exceptions arrive with their own classes. Start
// shift 0 and ratio 1 mean series that are aligned and equally fast.
void fitSeries(const std::vector<double>& v, const std::vector<double>& i) {
    fitDeltaT(v.cbegin(), v.cend(), i.cbegin(), i.cend(), 0.0, 1.0, nullptr, nullptr);
}

// Same call with a progress object, which selects the overload that runs the fit through the pump
// and changes the class of its errors. The message has to stay the same.
void fitSeriesWithPump(const std::vector<double>& v, const std::vector<double>& i) {
    DummyProgressCallback progress;
    fitDeltaT(v.cbegin(), v.cend(), i.cbegin(), i.cend(), 0.0, 1.0, nullptr, nullptr, progress);
}

// Replaces only the status, so the samples stay as they were and just the stamped start moves.
// Records last 1 s, and a delay of 2 s either way leaves a gap of 1 s between them.
Pair delayedI(HighPrecisionTime delay) {
    Pair p;
    p.i->status = std::make_shared<fakes::FakeStatus>(std::make_shared<fakes::FakeDevice>(3, 4),
                                                      epoch() + delay, millisecond, 1000);
    return p;
}

// Stands in for the series that is not empty; its values do not matter because the call fails
// before a fit.
const std::vector<double> someSamples{1.0, 2.0, 0.5, 3.0, 1.5};
const std::vector<double> constant(50, 1.0);
const std::vector<double> ramp{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// A single NaN spreads through every sum it enters, so no fit over this range can give a usable
// result.
const std::vector<double> rampWithNaN{0, 1, 2, std::nan(""), 4, 5, 6, 7, 8, 9, 10, 11};
// Above the largest signed 64-bit value, so no sample time multiplied by it can be represented.
// The index check has to reject it before a time is computed.
const std::uint64_t noTime = (std::uint64_t{1} << 63) + 5;

const std::type_index plain = typeid(MessageException);
const std::type_index rangeError = typeid(std::range_error);
const std::type_index domainError = typeid(std::domain_error);
const std::type_index runtimeError = typeid(std::runtime_error);
const std::type_index invalidArgument = typeid(std::invalid_argument);

INSTANTIATE_TEST_SUITE_P(
    Cases, FitFailure,
    testing::Values(
        FailureCase{"CoreWithoutV", [] { fitSeries({}, someSamples); }, rangeError,
                    "cannot search in empty data"},
        FailureCase{"CoreWithoutI", [] { fitSeries(someSamples, {}); }, rangeError,
                    "cannot search in empty data"},
        // Through the pump the errors of the fit arrive as plain exceptions.
        FailureCase{"PumpedWithoutV", [] { fitSeriesWithPump({}, someSamples); }, plain,
                    "cannot search in empty data"},
        FailureCase{"EmptyChannelRange", [] { fitPair(Pair(), 10, 10, 0, 1000); }, plain,
                    "cannot search in empty data"},
        // Neither of the first fits succeeds: a constant current has no span.
        FailureCase{"CoreConstantCurrent", [] { fitSeries(ramp, constant); }, runtimeError,
                    "cannot fit the time offset"},
        FailureCase{"CoreVNotANumber", [] { fitSeries(rampWithNaN, ramp); }, runtimeError,
                    "cannot fit the time offset"},
        FailureCase{"PumpedConstantCurrent", [] { fitSeriesWithPump(ramp, constant); }, plain,
                    "cannot fit the time offset"},
        FailureCase{"ChannelsConstantCurrent",
                    [] {
                        Pair p;
                        // Keeps 1000 samples so that the index checks pass and the error comes
                        // from the missing variation.
                        p.i->data.assign(1000, 0.25);
                        fitPair(p, 0, 1000, 0, 1000);
                    },
                    plain, "cannot fit the time offset"},
        FailureCase{"IStartsAfterVEnds",
                    [] { fitPair(delayedI(HighPrecisionTime::s_second * 2), 0, 1000, 0, 1000); },
                    domainError, "v and i data does not overlap"},
        FailureCase{"VStartsAfterIEnds",
                    [] { fitPair(delayedI(-HighPrecisionTime::s_second * 2), 0, 1000, 0, 1000); },
                    domainError, "v and i data does not overlap"},
        FailureCase{"VRangeAfterIRange", [] { fitPair(Pair(), 600, 1000, 0, 500); }, domainError,
                    "v and i data does not overlap"},
        FailureCase{"VFirstAfterVEnd", [] { fitPair(Pair(), 500, 100, 0, 1000); }, rangeError,
                    "invalid sample index"},
        FailureCase{"IFirstAfterIEnd", [] { fitPair(Pair(), 0, 1000, 500, 100); }, rangeError,
                    "invalid sample index"},
        FailureCase{"VEndPastTheData", [] { fitPair(Pair(), 0, 1001, 0, 1000); }, rangeError,
                    "invalid sample index"},
        FailureCase{"IEndPastTheData", [] { fitPair(Pair(), 0, 1000, 0, 1001); }, rangeError,
                    "invalid sample index"},
        FailureCase{"IndexBeyondAnyTime", [] { fitPair(Pair(), 0, noTime, 0, 1000); }, rangeError,
                    "invalid sample index"},
        FailureCase{"MissingChannel",
                    [] {
                        // The typed empty pointer selects the channel form. Its check must come
                        // before any use of the channel's status.
                        fitDeltaT(std::shared_ptr<IV_Channel>(), 0, 10, Pair().i, 0, 10, nullptr,
                                  nullptr);
                    },
                    invalidArgument, "missing channel"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The injection and organised-data forms fit the channels they look up.

class FakeInjection : public IV_Injection {
public:
    // Offers two channels so that a lookup can pick the wrong one and be noticed.
    std::vector<std::uint64_t> getNChannel() const override { return {0, 1}; }
    std::shared_ptr<DeviceStatus> getDeviceStatus() const override {
        return channels.at(0)->getDeviceStatus();
    }
    // A call through a pointer to a non-const object resolves to the other overload. Landing here
    // records a failure, and the null result keeps the wrong path from giving a plausible fit.
    std::shared_ptr<IV_Channel> getChannel(std::uint64_t) const override {
        ADD_FAILURE() << "the lookup goes through the last operation";
        return nullptr;
    }
    std::shared_ptr<IV_Channel> getChannel(std::uint64_t channel) override {
        // An unknown channel number makes at() throw, so a wrong index cannot silently yield an
        // empty pointer.
        return channels.at(channel);
    }

    std::map<std::uint64_t, std::shared_ptr<IV_Channel>> channels;
};

class FakeOrganizedData : public IV_OrganizedData {
public:
    std::vector<std::uint64_t> getNStart() const override { return {0, 1}; }
    std::shared_ptr<IV_Injection> getInjection(std::uint64_t) const override {
        ADD_FAILURE() << "the lookup goes through the last operation";
        return nullptr;
    }
    // Counterpart of the channel lookup one level up: only this overload returns an injection, and
    // an unknown start throws.
    std::shared_ptr<IV_Injection> getInjection(std::uint64_t start) override {
        return injections.at(start);
    }

    std::map<std::uint64_t, std::shared_ptr<IV_Injection>> injections;
};

class LookupForms : public testing::Test {
protected:
    // Runs before each test of the fixture, so records and reference are new each time. The
    // channels must exist before they go into the maps, and the reference fit comes last because
    // it reads them.
    void SetUp() override {
        const HighPrecisionTime start = epoch() + HighPrecisionTime::s_second;
        i = record(start, millisecond, 2000, 1.0, 0.0);
        // V is the current times -1.5 plus 0.3, stamped by a clock 1.3 ms ahead. All three values
        // differ from those of the decoy, so fitting the decoy cannot give the same result.
        v = record(start, millisecond, 2000, -1.5, 0.3, microseconds(1300));
        // Channel 0 of the V injection and channel 1 of the I injection are
        // decoys: a wrong lookup fits other data or fails.
        vInjection->channels = {{0, record(start, millisecond, 2000, 1.0, 0.0)}, {1, v}};
        iInjection->channels = {{0, i}, {1, record(start, millisecond, 10, 1.0, 0.0)}};
        // The injections at the unused starts hold no channels, so taking the wrong start fails at
        // the channel lookup.
        vData->injections = {{0, std::make_shared<FakeInjection>()}, {1, vInjection}};
        iData->injections = {{0, iInjection}, {1, std::make_shared<FakeInjection>()}};
        // The direct channel fit is the reference. The other forms get the same index ranges and
        // must reproduce it.
        expected = fitDeltaT(v, 100, 1900, i, 0, 2000, &expectedR, &expectedSp);
    }

    std::shared_ptr<fakes::FakeChannel> i;
    std::shared_ptr<fakes::FakeChannel> v;
    std::shared_ptr<FakeInjection> vInjection = std::make_shared<FakeInjection>();
    std::shared_ptr<FakeInjection> iInjection = std::make_shared<FakeInjection>();
    std::shared_ptr<FakeOrganizedData> vData = std::make_shared<FakeOrganizedData>();
    std::shared_ptr<FakeOrganizedData> iData = std::make_shared<FakeOrganizedData>();
    ClockError expected;
    double expectedR = 0.0;
    double expectedSp = 0.0;
};

TEST_F(LookupForms, InjectionsFitTheirIndexedChannels) {
    double R = 0.0;
    double Sp = 0.0;
    EXPECT_EQ(fitDeltaT(std::shared_ptr<IV_Injection>(vInjection), 1, 100, 1900,
                        std::shared_ptr<IV_Injection>(iInjection), 0, 0, 2000, &R, &Sp),
              expected);
    // Exact equality is justified because the same computation runs on the same samples; a lookup
    // must not alter the result.
    EXPECT_EQ(R, expectedR);
    EXPECT_EQ(Sp, expectedSp);
}

TEST_F(LookupForms, OrganisedDataFitTheirIndexedInjections) {
    double R = 0.0;
    double Sp = 0.0;
    // Start and channel numbers precede the sample range on each side: 1 and 1 for V, 0 and 0 for
    // I.
    EXPECT_EQ(fitDeltaT(std::shared_ptr<IV_OrganizedData>(vData), 1, 1, 100, 1900,
                        std::shared_ptr<IV_OrganizedData>(iData), 0, 0, 0, 2000, &R, &Sp),
              expected);
    EXPECT_EQ(R, expectedR);
    EXPECT_EQ(Sp, expectedSp);
}

TEST_F(LookupForms, ReportTheClockErrorOfV) {
    // Ties the reference itself to the simulated error of 1.3 ms, within 0.02 of a sample. Without
    // this the other two tests would only show that the forms agree with each other.
    EXPECT_NEAR(static_cast<double>(expected.first.toNanoseconds()), 1.3e6, 2e4);
    EXPECT_FALSE(expected.second);
    // The bound is 0.5 percent of 1.5, the same relative accuracy that the channel cases ask for.
    EXPECT_NEAR(expectedR, -1.5, 0.0075);
}

TEST_F(LookupForms, RefuseMissingObjects) {
    EXPECT_THROW(fitDeltaT(std::shared_ptr<IV_Injection>(), 1, 100, 1900,
                           std::shared_ptr<IV_Injection>(iInjection), 0, 0, 2000, nullptr, nullptr),
                 std::invalid_argument);
    EXPECT_THROW(fitDeltaT(std::shared_ptr<IV_OrganizedData>(vData), 1, 1, 100, 1900,
                           std::shared_ptr<IV_OrganizedData>(), 0, 0, 0, 2000, nullptr, nullptr),
                 std::invalid_argument);
}

} // namespace
