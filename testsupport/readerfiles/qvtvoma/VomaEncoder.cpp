/*
 * Converts a survey with two voltage channels to raw count pairs and writes them behind a large
 * header of fixed size. encodeVomaRecording checks that the survey fits the format, takes over
 * start, rate, serials and scale words, and turns the samples into counts with nearestCounts.
 * encodeVoma then only places bytes and checks nothing, so it can also write recordings that a
 * test has made inconsistent.
 */
#include "testsupport/readerfiles/qvtvoma/VomaEncoder.h"

#include "testsupport/readerfiles/qvtvoma/LittleEndianBytes.h"
#include "testsupport/readerfiles/qvtvoma/RecordingCounts.h"

#include <cmath>
#include <stdexcept>

namespace testsupport {

namespace {

// Count r of a channel stands for r * worth.
double countWorth(const VomaScaling& scaling, std::size_t channel) {
    const std::array<std::int32_t, 2> numerators = {scaling.w104, scaling.w108};
    const std::array<std::int32_t, 2> denominators = {scaling.w112, scaling.w116};
    // The factor 1000.0 makes the division a floating-point one: 2 / (4 * 1000.0) is 0.0005, where
    // integers would give 0. A scale word of 0 leads to a worth of zero, infinity or NaN, which
    // nearestCounts refuses.
    return numerators.at(channel) / (denominators.at(channel) * 1000.0);
}

// The marks of a PPS word of 0: samples 0, rate, 2 * rate ...
std::vector<bool> everySecondMarks(std::uint64_t sampleCount, std::int32_t rate) {
    std::vector<bool> marks(sampleCount, false);
    // The rate must be positive, since a step of 0 would never end; samplesPerSecond guarantees
    // that. For 250 samples at rate 100 the marks are 0, 100 and 200.
    for (std::uint64_t j = 0; j < sampleCount; j += static_cast<std::uint64_t>(rate))
        marks[j] = true;
    return marks;
}

} // namespace

void setVomaChannels(VomaRecording& recording, const std::vector<std::int32_t>& channel0,
                     const std::vector<std::int32_t>& channel1) {
    // Compared up front because the loop below indexes both columns by the length of the first.
    if (channel0.size() != channel1.size())
        throw std::invalid_argument("channels of different lengths");
    recording.sampleCount = static_cast<std::int32_t>(channel0.size());
    recording.pairs.clear();
    for (std::size_t sample = 0; sample < channel0.size(); ++sample)
        recording.pairs.push_back({channel0[sample], channel1[sample]});
}

std::string encodeVoma(const VomaRecording& recording) {
    // Filling first lets the fields below overwrite their own bytes while the gaps between them
    // keep the filler.
    std::string bytes(vomaHeaderBytes, vomaHeaderFiller);
    putLittleEndian(bytes, 8, recording.scriptCommandIndex);
    putLittleEndian(bytes, 20, recording.start);
    putLittleEndian(bytes, 28, recording.sampleCount);
    putLittleEndian(bytes, 32, recording.rate);
    putLittleEndian(bytes, 36, recording.userSerial);
    putLittleEndian(bytes, 88, recording.contactResistance[0]);
    putLittleEndian(bytes, 92, recording.contactResistance[1]);
    putLittleEndian(bytes, 100, recording.w100);
    putLittleEndian(bytes, 104, recording.w104);
    putLittleEndian(bytes, 108, recording.w108);
    putLittleEndian(bytes, 112, recording.w112);
    putLittleEndian(bytes, 116, recording.w116);
    putLittleEndian(bytes, 124, recording.serial);
    putLittleEndian(bytes, 140, recording.battery[0]);
    putLittleEndian(bytes, 144, recording.battery[1]);
    putLittleEndian(bytes, 148, recording.temperature[0]);
    putLittleEndian(bytes, 152, recording.temperature[1]);
    putLittleEndian(bytes, 156, recording.gpsY);
    putLittleEndian(bytes, 160, recording.gpsX);
    putLittleEndian(bytes, 164, recording.gpsZ);
    putLittleEndian(bytes, 216, recording.ppsWord);
    // The pairs are appended after the full header, 8 bytes each.
    for (const std::array<std::int32_t, 2>& pair : recording.pairs) {
        appendLittleEndian(bytes, pair[0]);
        appendLittleEndian(bytes, pair[1]);
    }
    return bytes + recording.trailing;
}

double vomaQuantum(const VomaScaling& scaling, std::size_t channel) {
    // A scale word may be negative, which flips the sign of the worth but not the size of the
    // quantum.
    return std::abs(countWorth(scaling, channel));
}

std::string encodeVomaRecording(const recordings::Survey& survey,
                                const recordings::Recorder& recorder, const VomaScaling& scaling) {
    if (survey.voltages.size() != 2)
        throw std::invalid_argument("a VOMA unit records two channels");
    VomaRecording recording;
    // Stored directly as seconds since 1970, without the shift to a device epoch that the QVT
    // encoder makes.
    recording.start = static_cast<std::int32_t>(wholeStartSecond(recorder));
    recording.rate = samplesPerSecond(recorder);
    // The file holds no marks of its own when the PPS word is 0, so a survey with other marks
    // could not be read back. The comparison also fails when the number of marks differs from the
    // sample count.
    if (survey.voltagePps != everySecondMarks(recorder.sampleCount, recording.rate))
        throw std::invalid_argument("a VOMA unit marks the PPS on every second's first sample");
    recording.userSerial = recorder.userSerial;
    recording.serial = recorder.serial;
    recording.ppsWord = 0;
    recording.w104 = scaling.w104;
    recording.w108 = scaling.w108;
    recording.w112 = scaling.w112;
    recording.w116 = scaling.w116;
    // The format has no offset, hence the zero of 0.0. nearestCounts requires one sample per
    // recorder sample, so both columns arrive with the same length.
    setVomaChannels(recording,
                    nearestCounts(survey.voltages[0], recorder, countWorth(scaling, 0), 0.0),
                    nearestCounts(survey.voltages[1], recorder, countWorth(scaling, 1), 0.0));
    return encodeVoma(recording);
}

} // namespace testsupport
