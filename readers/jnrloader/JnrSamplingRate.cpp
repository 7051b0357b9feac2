/*
 * Turns a sampling-rate code into a period by table lookup, after rejecting the codes that have no
 * entry.
 */
#include "readers/jnrloader/JnrSamplingRate.h"

#include "platform/exceptions/MessageException.h"

#include <array>

HighPrecisionTime jnrSamplingPeriod(JNR_MeasureConfig::SamplingRate rate) {
    using T = HighPrecisionTime;
    // The order is the code order: code 4 is entry 3, 1 s, and code 7 is entry 6, 0.1 s.
    static const std::array<HighPrecisionTime, 13> s_periods = {
        T::s_second * 10,   T::s_second * 5, T::s_second * 2,      T::s_second,
        T::s_tenth * 5,     T::s_tenth * 2,  T::s_tenth,           T::s_hundredth * 5,
        T::s_hundredth * 2, T::s_hundredth,  T::s_millisecond * 5, T::s_millisecond * 2,
        T::s_millisecond};
    const auto code = static_cast<std::size_t>(rate);
    // Zero must be caught before the subtraction below, which would wrap around.
    if (code == 0)
        throw MessageException("not yet implemented");
    if (code > s_periods.size())
        throw MessageException("invalid sampling rate");
    return s_periods[code - 1];
}
