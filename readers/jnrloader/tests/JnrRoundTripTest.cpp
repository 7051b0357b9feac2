#include "readers/jnrloader/tests/JnrTestSupport.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"
#include "testsupport/recordings/Recordings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A generated measurement written as a JNR start and read back: the unit
// stores each sample as a double in thousandths, so the samples come back
// to within the rounding of that scaling (a relative 1e-15), at the
// recorder's start time and sample period.

namespace {

using namespace jnrfiles;

struct TimingCase {
    const char* label;
    std::uint32_t version;
    HighPrecisionTime start;
};

class JnrRoundTrip : public ::testing::TestWithParam<TimingCase> {};

recordings::Survey survey(const recordings::Recorder& recorder) {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
    setup.injection.period = 2.0;
    setup.injection.sequences = {{1.0037, 4}};
    setup.currentRecorder = recorder;
    setup.voltageRecorder = recorder;
    recordings::VoltageChannel channel;
    channel.disturbances.noiseSigma = 5.0;
    channel.disturbances.drift.polynomial = {100.0, 0.5};
    recordings::VoltageChannel second = channel;
    second.number = 2;
    second.earth.chargeability = 0.1;
    setup.channels = {channel, second};
    return recordings::generate(setup);
}

TEST_P(JnrRoundTrip, SamplesAndTimesComeBack) {
    recordings::Recorder recorder;
    recorder.start = GetParam().start;
    recorder.sampleCount = 1200;
    recorder.serial = 4455;
    recorder.userSerial = 3;
    const recordings::Survey generated = survey(recorder);
    JnrHeaderBlock header;
    header.version = GetParam().version;
    header.gmtOffset = 3600;
    JNR_File file = jnrtest::readJnr(encodeJnrRecording(generated, recorder, header));

    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getSerialNumber(), 4455);
    EXPECT_EQ(file.getUserSerialNumber(), 3);
    EXPECT_EQ(file.getStartTime(0), recorder.start);
    EXPECT_EQ(file.getSampleTime(0), recorder.sampleTime);
    ASSERT_EQ(file.getNsample(0), recorder.sampleCount);
    ASSERT_EQ(file.getNChannels(0), 3u);
    const std::vector<const std::vector<double>*> expected = {
        &generated.voltages[0].samples, &generated.voltages[1].samples, &generated.current.samples};
    for (std::uint64_t c = 0; c < 3; ++c) {
        std::vector<double> values;
        file.fillData(0, c, values);
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_NEAR(values[i], (*expected[c])[i], 1e-15 * std::abs((*expected[c])[i]))
                << "channel " << c << " sample " << i;
    }
    EXPECT_TRUE(file.isV(0, 1));
    EXPECT_FALSE(file.isV(0, 2));
    std::vector<bool> pps;
    file.fillPPS(0, pps);
    EXPECT_EQ(pps, generated.voltagePps);
}

INSTANTIATE_TEST_SUITE_P(
    Timing, JnrRoundTrip,
    ::testing::Values(TimingCase{"CounterRule", jnrVersion(0x10, 10100),
                                 HighPrecisionTime(1'700'000'000, 0)},
                      // Start + 37 ms must be a whole 16 us tick: 8 us past the second.
                      TimingCase{"ClockRule", s_last_counter_version + 1,
                                 HighPrecisionTime(1'700'000'000, 8'000)},
                      TimingCase{"ClockRuleMidSecond", s_last_counter_version + 1,
                                 HighPrecisionTime(1'700'000'000, 500'008'000)}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
