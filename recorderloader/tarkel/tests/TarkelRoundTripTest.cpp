/*
 * Encodes one generated survey as a current and as a voltage recording, reads each back through
 * IAB_VMN_File, one from a file and one from a stream, and compares the result with the source
 * traces. Both tests start from survey() and end in expectRecording(), which checks the start, the
 * PPS flags, the samples and the overload flags. The expected flags are worked out here from the
 * source values, so the reader is measured against a second statement of the rule.
 */
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/recordings/Recordings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace testsupport;
using tarkeltest::fixedClock;

// Must stay above 900, the highest sample index that is given a spike below; the voltage test also
// indexes that sample directly.
constexpr std::size_t s_samples = 1500; // 15 s: 24 I pages, 47 V pages

// A survey whose samples run past the full range on a few records: a spike
// on the current, one on V channel 0, and one spread over V channels 1 and 2
// that only their sum takes past the limit.
recordings::SurveySetup survey() {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
    setup.injection.period = 2.0;
    setup.injection.sequences = {{1.2537, 5}};
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleCount = s_samples;
    setup.currentDisturbances.noiseSigma = 3.0;
    setup.currentDisturbances.spikes = {{777, 16000.0}};
    // Copied only after the current recorder is complete, so both recordings hold the same number
    // of samples. The start is then moved by 3 s, which makes the two start times differ.
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.start = setup.injection.origin + HighPrecisionTime::s_second * 3;
    setup.voltageRecorder.clockOffset = HighPrecisionTime::s_millisecond * 7;
    for (int c = 0; c < 3; ++c) {
        recordings::VoltageChannel channel;
        // Numbers count from 1 while the reader is asked by index from 0, so index 1 in the tests
        // is the channel numbered 2. Resistance, drift and noise seed differ per channel, so
        // swapped channels would not compare equal.
        channel.number = static_cast<std::uint64_t>(c + 1);
        channel.earth.resistance = 1.0 + c;
        channel.disturbances.drift.polynomial = {50.0 * c, 0.3};
        channel.disturbances.noiseSigma = 5.0;
        channel.disturbances.noiseSeed = static_cast<std::uint64_t>(11 + c);
        setup.channels.push_back(channel);
    }
    setup.channels[0].disturbances.spikes = {{321, 15500.0}};
    // The two spikes add up to 7600 + 7600 = 15200, past 14980, while each alone is only about
    // half the limit.
    setup.channels[1].disturbances.spikes = {{900, 7600.0}};
    setup.channels[2].disturbances.spikes = {{900, 7600.0}};
    return setup;
}

// The flags the unit's overload rule gives one record of float values.
std::vector<bool> expectedOverloads(const std::vector<float>& values, double threshold) {
    std::vector<bool> flags(values.size());
    double sum = 0.0;
    // Index 0 is judged on its own value and never enters the sum. For {10, 7600, 7600} no value
    // reaches 14980, but the sum of the last two is 15200, so the flags become {false, true,
    // true}.
    for (std::size_t c = 0; c < values.size(); ++c) {
        flags[c] = std::abs(values[c]) >= threshold;
        if (c > 0)
            sum += values[c];
    }
    // The limit on the sum sits in the loop condition: below it the loop ends before its first
    // pass. A record with one value, as in the current recording, has no index 1 and is judged by
    // its own value alone.
    for (std::size_t c = 1; c < values.size() && std::abs(sum) >= 14980.0; ++c)
        flags[c] = true;
    return flags;
}

