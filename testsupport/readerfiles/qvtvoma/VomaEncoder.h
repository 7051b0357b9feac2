#pragma once

#include "testsupport/recordings/Recordings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Builds VOMA recordings byte by byte from their layout table, for the tests
// of the VOMA reader. Every field that the reader reads is settable; the
// defaults describe a valid file of four sample pairs at 100 samples per
// second.
namespace testsupport {

inline constexpr std::size_t vomaHeaderBytes = 2097408;
// The header bytes that hold no field read by the reader hold this filler.
inline constexpr char vomaHeaderFiller = static_cast<char>(0x5A);

struct VomaRecording {
    std::uint8_t scriptCommandIndex = 9;                          // byte 8
    std::int32_t start = 1'700'000'000;                           // bytes 20-23: seconds since 1970
    std::int32_t sampleCount = 4;                                 // bytes 28-31
    std::int32_t rate = 100;                                      // bytes 32-35
    std::uint16_t userSerial = 12;                                // bytes 36-37
    std::array<std::int32_t, 2> contactResistance = {1500, 2500}; // bytes 88-95
    // Scale words, named by their byte offsets (bytes 100-119).
    std::int32_t w100 = 3;
    std::int32_t w104 = 2;
    std::int32_t w108 = 6;
    std::int32_t w112 = 4;
    std::int32_t w116 = 5;
    std::uint16_t serial = 3456;                        // bytes 124-125
    std::array<std::int32_t, 2> battery = {120, 121};   // bytes 140-147
    std::array<std::int32_t, 2> temperature = {20, 23}; // bytes 148-155
    std::int32_t gpsY = 4'500'000;                      // bytes 156-159
    std::int32_t gpsX = 300'000;                        // bytes 160-163
    std::int32_t gpsZ = 250;                            // bytes 164-167
    std::int32_t ppsWord = 0;                           // bytes 216-219
    // After the header: the sample of channel 0, then that of channel 1.
    std::vector<std::array<std::int32_t, 2>> pairs = {
        {1000, -1000}, {2000, -2000}, {3000, -3000}, {4000, -4000}};
    // Bytes written after the pairs (a part of a pair, for example).
    std::string trailing;
};

// Sets the sample count and the pairs from the two columns of raw samples
// (of the same length).
void setVomaChannels(VomaRecording& recording, const std::vector<std::int32_t>& channel0,
                     const std::vector<std::int32_t>& channel1);

std::string encodeVoma(const VomaRecording& recording);

// The scale words of the counts: count r of channel c stands for the value
// r * W(104 + 4c) / (W(112 + 4c) * 1000).
struct VomaScaling {
    std::int32_t w104 = 1;
    std::int32_t w108 = 1;
    std::int32_t w112 = 1;
    std::int32_t w116 = 1;
};

// The quantum of a channel, what one count is worth:
// |W(104 + 4c) / (W(112 + 4c) * 1000)|.
double vomaQuantum(const VomaScaling& scaling, std::size_t channel);

// A generated recording as the unit writes it: the two V channels as the
// counts nearest to their samples, the recorder's start (a whole second),
// rate and serial numbers, and the PPS word 0, which puts a mark on the
// first sample of every second: the survey's voltage PPS marks must be
// those. Every other field keeps its default. Throws std::invalid_argument
// for a recording the format cannot hold, std::out_of_range for a count
// beyond 32 bits.
std::string encodeVomaRecording(const recordings::Survey& survey,
                                const recordings::Recorder& recorder, const VomaScaling& scaling);

} // namespace testsupport
