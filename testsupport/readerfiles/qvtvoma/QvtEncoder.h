#pragma once

#include "testsupport/recordings/Recordings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Builds QVT recordings byte by byte from their layout table, for the tests
// of the QVT reader. Every field is settable; the defaults describe a valid
// file of two channels of four samples at 1000 samples per second.
namespace testsupport {

inline constexpr std::size_t qvtHeaderBytes = 2048;
// Bytes 56 to 2047 of the header are not read; they hold this filler.
inline constexpr char qvtHeaderFiller = static_cast<char>(0xA5);

struct QvtRecording {
    std::uint32_t word0 = 0x10007;  // bytes 0-3: user serial 7; not 0, samples as they are
    std::int32_t start = 1'000'000; // bytes 4-7: device seconds
    std::uint64_t channelCount = 2; // bytes 8-15
    double gain0 = -1000.0;         // bytes 16-23
    double offset0 = 0.0;           // bytes 24-31
    double gain1 = -1000.0;         // bytes 32-39
    double offset1 = 0.0;           // bytes 40-47
    std::uint32_t rate = 1000;      // bytes 48-51
    std::uint32_t sampleCount = 4;  // bytes 52-55
    // From byte 2048: one int32 per channel in turn (channel 0, 1, 0, 1 ...).
    std::vector<std::int32_t> values = {10, -20, 11, -21, 12, -22, 13, -23};
    // Bytes written after the values (a part of a value, for example).
    std::string trailing;
};

// Sets the channel count, the sample count and the interleaved values from
// one column of raw samples per channel (all of the same length).
void setQvtChannels(QvtRecording& recording,
                    const std::vector<std::vector<std::int32_t>>& channels);

std::string encodeQvt(const QvtRecording& recording);

// How a unit scales its counts: count r of channel c stands for the value
// (-gain c / 1000) * (r * f + offset c), where f = 1, or f = 6.25e6 / 8388607
// when the unit stores the counts before that multiplication and says so
// with a word 0 of 0.
struct QvtScaling {
    std::array<double, 2> gains = {-1000.0, -1000.0};
    std::array<double, 2> offsets = {0.0, 0.0};
    bool countsToBeMultiplied = false;
};

// The quantum of a channel, what one count is worth: |gain| / 1000 * f.
double qvtQuantum(const QvtScaling& scaling, std::size_t channel);

// A generated recording as the unit writes it: the V channels (one or two)
// as the counts nearest to their samples, the recorder's start (a whole
// second) and rate, and as word 0 the recorder's user serial number, or 0
// when the counts are to be multiplied. Throws std::invalid_argument for a
// recording the format cannot hold, std::out_of_range for a count beyond 32
// bits.
std::string encodeQvtRecording(const recordings::Survey& survey,
                               const recordings::Recorder& recorder, const QvtScaling& scaling);

} // namespace testsupport