// A failed ASSERT leaves only this function; the calling test goes on with its next statement.
void expectRecording(IAB_VMN_File& file, const std::vector<const recordings::Trace*>& traces,
                     const std::vector<bool>& pps, const recordings::Recorder& recorder) {
    ASSERT_EQ(file.getNStarts(), 1u);
    ASSERT_EQ(file.getNChannels(0), traces.size());
    EXPECT_EQ(file.getNsample(0), recorder.sampleCount);
    EXPECT_EQ(file.getStartTime(0), recorder.start);
    std::vector<bool> readPps;
    file.fillPPS(0, readPps);
    EXPECT_EQ(readPps, pps);

    std::vector<std::vector<double>> data(traces.size());
    std::vector<std::vector<bool>> overloads(traces.size());
    for (std::size_t c = 0; c < traces.size(); ++c) {
        file.fillData(0, c, data[c]);
        file.fillOverload(0, c, overloads[c]);
        // Both sizes are settled here because the comparison below indexes the vectors up to
        // sampleCount without further checks.
        ASSERT_EQ(data[c].size(), recorder.sampleCount);
        ASSERT_EQ(overloads[c].size(), recorder.sampleCount);
    }
    std::size_t overloaded = 0;
    for (std::size_t i = 0; i < recorder.sampleCount; ++i) {
        std::vector<float> record;
        for (const recordings::Trace* trace : traces)
            record.push_back(static_cast<float>(trace->samples[i]));
        const std::vector<bool> flags = expectedOverloads(record, 14980.0);
        for (std::size_t c = 0; c < traces.size(); ++c) {
            // The generated double is first narrowed to float. Widening a float back to double is
            // exact, so equality without a tolerance is the right test.
            ASSERT_EQ(data[c][i], static_cast<double>(record[c]))
                << "sample " << i << " channel " << c;
            ASSERT_EQ(overloads[c][i], flags[c]) << "sample " << i << " channel " << c;
            overloaded += flags[c] ? 1 : 0;
        }
    }
    // Without at least one overload the flag comparison would also pass for a reader that never
    // sets a flag.
    EXPECT_GT(overloaded, 0u);
}

TEST(TarkelRoundTrip, CurrentRecordingReadsBackFromAFile) {
    const recordings::SurveySetup setup = survey();
    const recordings::Survey generated = recordings::generate(setup);
    TarkelHeaderPage header;
    // The recording has to read back with the recorder's own start time although the header
    // carries an offset other than zero.
    header.gmtOffset = -0.5f;
    const std::string bytes =
        encodeTarkelRecording(generated, setup.currentRecorder, TarkelUnit::Current, header);

    testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "in3-77@x.iab").string();
    writeBinaryFile(path, bytes);
    IAB_VMN_File file(path, fixedClock(0));
    EXPECT_EQ(file.getType(), DeviceType_t::ITarkel);
    expectRecording(file, {&generated.current}, generated.currentPps, setup.currentRecorder);
}

TEST(TarkelRoundTrip, VoltageRecordingReadsBackFromAStream) {
    const recordings::SurveySetup setup = survey();
    const recordings::Survey generated = recordings::generate(setup);
    TarkelHeaderPage header;
    header.name = "SITE7";
    header.gmtOffset = 1.5f;
    std::istringstream in(
        encodeTarkelRecording(generated, setup.voltageRecorder, TarkelUnit::Voltage, header));
    IAB_VMN_File file(in, 3, 77, true, fixedClock(1'704'067'200));
    EXPECT_EQ(file.getType(), DeviceType_t::VTarkel);
    // The header gives the offset in hours and the reader answers in seconds: 1.5 * 3600 = 5400.
    EXPECT_EQ(file.getGmtOffset(0), 5400);
    std::vector<const recordings::Trace*> traces;
    for (const recordings::Trace& trace : generated.voltages)
        traces.push_back(&trace);
    expectRecording(file, traces, generated.voltagePps, setup.voltageRecorder);

    // At sample 900 channels 1 and 2 stay below the range; their sum does not.
    std::vector<double> channel1;
    std::vector<bool> overloads1;
    file.fillData(0, 1, channel1);
    file.fillOverload(0, 1, overloads1);
    EXPECT_LT(std::abs(channel1[900]), 14980.0);
    EXPECT_TRUE(overloads1[900]);
}

} // namespace
