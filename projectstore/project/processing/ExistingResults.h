#pragma once

#include "projectstore/project/processing/ProjectProcessorOptions.h"
#include "signalcore/processing/driver/Processor.h"

#include <cstdint>
#include <set>

class ProjectFile;

// How processing treats the results already stored for one (I channel, V
// channel) pair, by the options' `existing`.
namespace ExistingResults {

// Whether the pair with these stored results is left unprocessed.
bool skipsPair(ProjectFile& file, ProjectProcessorOptions::Existing existing,
               const std::set<std::uint64_t>& stored);

// What the write stage does with a processed pair's stored results.
struct Plan {
    // The stored results that the new ones replace.
    std::set<std::uint64_t> erase;
    // Whether the new results are stored.
    bool store = true;
};
Plan planFor(ProjectFile& file, ProjectProcessorOptions::Existing existing,
             const std::set<std::uint64_t>& stored);

// Of each V channel's results, marks all but the one with the most stacks
// ignored (the first of several equal ones); a result without stacks never
// wins, so a channel whose results have none keeps them all ignored.
void keepBestResultOnly(Processor::VStartResults& results);

} // namespace ExistingResults
