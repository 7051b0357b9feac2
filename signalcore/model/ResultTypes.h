#pragma once

#include <cstdint>

// The processing choices and stack phases that every result records. The
// values are stored as they stand (project file, configurations).

// The polarity of one stack (one half period).
enum class StackPhase : std::uint8_t {
    None = 0, // neither polarity: counted per phase, in no total
    Positive = 1,
    Negative = 2,
};

// How the stacks are combined.
enum class StatisticFunctionType : std::uint8_t {
    Average = 0,
    Median = 1,
    AverageMidQuantile = 2,
};

// How the polarisation voltage is computed; 0 names no method.
enum class PolarizationComputeType : std::uint8_t {
    Standard = 1,
    OhmicDrop = 2,
    ExpoFit = 3,
};

// Who computed a result.
enum class ResultComputationType : std::uint8_t {
    DeviceComputed = 0,
    SoftwareComputed = 1,
    BatchComputed = 2,
    AutoComputed = 3,
    InteractiveComputed = 4,
};
