#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The header line of the raw-data CSV, without its line end: "Date;Time (ms)",
// then the current columns (the PPS flag and one column per I channel) and the
// voltage columns (the PPS flag and one column per V channel). The numbers are
// the channels' 1-based numbers within their unit, in column order. A single I
// channel is named "Current (mA)" without its number.
std::string rawDataHeader(const std::vector<std::uint64_t>& currentNumbers,
                          const std::vector<std::uint64_t>& voltageNumbers);
