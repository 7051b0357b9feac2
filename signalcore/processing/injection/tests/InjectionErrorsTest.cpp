/*
 * Checks that building an IV_SynchronizedInjection from unusable input throws the expected
 * exception class and message, and that input right at the limits is accepted. Each table entry
 * holds a callable that builds the object; the parameterised test runs it against one shared
 * survey and compares what is thrown. Entries that need a different survey ignore the shared one
 * and generate their own, because zeroing samples changes a channel in place. Two plain tests
 * follow: one for the upper sample limit, one for V recordings that start after the injection
 * does.
 */
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/processing/injection/tests/InjectionSurvey.h"
#include "testsupport/ExpectMessage.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace injectiontest;
using recordings::SurveySetup;

// Equals the default period of survey(), so cases that pass it fail for their range or samples and
// not for a mismatched period.
const InjectionData s_eight_seconds(HighPrecisionTime::s_second * 8);

// One refused input per message; `kind` names the exception class.
enum class Kind { Range, Domain, Runtime };

struct ErrorCase {
    // Also becomes the test name suffix, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    // Receives the shared default pair and must leave its samples unchanged, since later cases
    // read the same one.
    std::function<void(const Pair&)> build;
    Kind kind;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase. Without it, a failing case would be shown as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class Refusal : public ::testing::TestWithParam<ErrorCase> {};

// The surveys a case starts from: the default one, or one changed.
const Pair& defaultPair() {
    // Generated on the first call and reused afterwards, which spares each case a new survey of
    // about 12,200 samples per channel.
    static const Pair s_pair(survey());
    return s_pair;
}

// The change is applied before Pair generates the recordings, so it shapes the samples as well as
// the setup. Each call yields a separate Pair that the caller may alter.
Pair changed(const std::function<void(SurveySetup&)>& change) {
    SurveySetup setup = survey();
    change(setup);
    return Pair(setup);
}

// With a null injection no period is given. The two trailing flags are useIWave and computeFFT, in
// the order synchronise() passes them.
IV_SynchronizedInjection pairRange(const Pair& p, std::uint64_t vFirst, std::uint64_t vLast,
                                   std::uint64_t iFirst, std::uint64_t iLast,
                                   const InjectionData* injection = nullptr) {
    const SyncOptions options;
    return IV_SynchronizedInjection(p.v(), vFirst, vLast, p.i(), iFirst, iLast,
                                    *options.frontDetector, injection, *options.smoothingFilter,
                                    false, false);
}

IV_SynchronizedInjection vAlone(const Pair& p, std::uint64_t vFirst, std::uint64_t vLast,
                                const InjectionData* injection = nullptr) {
    const SyncOptions options;
    return IV_SynchronizedInjection(p.v(), vFirst, vLast, *options.frontDetector, injection,
                                    *options.smoothingFilter, false);
}

// A channel whose samples are all zero.
void silence(const IV_SynchronizedInjection::Channel& channel) {
    // The reference cast throws std::bad_cast if the channel is of another type. Filling keeps the
    // length, so vSize() and iSize() still give valid limits.
    auto& fake = dynamic_cast<fakes::FakeChannel&>(*channel);
    std::fill(fake.data.begin(), fake.data.end(), 0.0);
}

// The default survey with the samples of I (else V) all zero, synchronised
// with a given period: on one recorder (the I wave), or V alone.
void withFlat(bool flatI, bool oneRecorder, bool alone) {
    // A fresh pair is needed here: silence() writes through the channel handle even though the
    // pair is const, and would spoil the shared default pair for other cases.
    const Pair p = changed([&](SurveySetup& s) {
        if (oneRecorder)
            s.voltageRecorder.serial = s.currentRecorder.serial;
    });
    silence(flatI ? p.i() : p.v());
    if (alone)
        vAlone(p, 0, p.vSize(), &s_eight_seconds);
    else
        pairRange(p, 0, p.vSize(), 0, p.iSize(), &s_eight_seconds);
}

TEST_P(Refusal, ThrowsItsMessage) {
    const ErrorCase& c = GetParam();
    const auto call = [&] { c.build(defaultPair()); };
    // The exception class is a template argument and must be known at compile time, so the stored
    // kind is mapped to it here.
    switch (c.kind) {
    case Kind::Range:
        expectMessage<std::range_error>(call, c.message);
        break;
    case Kind::Domain:
        expectMessage<std::domain_error>(call, c.message);
        break;
    case Kind::Runtime:
        expectMessage<std::runtime_error>(call, c.message);
        break;
    }
}

// The lambdas run only inside the test body, so no survey is generated while the suite is being
// registered. The range cases around samples 1'000 to 1'799 span 799 samples, one short of the 800
// that 8 s takes at 10 ms. Those from 6'000 and up to 5'000 leave 10 s between V and I, as both
// recorders start together.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusal,
    ::testing::Values(
        ErrorCase{"VFirstAfterVLast", [](const Pair& p) { pairRange(p, 11, 10, 0, p.iSize()); },
                  Kind::Range, "min V sample out of bounds"},
        ErrorCase{"VLastPastTheData",
                  [](const Pair& p) { pairRange(p, 0, p.vSize() + 1, 0, p.iSize()); }, Kind::Range,
                  "max V sample out of bounds"},
        ErrorCase{"IFirstAfterILast", [](const Pair& p) { pairRange(p, 0, p.vSize(), 11, 10); },
                  Kind::Range, "min I sample out of bounds"},
        ErrorCase{"ILastPastTheData",
                  [](const Pair& p) { pairRange(p, 0, p.vSize(), 0, p.iSize() + 1); }, Kind::Range,
                  "max I sample out of bounds"},
        ErrorCase{"VAloneFirstAfterLast", [](const Pair& p) { vAlone(p, 11, 10); }, Kind::Range,
                  "min V sample out of bounds"},
        ErrorCase{"VAloneLastPastTheData", [](const Pair& p) { vAlone(p, 0, p.vSize() + 1); },
                  Kind::Range, "max V sample out of bounds"},
        ErrorCase{"RangesApartInTime",
                  [](const Pair& p) { pairRange(p, 6'000, p.vSize(), 0, 5'000); }, Kind::Domain,
                  "v and i data does not overlap"},
        ErrorCase{"GivenPeriodRangesApart",
                  [](const Pair& p) { pairRange(p, 6'000, p.vSize(), 0, 5'000, &s_eight_seconds); },
                  Kind::Domain, "v and i data does not overlap"},
        ErrorCase{"VShorterThanAPeriod",
                  [](const Pair& p) { pairRange(p, 1'000, 1'799, 0, p.iSize(), &s_eight_seconds); },
                  Kind::Domain, "data contain less than a period"},
        ErrorCase{"VAloneShorterThanAPeriod",
                  [](const Pair& p) { vAlone(p, 1'000, 1'799, &s_eight_seconds); }, Kind::Domain,
                  "data contain less than a period"},
        ErrorCase{"FlatV", [](const Pair&) { withFlat(false, false, false); }, Kind::Domain,
                  "no V front found"},
        ErrorCase{"FlatI", [](const Pair&) { withFlat(true, false, false); }, Kind::Domain,
                  "no I front found"},
        ErrorCase{"FlatIWave", [](const Pair&) { withFlat(true, true, false); }, Kind::Domain,
                  "no I front found"},
        ErrorCase{"FlatVAlone", [](const Pair&) { withFlat(false, false, true); }, Kind::Domain,
                  "no V front found"},
        ErrorCase{"ForcedTypeWithPeriodData",
                  [](const Pair& p) {
                      const InjectionData forced(InjectionType::RhoOnly,
                                                 std::make_shared<InjectionPeriodData>());
                      vAlone(p, 0, p.vSize(), &forced);
                  },
                  Kind::Runtime, "invalid forced injection period"},
        // A given injection of zero period would divide by zero in the
        // detector and never step on in the walk.
        ErrorCase{"ZeroPeriodGiven",
                  [](const Pair& p) {
                      const InjectionData zero;
                      pairRange(p, 0, p.vSize(), 0, p.iSize(), &zero);
                  },
                  Kind::Runtime, "invalid injection period"},
        ErrorCase{"ZeroPeriodGivenToTheIWave",
                  [](const Pair&) {
                      const Pair p = changed([](SurveySetup& s) { s.voltageRecorder.serial = 7; });
                      const InjectionData zero(InjectionType::RhoOnly);
                      pairRange(p, 0, p.vSize(), 0, p.iSize(), &zero);
                  },
                  Kind::Runtime, "invalid injection period"},
        ErrorCase{"PeriodOfTooFewSamples",
                  [](const Pair& p) {
                      // At 10 ms per sample this period is nonzero but covers just 5 samples.
                      const InjectionData tiny(HighPrecisionTime::s_millisecond * 50);
                      pairRange(p, 0, p.vSize(), 0, p.iSize(), &tiny);
                  },
                  Kind::Runtime, "invalid injection period"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangeLimits, LastEqualToTheSampleCountIsAccepted) {
    const Pair& p = defaultPair();
    // The limit may equal the sample count, one past the last index; the table's cases with one
    // more are refused.
    EXPECT_NO_THROW(pairRange(p, 0, p.vSize(), 0, p.iSize()));
    EXPECT_NO_THROW(vAlone(p, 0, p.vSize()));
}

// An I front ahead of the V range in the I wave: its V index would be
// negative. The placement must end with the first front V covers or with
// a documented error; the address sanitizer sees any read outside.
TEST(NegativeIndex, IFrontBeforeVRangeEndsInsideTheData) {
    // The first front is at 10.0037 s, so a V start of 10.5 s puts it near V sample -50. A start
    // of 100 s lies beyond the start of the twelfth and last period, at 98.0037 s.
    for (const double vStart : {10.5, 13.0, 100.0}) {
        SCOPED_TRACE(vStart);
        SurveySetup setup = survey();
        setup.voltageRecorder.serial = 7;
        // Scaling to milliseconds before the cast keeps the half second: 10.5 becomes 10500,
        // whereas casting first would give 10.
        setup.voltageRecorder.start =
            setup.injection.origin +
            HighPrecisionTime::s_millisecond * static_cast<std::int64_t>(vStart * 1000.0);
        const Pair p(setup);
        try {
            const IV_SynchronizedInjection s = synchronise(p, false, &s_eight_seconds);
            // Either outcome passes: a result that stops inside V with more than two stacks, or
            // the domain error below. An exception of another type escapes the catch and fails the
            // test.
            EXPECT_LT(s.getVStopSample(), p.vSize());
            EXPECT_GT(s.getNStack(), 2u);
        } catch (const std::domain_error& e) {
            EXPECT_EQ(std::string(e.what()), "no I front found");
        }
    }
}

} // namespace
