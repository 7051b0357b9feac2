/*
 * Runs the square stack processing of one synchronised start and hands its results out by V
 * channel. `stackResults` does the work and lets exceptions through, while `processVChannels`
 * wraps it and turns a null start or a `std::exception` into an empty map.
 */
#include "commonkit/ProgressCallback.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/ResultRules.h"
#include "signalcore/processing/driver/StackResults.h"

#include <exception>

namespace Processor {

StartResults stackResults(const IV_SynchronizedStart& start, const Options& options,
                          ProgressCallback& progress) {
    StartResults results;
    for (auto& [channel, result] : start.processSquare(options.square, {}, progress))
        results.emplace(channel, std::make_shared<ComputedInjectionResult>(std::move(result)));
    // Runs once `processSquare` has delivered its channels, so a throw there leaves no result with
    // the rules half applied.
    for (const auto& entry : results)
        applyResultRules(*entry.second, options);
    return results;
}

StartResults processVChannels(std::shared_ptr<IV_SynchronizedStart> start, const Options& options,
                              ProgressCallback& progress) {
    if (!start)
        return {};
    try {
        return stackResults(*start, options, progress);
    } catch (const std::exception&) {
        // A start whose stacks cannot be processed gives no result.
        return {};
    }
}

} // namespace Processor
