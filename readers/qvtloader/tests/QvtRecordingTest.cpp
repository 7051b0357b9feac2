// A generated voltage recording, encoded as a QVT file and read back: the
// same samples within the format's quantisation, at the right times.
#include "readers/qvtloader/QVT_File.h"
#include "readers/qvtloader/tests/QvtTestSupport.h"
#include "testsupport/readerfiles/qvtvoma/VoltageSurvey.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::QvtScaling;

// The physical value of count r of channel c is
// (-gain c / 1000) * (r * f + offset c), f = 1, or 6.25e6 / 8388607 when
// word 0 is 0.
struct EncodingCase {
    const char* name;
    QvtScaling scaling;
};

void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

class QvtRecordingTest : public qvttest::QvtFileTest,
                         public testing::WithParamInterface<EncodingCase> {};

TEST_P(QvtRecordingTest, GivesBackTheGeneratedSamplesAndTimes) {
    const QvtScaling& scaling = GetParam().scaling;
    const HighPrecisionTime start = HighPrecisionTime::fromBrasqueTimestamp(1'000'000, 0);
    recordings::SurveySetup setup =
        testsupport::twoChannelVoltageSetup(start, HighPrecisionTime::s_hundredth, 2500);
    setup.voltageRecorder.userSerial = 3;
    const recordings::Survey survey = recordings::generate(setup);

    QVT_File reader(
        writeBytes(testsupport::encodeQvtRecording(survey, setup.voltageRecorder, scaling)));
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
        const double tolerance = testsupport::qvtQuantum(scaling, channel) * (0.5 + 1e-9);
        for (std::size_t j = 0; j < values.size(); ++j) {
            ASSERT_NEAR(values[j], expected[j], tolerance)
                << "channel " << channel << " sample " << j;
            ASSERT_EQ(container.getData(j, channel), values[j]);
        }
    }
    for (std::size_t j = 0; j < survey.voltagePps.size(); ++j)
        ASSERT_EQ(container.getPPS(j), survey.voltagePps[j]) << "sample " << j;
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, QvtRecordingTest,
    testing::Values(EncodingCase{"countsAsRecorded", {{-2.5, -5.0}, {3.0, -7.0}, false}},
                    EncodingCase{"countsToBeMultiplied", {{-2.5, 4.0}, {0.5, 2.0}, true}}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

} // namespace
