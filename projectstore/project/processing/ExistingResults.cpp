/*
 * Applies the `existing` option to the results already stored for a pair, and picks the best among
 * new ones. skipsPair answers before the computation whether a pair is left out, and planFor says
 * afterwards what to erase and whether to store. The two must stay in step: planFor turns `store`
 * off in exactly the cases where skipsPair gives true.
 */
#include "projectstore/project/processing/ExistingResults.h"

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectBareResults.h"
#include "signalcore/model/InjectionResult.h"

#include <algorithm>

namespace ExistingResults {
namespace {

bool isInteractive(ProjectFile& file, std::uint64_t resultId) {
    return file.getProjectBareResult(resultId)->getComputationType() ==
           ResultComputationType::InteractiveComputed;
}

// False for an empty set whichever kind is asked for, so a pair without stored results is
// processed under both interactive modes.
bool anyIs(ProjectFile& file, const std::set<std::uint64_t>& stored, bool interactive) {
    return std::any_of(stored.begin(), stored.end(),
                       [&](std::uint64_t id) { return isInteractive(file, id) == interactive; });
}

} // namespace

bool skipsPair(ProjectFile& file, ProjectProcessorOptions::Existing existing,
               const std::set<std::uint64_t>& stored) {
    switch (existing) {
    case ProjectProcessorOptions::SkipComputed:
        return !stored.empty();
    case ProjectProcessorOptions::SkipInteractive:
        return anyIs(file, stored, true);
    case ProjectProcessorOptions::SkipNonInteractive:
        return anyIs(file, stored, false);
    case ProjectProcessorOptions::Append:
    case ProjectProcessorOptions::Overwrite:
        return false;
    }
    // Reached by a value that no case names; such a pair is processed.
    return false;
}

Plan planFor(ProjectFile& file, ProjectProcessorOptions::Existing existing,
             const std::set<std::uint64_t>& stored) {
    // With no stored results the loop does not run and the default plan stands: erase nothing,
    // store the new results.
    Plan plan;
    for (const std::uint64_t id : stored) {
        switch (existing) {
        case ProjectProcessorOptions::SkipComputed:
            plan.store = false;
            break;
        case ProjectProcessorOptions::Overwrite:
            plan.erase.insert(id);
            break;
        case ProjectProcessorOptions::SkipInteractive:
            if (isInteractive(file, id))
                plan.store = false;
            else
                plan.erase.insert(id);
            break;
        case ProjectProcessorOptions::SkipNonInteractive:
            if (isInteractive(file, id))
                plan.erase.insert(id);
            else
                plan.store = false;
            break;
        case ProjectProcessorOptions::Append:
            break;
        }
    }
    return plan;
}

void keepBestResultOnly(Processor::VStartResults& results) {
    for (auto& [vChannelId, list] : results) {
        std::shared_ptr<InjectionResult> best;
        for (const auto& result : list) {
            // Overwrites whatever flag the result had; the winner is cleared again after the loop.
            // With stacks 0, 5 and 5, the first is not above 0, the second becomes best and the
            // third is not above 5, so only the second stays unignored.
            result->setIgnore(true);
            if (result->getNStack() > (best ? best->getNStack() : 0))
                best = result;
        }
        if (best)
            best->setIgnore(false);
    }
}

} // namespace ExistingResults
