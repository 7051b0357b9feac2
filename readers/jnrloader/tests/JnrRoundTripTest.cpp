#include "readers/jnrloader/tests/JnrTestSupport.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"
#include "testsupport/recordings/Recordings.h"

#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A generated measurement written as a JNR start and read back: the unit
// stores each sample as a double in thousandths, so the samples come back
// to within the rounding of that scaling (a relative 1e-15), at the
// recorder's start time and sample period. A unit that lost samples on the
// way breaks its numbering: the samples after the break come back as a
// second start, at their own time.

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

recordings::Recorder recorderAt(const HighPrecisionTime& start) {
    recordings::Recorder recorder;
    recorder.start = start;
    recorder.sampleCount = 1200;
    recorder.serial = 4455;
    recorder.userSerial = 3;
    return recorder;
}

// A unit an hour east of Greenwich.
JnrHeaderBlock headerOf(std::uint32_t version) {
    JnrHeaderBlock header;
    header.version = version;
    header.gmtOffset = 3600;
    return header;
}

// The values of a start against the model's samples from `first` on.
void expectSamples(JNR_File& file, std::uint64_t start, const recordings::Survey& generated,
                   std::size_t first) {
    const std::vector<const std::vector<double>*> expected = {
        &generated.voltages[0].samples, &generated.voltages[1].samples, &generated.current.samples};
    ASSERT_EQ(file.getNChannels(start), 3u);
    for (std::uint64_t c = 0; c < 3; ++c) {
        std::vector<double> values;
        file.fillData(start, c, values);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double model = (*expected[c])[first + i];
            ASSERT_NEAR(values[i], model, 1e-15 * std::abs(model))
                << "start " << start << " channel " << c << " sample " << i;
        }
    }
    std::vector<bool> pps;
    file.fillPPS(start, pps);
    const auto modelPps = generated.voltagePps.begin() + static_cast<std::ptrdiff_t>(first);
    EXPECT_EQ(pps, std::vector<bool>(modelPps, modelPps + static_cast<std::ptrdiff_t>(pps.size())))
        << "start " << start;
}

TEST_P(JnrRoundTrip, SamplesAndTimesComeBack) {
    const recordings::Recorder recorder = recorderAt(GetParam().start);
    const recordings::Survey generated = survey(recorder);
    const JnrHeaderBlock header = headerOf(GetParam().version);
    JNR_File file = jnrtest::readJnr(encodeJnrRecording(generated, recorder, header));

    ASSERT_EQ(file.getNStarts(), 1u);
    EXPECT_EQ(file.getSerialNumber(), 4455);
    EXPECT_EQ(file.getUserSerialNumber(), 3);
    EXPECT_EQ(file.getStartTime(0), recorder.start);
    EXPECT_EQ(file.getSampleTime(0), recorder.sampleTime);
    ASSERT_EQ(file.getNsample(0), recorder.sampleCount);
    expectSamples(file, 0, generated, 0);
    EXPECT_TRUE(file.isV(0, 1));
    EXPECT_FALSE(file.isV(0, 2));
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

class JnrRecordingWithLostSamples : public ::testing::TestWithParam<TimingCase> {
protected:
    void SetUp() override { drainJournal(); }
};

// Under the clock rule the unit stamps a record with its time truncated to
// a 16 us tick.
HighPrecisionTime stampOf(const HighPrecisionTime& time, std::uint32_t version) {
    if (version <= s_last_counter_version)
        return time;
    return time - HighPrecisionTime::fromNanoseconds(time.get_nanoseconds() % 16'000);
}

TEST_P(JnrRecordingWithLostSamples, TheSamplesAfterTheBreakComeBackAsANewStart) {
    const recordings::Recorder recorder = recorderAt(GetParam().start);
    const recordings::Survey generated = survey(recorder);
    const JnrHeaderBlock header = headerOf(GetParam().version);
    // Samples 800 to 1132 are lost: the unit goes on 11.33 s after its start.
    const jnrfiles::JnrLostSamples lost{800, 333};
    JNR_File file = jnrtest::readJnr(encodeJnrRecording(generated, recorder, header, lost));

    ASSERT_EQ(jnrtest::sampleCounts(file), (std::vector<std::uint64_t>{800, 1200 - 1133}));
    EXPECT_EQ(file.getStartTime(0), recorder.start);
    EXPECT_EQ(file.getStartTime(1),
              stampOf(recorder.start + recorder.sampleTime * 1133, header.version));
    EXPECT_EQ(file.getSampleTime(1), recorder.sampleTime);
    expectSamples(file, 0, generated, 0);
    expectSamples(file, 1, generated, 1133);
    EXPECT_FALSE(file.get_start(0).has_footer());
    EXPECT_TRUE(file.get_start(1).has_footer());
    EXPECT_EQ(drainJournal(), std::vector<std::string>{
                                  "samples do not follow each others in " + jnrtest::s_path +
                                  ": start n°1 ends after 800 samples, the samples that follow "
                                  "are read as start n°2\n"});
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, JnrRecordingWithLostSamples,
    ::testing::Values(TimingCase{"ShortHeader", s_short_version,
                                 HighPrecisionTime(1'700'000'000, 0)},
                      TimingCase{"LongHeaderCounterRule", jnrVersion(0x10, 10100),
                                 HighPrecisionTime(1'700'000'000, 0)},
                      TimingCase{"LongHeaderClockRule", s_last_counter_version + 1,
                                 HighPrecisionTime(1'700'000'000, 8'000)}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
