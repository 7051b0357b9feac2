#pragma once

#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"

#include <cstdint>
#include <map>
#include <vector>

// The samples of one start held in memory before they are written: the PPS
// flag of every sample, and per channel index its samples and overload
// flags.
struct StartSamples {
    std::vector<bool> pps;
    std::map<std::uint64_t, std::vector<double>> samples;
    std::map<std::uint64_t, std::vector<bool>> overloads;
};

// Adds to `samples` every channel that the stored datasets hold and it
// lacks, its samples and flags cut or extended to nSample values (0.0 and
// false), so that a start rewritten with new channels keeps its earlier
// ones.
void carryOverChannels(const ChannelDataTable& data, const ChannelOverloadTable& overload,
                       std::uint64_t nSample, StartSamples& samples);
