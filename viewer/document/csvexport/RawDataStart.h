#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ProgressWindow;
class ProjectFile;

// One start as the raw-data CSV reads it: its time grid, its PPS flags and,
// in ascending channel id, the number of each channel within its unit
// (1-based) and, once loaded, its samples. A start that is not selected has
// no flags and no channels.
struct RawDataStart {
    HighPrecisionTime startTime;
    HighPrecisionTime sampleTime;
    int gmtOffset = 0; // seconds
    std::vector<bool> pps;
    std::vector<std::uint64_t> channelIds;
    std::vector<std::uint64_t> numbers;
    std::vector<std::vector<double>> samples;
};

// The start of the id with its channels, their samples not yet loaded; an
// empty start for COmbrel2Doc::none. The project's errors pass through.
RawDataStart readRawDataStart(ProjectFile& project, std::uint64_t startId);

// Loads the samples of each channel of the start, stepping bar 0 after
// each channel.
void loadRawDataSamples(ProjectFile& project, RawDataStart& start, ProgressWindow& window);
