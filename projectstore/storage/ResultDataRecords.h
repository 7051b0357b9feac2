#pragma once

#include "platform/h5/CompoundType.h"
#include "signalcore/model/ResultTypes.h"

#include <cstdint>
#include <string>

// The rows of the datasets of a result's data group, each stored under a
// committed type of /global.

// One sample of the decay curves: value and error per polarity and phase.
struct Project_Curve_t {
    double pos_asc{};
    double stderr_pos_asc{};
    double pos_desc{};
    double stderr_pos_desc{};
    double neg_asc{};
    double stderr_neg_asc{};
    double neg_desc{};
    double stderr_neg_desc{};
};

// One IP window: its boundary in samples, then the window chargeability and
// its error per polarity and phase.
struct Project_Polarization_t {
    std::uint64_t time{};
    double pos_asc{};
    double stderr_pos_asc{};
    double pos_desc{};
    double stderr_pos_desc{};
    double neg_asc{};
    double stderr_neg_asc{};
    double neg_desc{};
    double stderr_neg_desc{};
};

// One sample of a stack.
struct Project_Stack_t {
    double value{};
    double error{};
};

// One stack stamp: the stack's first sample in the V and in the I channel,
// and its phase.
struct Project_stack_sample_t {
    std::uint64_t Vstack{};
    std::uint64_t Istack{};
    StackPhase phase{};

    bool operator==(const Project_stack_sample_t&) const = default;
};

// One filter of a chain: its parameter and its registered type name. The
// name is held as a std::string, so this struct is not the memory layout of
// the file's record (a 32-byte record with the name as a variable-length
// string at byte 8): the filter rows are converted on their way in and out.
struct Project_Filter_t {
    std::uint64_t scale{};
    std::string name;
};

// The committed "curveType": 64 bytes.
h5::CompoundType createCurveType();
// The committed "polarizationType": 72 bytes.
h5::CompoundType createPolarizationType();
// The committed "stackType": 16 bytes.
h5::CompoundType createStackType();
// The committed "stackSampleType": 24 bytes, bytes 17 to 23 padding.
h5::CompoundType createStackSampleType();
// The committed "filterType": 32 bytes, "scale" at 0, "name" at 8.
h5::CompoundType createFilterType();
