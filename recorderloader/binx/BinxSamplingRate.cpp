/*
 * Converts between stored codes and sample times through one table, used in both directions, so
 * the two conversions cannot disagree.
 */
#include "recorderloader/binx/BinxSamplingRate.h"

#include "platform/exceptions/MessageException.h"

#include <array>

namespace {

// Sample times of the codes 1 to 13, from 10 s downward.
const std::array<HighPrecisionTime, 13>& sampleTimes() {
    using T = HighPrecisionTime;
    // The position gives the code: entry i belongs to code i + 1, so the hundredth at position 9
    // is code 10. The order must match BinxSamplingRate.
    static const std::array<HighPrecisionTime, 13> times{
        T::s_second * 10,   T::s_second * 5, T::s_second * 2,      T::s_second,
        T::s_tenth * 5,     T::s_tenth * 2,  T::s_tenth,           T::s_hundredth * 5,
        T::s_hundredth * 2, T::s_hundredth,  T::s_millisecond * 5, T::s_millisecond * 2,
        T::s_millisecond,
    };
    return times;
}

[[noreturn]] void failInvalidRate() {
    throw MessageException("invalid sampling rate");
}

} // namespace

HighPrecisionTime sampleTimeOfBinxCode(std::int32_t code) {
    if (code == static_cast<std::int32_t>(BinxSamplingRate::Unset))
        return HighPrecisionTime::s_hundredth;
    // Checked before the subtraction below, so that 14 or a negative code never reaches the table.
    if (code < 1 || code > static_cast<std::int32_t>(sampleTimes().size()))
        failInvalidRate();
    return sampleTimes()[static_cast<std::size_t>(code - 1)];
}

BinxSamplingRate binxSamplingRateOf(const HighPrecisionTime& sampleTime) {
    for (std::size_t i = 0; i < sampleTimes().size(); ++i) {
        // A hundredth gives code 10, never Unset, although both codes read back as that time.
        if (sampleTimes()[i] == sampleTime)
            return static_cast<BinxSamplingRate>(i + 1);
    }
    failInvalidRate();
}
