/*
 * Builds the overload mask in one pass that tests each value and sums the channels from 1 up.
 */
#include "recorderloader/tarkel/TarkelOverloadRule.h"

#include <cmath>

std::uint16_t tarkelOverloadMask(std::span<const float> values, double threshold) {
    std::uint16_t mask = 0;
    double sum = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::abs(static_cast<double>(values[i])) >= threshold)
            mask |= static_cast<std::uint16_t>(1u << i);
        if (i > 0)
            sum += values[i];
    }
    if (values.size() > 1 && std::abs(sum) >= s_sum_overload_limit) {
        // With 4 values, (1 << 4) - 2 is 14, binary 1110: channels 1 to 3 are set and channel 0 is
        // left out.
        const unsigned channelsFromOne = (1u << values.size()) - 2u;
        mask |= static_cast<std::uint16_t>(channelsFromOne);
    }
    return mask;
}
