// A generated voltage recording, encoded as a QVT file and read back: the
// same samples within the format's quantisation, at the right times.
#include "readers/qvtloader/QVT_File.h"
#include "readers/qvtloader/tests/QvtTestSupport.h"
#include "testsupport/readerfiles/qvtvoma/VoltageSurvey.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::QvtRecording;

constexpr double s_multiplication = 6.25e6 / 8388607.0;
constexpr std::int32_t s_start_word = 1'000'000;

// How the samples are stored: the physical value v of channel c is
// (-gain c / 1000) * (r * f + offset c), f = 1, or 6.25e6 / 8388607 when
// word 0 is 0. One count is therefore worth |gain| / 1000 * f.
struct EncodingCase {
    const char* name;
    std::uint32_t word0;
    std::array<double, 2> gains;
    std::array<double, 2> offsets;

    double factor() const { return word0 == 0 ? s_multiplication : 1.0; }
    std::int32_t raw(std::size_t channel, double value) const {
        const double counts = value / (-gains[channel] / 1000.0) - offsets[channel];
        return static_cast<std::int32_t>(std::llround(counts / factor()));
    }
    double quantum(std::size_t channel) const {
        return std::abs(gains[channel]) / 1000.0 * factor();
    }
};

class QvtRecordingTest : public qvttest::QvtFileTest,
                         public testing::WithParamInterface<EncodingCase> {};

TEST_P(QvtRecordingTest, GivesBackTheGeneratedSamplesAndTimes) {
    const EncodingCase& c = GetParam();
    const HighPrecisionTime start = HighPrecisionTime::fromBrasqueTimestamp(s_start_word, 0);
    const recordings::Survey survey =
        testsupport::twoChannelVoltageSurvey(start, HighPrecisionTime::s_hundredth, 2500);
    std::vector<std::vector<std::int32_t>> raw(2);
    for (std::size_t channel = 0; channel < 2; ++channel)
        for (const double value : survey.voltages[channel].samples)
            raw[channel].push_back(c.raw(channel, value));
    QvtRecording recording;
    recording.word0 = c.word0;
    recording.start = s_start_word;
    recording.rate = 100;
    recording.gain0 = c.gains[0];
    recording.offset0 = c.offsets[0];
    recording.gain1 = c.gains[1];
    recording.offset1 = c.offsets[1];
    testsupport::setQvtChannels(recording, raw);

    QVT_File reader(writeRecording(recording));
    EXPECT_EQ(reader.getStartTime(0), start);
    EXPECT_EQ(reader.getSampleTime(0), HighPrecisionTime::s_hundredth);
    ASSERT_EQ(reader.getNsample(0), 2500u);
    const SignalCoreContainer container = reader.getDataContainer(0);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        std::vector<double> values;
        reader.fillData(0, channel, values);
        const std::vector<double>& expected = survey.voltages[channel].samples;
        ASSERT_EQ(values.size(), expected.size());
        const double tolerance = c.quantum(channel) * (0.5 + 1e-9);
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
    testing::Values(EncodingCase{"countsAsRecorded", 3, {-2.5, -5.0}, {3.0, -7.0}},
                    EncodingCase{"countsToBeMultiplied", 0, {-2.5, 4.0}, {0.5, 2.0}}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

} // namespace
