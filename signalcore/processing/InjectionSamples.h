#pragma once

#include "signalcore/model/InjectionData.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/InjectionType.h"

#include <cstdint>

// What the stack processing reads of an injection.

// The on time of one polarity in samples: half the period's samples for the
// factor-2 injection, a quarter for factor 4 (shifts of the count). Throws
// std::runtime_error "cannot process unknown injection type" otherwise.
std::uint64_t onTimeSamples(std::uint64_t periodSamples, InjectionType type);

// The injection's period data; std::runtime_error without.
const InjectionPeriodData& periodDataOf(const InjectionData& injection);
