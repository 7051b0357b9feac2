#include "signalcore/model/InjectionResult.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/viewerprojects/SurveyRecordings.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using viewerprojects::SurveyRecordings;

// The mean over the positive stacks of the result of what the noiseless,
// drift-free model gives with the result's own windows: the resistance the
// synchronisation of start 0 must find.
double modelResistanceOverStacks(const SurveyRecordings& survey, std::size_t channel,
                                 const InjectionResult& result) {
    const auto onTime =
        static_cast<std::uint64_t>(std::llround(viewerprojects::s_period / 4 / 0.01));
    const recordings::Windows windows{result.getVDelay(), result.getVEnd(), onTime, result.getTM()};
    double sum = 0.0;
    double stacks = 0.0;
    for (const auto& [front, phase] : result.getStackSamplesV()) {
        if (phase != StackPhase::Positive)
            continue;
        sum += viewerprojects::expectedStack(survey, 0, channel, front, windows).resistance;
        stacks += 1.0;
    }
    return sum / stacks;
}

class SynchronisedResistanceTest : public surveydocument::SurveyDocumentTest,
                                   public testing::WithParamInterface<std::size_t> {};

// The result of the synchronised pair gives the resistance of the earth under
// its V channel. The recorded noise (sigma 1 against at least 800 of signal,
// averaged over some 80 samples per stack and 7 stacks) moves it by about
// 5e-5; the rest of the 1e-3 allows for the drift the extractor leaves and
// for where the detected front falls within its sample. The survey kit holds
// the processing pipeline's own results to the same bound.
TEST_P(SynchronisedResistanceTest, AgreesWithTheModel) {
    const std::size_t channel = GetParam();
    openSurvey(false);
    selectPair(iChannels().at(0), vChannels().at(channel));
    context.frame.autoSynchro = true;
    document->updateSynchroCurrentData(false, true, false, true);
    ASSERT_NE(document->injectionResult, nullptr);

    const SurveyRecordings survey = viewerprojects::generateSurveyRecordings();
    const IPResult& positive = document->injectionResult->getPosResult();
    const double resistance = positive.getPolarizationVoltage() / positive.getInjectedCurrent();
    const double expected = modelResistanceOverStacks(survey, channel, *document->injectionResult);
    EXPECT_NEAR(resistance, expected, 1e-3 * expected);
    // The model itself lies between the charged and the instant resistance.
    const recordings::Earth& earth = viewerprojects::modelEarth(survey, channel);
    EXPECT_LT(expected, viewerprojects::modelResistance(survey, channel));
    EXPECT_GT(expected, earth.resistance * (1.0 - earth.chargeability));
}

INSTANTIATE_TEST_SUITE_P(Synchro, SynchronisedResistanceTest, testing::Values(0u, 1u, 2u),
                         [](const auto& info) { return "VChannel" + std::to_string(info.param); });

} // namespace
