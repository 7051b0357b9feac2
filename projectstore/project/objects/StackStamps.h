#pragma once

#include "projectstore/storage/ResultDataRecords.h"
#include "signalcore/model/ResultTypes.h"

#include <cstdint>
#include <utility>
#include <vector>

// The first sample and the phase of each stack of one channel.
using StackStarts = std::vector<std::pair<std::uint64_t, StackPhase>>;

// The stamps of a result's stacks: one per V stack, with its first sample,
// the first sample of the I stack of the same index (0 without I channel)
// and its phase. With an I channel the I stacks must match the V stacks in
// number (std::logic_error "need to have same number of stacks for I and
// V") and each in phase (std::logic_error "need to have same phase for I
// and V").
std::vector<Project_stack_sample_t> pairedStackStamps(const StackStarts& v, const StackStarts& i,
                                                      bool hasIChannel);
