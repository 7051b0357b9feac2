#pragma once

#include <cstdint>
#include <span>

// The overload flags of one sample record, bit i for channel i. Channel 0
// and each other channel are flagged when |value| >= threshold. Channels 1
// to n - 1 are also flagged together when their signed sum (in double)
// reaches s_sum_overload_limit in magnitude, whatever the threshold;
// channel 0 never takes part in the sum. No values, no flags.
constexpr double s_sum_overload_limit = 14980.0;

std::uint16_t tarkelOverloadMask(std::span<const float> values, double threshold);
