/*
 * Converts the voltage channels of a survey to raw 32-bit counts and writes them behind a header
 * of fixed size. The scaling is applied in reverse: countWorth and countZero describe the line
 * from count to value, and nearestCounts inverts it for each sample. encodeQvtRecording fills a
 * QvtRecording from the results and hands it to encodeQvt, which writes whatever fields it is
 * given without checking them, so tests can also pass it inconsistent ones.
 */
#include "testsupport/readerfiles/qvtvoma/QvtEncoder.h"

#include "testsupport/readerfiles/qvtvoma/LittleEndianBytes.h"
#include "testsupport/readerfiles/qvtvoma/RecordingCounts.h"

#include <cmath>
#include <stdexcept>

namespace testsupport {

namespace {

constexpr double s_multiplication = 6.25e6 / 8388607.0;

// Count r of a channel stands for zero + r * worth.
double countWorth(const QvtScaling& scaling, std::size_t channel) {
    const double factor = scaling.countsToBeMultiplied ? s_multiplication : 1.0;
    return -scaling.gains.at(channel) / 1000.0 * factor;
}

// The offset is not multiplied by the factor, so the zero is the same in both modes: gain -1000
// and offset 5 give 5.
double countZero(const QvtScaling& scaling, std::size_t channel) {
    return -scaling.gains.at(channel) / 1000.0 * scaling.offsets.at(channel);
}

std::uint32_t word0(const QvtScaling& scaling, const recordings::Recorder& recorder) {
    if (scaling.countsToBeMultiplied)
        return 0;
    // Word 0 doubles as the flag for counts still to be multiplied, so a serial of 0 would change
    // the meaning of all samples.
    if (recorder.userSerial == 0)
        throw std::invalid_argument("a word 0 of 0 would have the counts multiplied");
    return recorder.userSerial;
}

} // namespace

void setQvtChannels(QvtRecording& recording,
                    const std::vector<std::vector<std::int32_t>>& channels) {
    const std::size_t length = channels.empty() ? 0 : channels.front().size();
    recording.channelCount = channels.size();
    recording.sampleCount = static_cast<std::uint32_t>(length);
    recording.values.clear();
    // Samples are the outer loop, which interleaves the channels: {1, 2} and {3, 4} become 1, 3,
    // 2, 4.
    for (std::size_t sample = 0; sample < length; ++sample) {
        for (const std::vector<std::int32_t>& channel : channels) {
            // The first channel sets the length. A differing one is caught before it is indexed,
            // except that with an empty first channel the loop does not run at all.
            if (channel.size() != length)
                throw std::invalid_argument("channels of different lengths");
            recording.values.push_back(channel[sample]);
        }
    }
}

std::string encodeQvt(const QvtRecording& recording) {
    // The filler covers the whole header first, and the fields then overwrite bytes 0 to 55.
    std::string bytes(qvtHeaderBytes, qvtHeaderFiller);
    putLittleEndian(bytes, 0, recording.word0);
    putLittleEndian(bytes, 4, recording.start);
    putLittleEndian(bytes, 8, recording.channelCount);
    putLittleEndian(bytes, 16, recording.gain0);
    putLittleEndian(bytes, 24, recording.offset0);
    putLittleEndian(bytes, 32, recording.gain1);
    putLittleEndian(bytes, 40, recording.offset1);
    putLittleEndian(bytes, 48, recording.rate);
    putLittleEndian(bytes, 52, recording.sampleCount);
    for (const std::int32_t value : recording.values)
        appendLittleEndian(bytes, value);
    return bytes + recording.trailing;
}

double qvtQuantum(const QvtScaling& scaling, std::size_t channel) {
    // The worth is signed by the gain; a quantum is a size, so the sign is dropped.
    return std::abs(countWorth(scaling, channel));
}

std::string encodeQvtRecording(const recordings::Survey& survey,
                               const recordings::Recorder& recorder, const QvtScaling& scaling) {
    if (survey.voltages.empty() || survey.voltages.size() > scaling.gains.size())
        throw std::invalid_argument("a QVT unit records one or two channels");
    std::vector<std::vector<std::int32_t>> channels;
    for (std::size_t c = 0; c < survey.voltages.size(); ++c)
        channels.push_back(nearestCounts(survey.voltages[c], recorder, countWorth(scaling, c),
                                         countZero(scaling, c)));
    QvtRecording recording;
    recording.word0 = word0(scaling, recorder);
    // The second at which the unit's own time starts, on the scale of wholeStartSecond, so that
    // the difference is the device's seconds.
    const std::int64_t unitEpoch = HighPrecisionTime::fromBrasqueTimestamp(0, 0).get_timestamp();
    recording.start = static_cast<std::int32_t>(wholeStartSecond(recorder) - unitEpoch);
    recording.gain0 = scaling.gains[0];
    recording.offset0 = scaling.offsets[0];
    // Both gains and offsets are written even when the survey has a single channel.
    recording.gain1 = scaling.gains[1];
    recording.offset1 = scaling.offsets[1];
    recording.rate = static_cast<std::uint32_t>(samplesPerSecond(recorder));
    setQvtChannels(recording, channels);
    return encodeQvt(recording);
}

} // namespace testsupport
