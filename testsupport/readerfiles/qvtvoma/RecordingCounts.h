#pragma once

#include "testsupport/recordings/Recordings.h"

#include <cstdint>
#include <vector>

// What the QVT and VOMA encoders need of a generated recording: units that
// start on a whole second, sample a whole number of times per second and
// store each sample as a 32-bit count.
namespace testsupport {

// The recorder's start in whole seconds since 1970; throws
// std::invalid_argument when it falls within a second.
std::int64_t wholeStartSecond(const recordings::Recorder& recorder);

// Samples per second; throws std::invalid_argument when the sample time is
// not a whole fraction of a second.
std::int32_t samplesPerSecond(const recordings::Recorder& recorder);

// The counts nearest to the samples of `trace` for a unit whose count r
// stands for zero + r * worth, so each within half a count of its sample.
// Throws std::invalid_argument when the trace does not hold one sample per
// sample of the recorder or a count is worth 0 or no finite value, and
// std::out_of_range for a count beyond 32 bits.
std::vector<std::int32_t> nearestCounts(const recordings::Trace& trace,
                                        const recordings::Recorder& recorder, double worth,
                                        double zero);

} // namespace testsupport
