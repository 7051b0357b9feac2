#pragma once

#include <cstdint>

// How the V channel of a pair is synchronised with its I channel.
enum class TypeOfProcess : std::uint32_t {
    NoSynchronization = 0,
    Resynchronization = 1,
    Manual = 2,
};
