#include "commonkit/ProgressCallback.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/ResultRules.h"

#include <exception>

namespace Processor {

namespace {

StartResults computedResults(const IV_SynchronizedStart& start, const Options& options,
                             ProgressCallback& progress) {
    StartResults results;
    try {
        for (auto& [channel, result] : start.processSquare(options.square, {}, progress))
            results.emplace(channel, std::make_shared<ComputedInjectionResult>(std::move(result)));
    } catch (const std::exception&) {
        // A start whose stacks cannot be processed gives no result.
        results.clear();
    }
    return results;
}

} // namespace

StartResults processVChannels(std::shared_ptr<IV_SynchronizedStart> start, const Options& options,
                              ProgressCallback& progress) {
    if (!start)
        return {};
    StartResults results = computedResults(*start, options, progress);
    for (const auto& entry : results)
        applyResultRules(*entry.second, options);
    return results;
}

} // namespace Processor
