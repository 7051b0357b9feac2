// The refusals of the synchronised start that the construction and stack
// processing tests leave out, each on a minimal input.

#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/tests/FakeModel.h"
#include "signalcore/processing/tests/GeneratedStart.h"
#include "testsupport/ExpectMessage.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace generated;

// A forced injection of a known type whose period data has no injection
// time: its period is zero, so it has to be detected, and period data with
// a type cannot go with a detected period.
SyncOptions forcedPeriodDataWithAType() {
    auto data = std::make_shared<InjectionPeriodData>(
        HighPrecisionTime(), HighPrecisionTime::s_millisecond * 580,
        HighPrecisionTime::s_millisecond * 80, std::vector<InjectionAnalysisScheme>(5));
    SyncOptions options;
    options.injectionData = std::make_shared<InjectionData>(InjectionType::RhoAndIP, data);
    return options;
}

// Recordings at 1 s with a forced period of 0.5 s: more periods than
// samples.
Generated sampledEverySecond() {
    recordings::SurveySetup setup = standardSetup();
    // One sample a second on both sides, set before coverInjection gets the setup and before
    // Generated makes the recordings from it.
    setup.currentRecorder.sampleTime = HighPrecisionTime::s_second;
    setup.voltageRecorder.sampleTime = HighPrecisionTime::s_second;
    coverInjection(setup);
    return Generated(setup);
}

SyncOptions forcedHalfSecond() {
    SyncOptions options;
    // Against samples 1 s apart, a period of 0.5 s spans half a sample, so a recording of 100
    // samples would hold about 200 periods.
    options.injectionData = std::make_shared<InjectionData>(HighPrecisionTime::s_millisecond * 500,
                                                            InjectionType::RhoOnly);
    return options;
}

// The V channels flat: no channel votes for a period.
Generated flatVoltages() {
    // The edit runs on the survey while Generated is being built. Each trace keeps its length and
    // only its values become zero; the current is left as generated, so the case has to go through
    // startWithoutI for the V channels alone to decide.
    return Generated(standardSetup(), [](recordings::Survey& survey) {
        for (recordings::Trace& trace : survey.voltages)
            trace.samples.assign(trace.samples.size(), 0.0);
    });
}

// A start whose injection type was never decided: one V channel, one stack.
IV_SynchronizedStart undecidedStart() {
    // 800 samples of 10 ms last 8 s, two of the 4 s periods set below; the length has to match
    // that of vData.
    auto status = std::make_shared<fakes::FakeStatus>(std::make_shared<fakes::FakeDevice>(8, 8),
                                                      s_origin, s_10ms, 800);
    IV_SynchronizedStart::Fields f;
    // Channel 1 maps to index 0, so every per-channel list below holds exactly one entry.
    f.channelIndex = {{1, 0}};
    f.vData = {std::vector<double>(800, 1.0)};
    f.iData = {1000.0};
    // Two boundaries enclose one stack: samples 0 to 200 are 2 s, half a period. The single
    // current value and nStack agree with that.
    f.vStackSamples = {0, 200};
    // Reads f.vData[0], so vData must be filled first.
    f.vChannels = {
        std::make_shared<fakes::FakeChannel>(status, 1, fakes::dipole(0.0, 10.0), f.vData[0])};
    // Only a period is passed, no type as in forcedHalfSecond; this is what processSquare refuses.
    f.injection = InjectionData(HighPrecisionTime::s_second * 4);
    f.quadrupoles = {fakes::dipole(0.0, 10.0)};
    f.nStack = 1;
    f.vOverloadSamples = {0};
    f.coarseVp = {0.0};
    return IV_SynchronizedStart(std::move(f));
}

// The call is stored and run only in the test body, so whatever it throws, even while generating
// the recordings, is raised there and not when the cases are registered.
struct ErrorCase {
    std::string name;
    std::function<void()> call;
    std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// Exception cannot be deduced, so each case names it. The class check is wrapped into the call
// because ErrorCase is one plain type for all cases and cannot carry the class itself.
template <class Exception>
ErrorCase errorCase(std::string name, std::function<void()> call, std::string message) {
    // Captured by copy, since the parameter is gone once errorCase returns.
    return {std::move(name),
            [call] {
                // The expected class must be caught first, as the std::exception handler would
                // take it too. Classes derived from it also pass, and a call that throws nothing
                // simply returns.
                try {
                    call();
                } catch (const Exception&) {
                    throw;
                } catch (const std::exception& other) {
                    // With runtime_error expected, an out_of_range saying "bad" leaves as a
                    // logic_error saying "wrong exception class: bad".
                    throw std::logic_error(std::string("wrong exception class: ") + other.what());
                }
            },
            std::move(message)};
}

class StartError : public testing::TestWithParam<ErrorCase> {};

TEST_P(StartError, IsRefusedWithItsMessage) {
    const ErrorCase& c = GetParam();
    // std::exception is wide enough here, as the wrapper has already told the classes apart.
    expectMessage<std::exception>(c.call, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, StartError,
    testing::Values(
        errorCase<std::runtime_error>(
            "ForcedPeriodDataWithAType",
            [] { startOf(Generated(standardSetup()), forcedPeriodDataWithAType()); },
            "invalid forced injection period"),
        errorCase<std::runtime_error>(
            "ForcedPeriodDataWithATypeWithoutI",
            [] { startWithoutI(Generated(standardSetup()), forcedPeriodDataWithAType()); },
            "invalid forced injection period"),
        errorCase<std::runtime_error>(
            "MorePeriodsThanSamples", [] { startOf(sampledEverySecond(), forcedHalfSecond()); },
            "not supposed to be possible"),
        errorCase<std::runtime_error>(
            "MorePeriodsThanSamplesWithoutI",
            [] { startWithoutI(sampledEverySecond(), forcedHalfSecond()); },
            "not supposed to be possible"),
        errorCase<std::runtime_error>(
            "NoPeriodInAnyVChannel", [] { startWithoutI(flatVoltages()); },
            "no injection period found"),
        errorCase<std::runtime_error>(
            "UndecidedInjectionType",
            [] { undecidedStart().processSquare(ProcessSquareOptions(), {}); },
            "cannot process unknown injection type"),
        errorCase<std::logic_error>(
            "UnknownPolarisationMethod",
            [] {
                ProcessSquareOptions options;
                // The cast gets a value past the compiler without naming an enumerator. The start
                // itself is built from a standard survey, so the refusal comes from processSquare.
                options.polarizationComputeType = static_cast<PolarizationComputeType>(0);
                startOf(Generated(standardSetup())).processSquare(options, {});
            },
            "cannot compute using an unknown polarization compute type")),
    [](const auto& info) { return info.param.name; });

} // namespace
