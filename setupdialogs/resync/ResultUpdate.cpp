/*
 * Runs the stack processing of an injection with a freshly built filter chain and stores the
 * outcome in the caller's pointer. Standard exceptions end here, so a caller sees such a failure
 * only as an error line and an unchanged result.
 */
#include "setupdialogs/resync/ResultUpdate.h"

#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/model/ComputedInjectionResult.h"

#include <exception>

namespace om_utils {

namespace {

// Filters are appended in list order, and that order is the order of the chain.
ChainPostProcessingFilter chainOf(const IV_SynchronizedInjection::FilterList& filters) {
    ChainPostProcessingFilter chain;
    for (const auto& [name, parameter] : filters)
        chain.emplace_back(name, parameter);
    return chain;
}

} // namespace

void updateResultThread(const std::shared_ptr<IV_SynchronizedInjection>& injection,
                        std::shared_ptr<InjectionResult>& result, PSExtractor* extractor,
                        const InjectionPeriodData::IPWindowing& windowing, bool fitColeCole,
                        StatisticFunctionType statistic, const std::set<std::uint64_t>& noisyStacks,
                        PolarizationComputeType computeType,
                        const IV_SynchronizedInjection::FilterList& postProcessing,
                        ProgressCallback& progress) {
    TimerChrono timer;
    timer.start();
    try {
        const ChainPostProcessingFilter chain = chainOf(postProcessing);
        // The pointer is assigned only once processing and construction have both succeeded, so an
        // exception in either leaves the previous result in place.
        result = std::make_shared<ComputedInjectionResult>(
            injection->processSquare(extractor, windowing, noisyStacks, statistic, fitColeCole,
                                     computeType, chain, progress));
    } catch (const std::exception& e) {
        Journal::error() << "error in compute result (processSquare) : " << e.what() << std::endl;
    }
    // Placed after the try block, so the time is also written when a failure was logged; it
    // includes building the chain.
    Journal::timer() << "Injection result + process square : "
                     << static_cast<long long>(timer.elapsedMilliseconds()) << " ms" << std::endl;
}

} // namespace om_utils
