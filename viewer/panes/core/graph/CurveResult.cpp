/*
 * Copies out of an InjectionResult the plain values that curve preparation needs, so that later
 * steps work on the copy and not on the result itself.
 */
#include "viewer/panes/core/graph/CurveResult.h"

#include "signalcore/model/InjectionResult.h"

namespace {

// Keeps the sample number of each stack entry, in list order, and drops its phase: entries (100,
// p) and (350, q) give 100, 350.
std::vector<std::uint64_t> frontsOf(const InjectionResult::StackList& stacks) {
    std::vector<std::uint64_t> fronts;
    fronts.reserve(stacks.size());
    for (const auto& [sample, phase] : stacks) {
        fronts.push_back(sample);
    }
    return fronts;
}

} // namespace

CurveResult CurveResult::of(const InjectionResult& result, std::uint64_t vChannel,
                            std::uint64_t iChannel) {
    CurveResult copy;
    const bool hasI = result.getIDevice() != nullptr;
    copy.vChannel = vChannel;
    copy.iChannel = hasI ? iChannel : none;
    copy.postProcessingFilters = result.getPostProcessingFilters();
    copy.psExtractor = result.getPSExtractor();
    copy.injectionType = result.getInjectionType();
    copy.period = result.getPeriod();
    copy.vFronts = frontsOf(result.getStackSamplesV());
    copy.iFronts = frontsOf(result.getStackSamplesI());
    copy.vStackLength = result.getVStackData().size();
    copy.iStackLength = result.getIStackData().size();
    copy.vSpan = {result.getVStartTime(), result.getVStopTime()};
    if (hasI) {
        copy.iSpan = TimeSpan{result.getIStartTime(), result.getIStopTime()};
    }
    return copy;
}
