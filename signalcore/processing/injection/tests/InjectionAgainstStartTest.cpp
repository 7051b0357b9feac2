#include "signalcore/filters/drift/AlternatingFilter.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/injection/tests/InjectionSurvey.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace injectiontest;
using recordings::SurveySetup;

struct SameCase {
    const char* name;
    std::function<void(SurveySetup&)> change;
    bool useIWave = false;
};

// GoogleTest finds this by argument lookup and prints the case by name in its messages instead of
// dumping the bytes of the struct.
void PrintTo(const SameCase& c, std::ostream* out) {
    *out << c.name;
}

// A start of the same single V channel: the per-channel road gives what
// the start gives.
class AgainstStart : public ::testing::TestWithParam<SameCase> {
protected:
    // The change has to be applied before the Pair is made, since the recordings are generated
    // from the setup.
    void SetUp() override {
        SurveySetup setup = survey();
        GetParam().change(setup);
        m_pair = std::make_unique<Pair>(setup);
        m_options.useIWave = GetParam().useIWave;
    }
    IV_SynchronizedStart start() const {
        return IV_SynchronizedStart(m_pair->v(), m_pair->i(), m_options, false);
    }
    IV_SynchronizedInjection injection() const { return synchronise(*m_pair, m_options.useIWave); }

    std::unique_ptr<Pair> m_pair;
    SyncOptions m_options;
};

TEST_P(AgainstStart, SameStackBoundaries) {
    const IV_SynchronizedStart s = start();
    const IV_SynchronizedInjection j = injection();
    EXPECT_EQ(j.getVStackSamples(), s.getVStackSamples());
    EXPECT_EQ(j.getIStackSamples(), s.getIStackSamples());
    EXPECT_EQ(j.isNoisy(), s.isNoisy());
    EXPECT_EQ(j.getPeriod().getInjectionType(), s.getPeriod().getInjectionType());
}

TEST_P(AgainstStart, ProcessSquareGivesTheStartsChannelResult) {
    // The results are held in a local because channel below is a reference into them.
    const auto expected = start().processSquare(ProcessSquareOptions(), {});
    const ComputedInjectionResult& channel = expected.at(m_pair->v()->getChannel());
    const AlternatingFilter extractor;
    const ChainPostProcessingFilter none;
    // The settings spelled out here must amount to what a default ProcessSquareOptions gives the
    // start; otherwise the values differ for reasons that have nothing to do with the stacks.
    const ComputedInjectionResult result = injection().processSquare(
        &extractor, InjectionPeriodData::IPWindowing::Arithmetic, {},
        StatisticFunctionType::Average, false, PolarizationComputeType::Standard, none);
    const std::pair<const IPResult*, const IPResult*> polarities[] = {
        {&result.getPosResult(), &channel.getPosResult()},
        {&result.getNegResult(), &channel.getNegResult()}};
    for (const auto& [got, want] : polarities) {
        // EXPECT_DOUBLE_EQ allows four units in the last place, so both roads have to do
        // practically the same arithmetic on the same samples.
        EXPECT_DOUBLE_EQ(got->getPolarizationVoltage(), want->getPolarizationVoltage());
        EXPECT_DOUBLE_EQ(got->getInjectedCurrent(), want->getInjectedCurrent());
        EXPECT_DOUBLE_EQ(got->getPolarizationVoltage() / got->getInjectedCurrent(),
                         want->getPolarizationVoltage() / want->getInjectedCurrent());
        // And both find the earth's resistance.
        EXPECT_NEAR(got->getPolarizationVoltage() / got->getInjectedCurrent(), 2.0, 0.02);
    }
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Recordings, AgainstStart,
                         ::testing::Values(SameCase{"Pair", [](SurveySetup&) {}},
                                           SameCase{"FactorTwo",
                                                    [](SurveySetup& s) {
                                                        s.injection.waveform =
                                                            recordings::Waveform::Factor2;
                                                    }},
                                           SameCase{"VFasterThanI",
                                                    [](SurveySetup& s) {
                                                        resample(s.voltageRecorder,
                                                                 HighPrecisionTime::s_millisecond *
                                                                     5);
                                                    }},
                                           SameCase{"IWave", [](SurveySetup&) {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
