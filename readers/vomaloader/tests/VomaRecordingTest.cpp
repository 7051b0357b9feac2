// A generated voltage recording, encoded as a VOMA file and read back: the
// same samples within the format's quantisation, at the right times.
#include "readers/vomaloader/VOMA_File.h"
#include "readers/vomaloader/tests/VomaTestSupport.h"
#include "testsupport/readerfiles/qvtvoma/VoltageSurvey.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using VomaRecordingTest = vomatest::VomaFileTest;

TEST_F(VomaRecordingTest, GivesBackTheGeneratedSamplesAndTimes) {
    const HighPrecisionTime start(1'700'000'000, 0);
    const recordings::SurveySetup setup =
        testsupport::twoChannelVoltageSetup(start, HighPrecisionTime::s_hundredth, 2500);
    const recordings::Survey survey = recordings::generate(setup);
    // One count of channel c is worth W(104 + 4c) / (W(112 + 4c) * 1000):
    // 0.0025 for channel 0 (5 / 2000), -0.0015 for channel 1 (-3 / 2000).
    const testsupport::VomaScaling scaling{.w104 = 5, .w108 = -3, .w112 = 2, .w116 = 2};

    VOMA_File reader(
        writeBytes(testsupport::encodeVomaRecording(survey, setup.voltageRecorder, scaling)));
    EXPECT_EQ(reader.getStartTime(0), start);
    EXPECT_EQ(reader.getSampleTime(0), HighPrecisionTime::s_hundredth);
    ASSERT_EQ(reader.getNsample(0), 2500u);
    const SignalCoreContainer container = reader.getDataContainer(0);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        std::vector<double> values;
        reader.fillData(0, channel, values);
        const std::vector<double>& expected = survey.voltages[channel].samples;
        ASSERT_EQ(values.size(), expected.size());
        // The encoder stores the count nearest to each sample.
        const double tolerance = testsupport::vomaQuantum(scaling, channel) * (0.5 + 1e-9);
        for (std::size_t j = 0; j < values.size(); ++j) {
            ASSERT_NEAR(values[j], expected[j], tolerance)
                << "channel " << channel << " sample " << j;
            ASSERT_EQ(container.getData(j, channel), values[j]);
        }
    }
    std::vector<bool> pps;
    reader.fillPPS(0, pps);
    EXPECT_EQ(pps, survey.voltagePps);
    for (std::size_t j = 0; j < survey.voltagePps.size(); ++j)
        ASSERT_EQ(container.getPPS(j), survey.voltagePps[j]) << "sample " << j;
}

} // namespace
