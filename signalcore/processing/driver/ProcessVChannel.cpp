/*
 * Computes the result of one synchronised injection with the square-wave options and then applies
 * the result rules to it. A null injection and a failed computation both come back as a null
 * pointer, so callers have to test for it.
 */
#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/ResultRules.h"

#include <exception>

namespace Processor {

namespace {

// The post-processing of the options; an empty chain when there is none.
const PostProcessingFilter& postProcessingOf(const ProcessSquareOptions& square) {
    // Static because the function returns a reference, which must stay valid after the return.
    static const ChainPostProcessingFilter s_none;
    if (square.postProcessingFilter)
        return *square.postProcessingFilter;
    return s_none;
}

std::shared_ptr<ComputedInjectionResult> computedResult(const IV_SynchronizedInjection& injection,
                                                        const ProcessSquareOptions& square,
                                                        ProgressCallback& progress) {
    // A std::exception from the computation ends here and its message is dropped; other types pass
    // through.
    try {
        return std::make_shared<ComputedInjectionResult>(injection.processSquare(
            square.psExtractor.get(), square.ipWindowing, {}, square.statFunction,
            square.fitColeCole, square.polarizationComputeType, postProcessingOf(square),
            progress));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

std::shared_ptr<InjectionResult>
processVChannel(std::shared_ptr<IV_SynchronizedInjection> injection, const Options& options,
                ProgressCallback& progress) {
    if (!injection)
        return {};
    const auto result = computedResult(*injection, options.square, progress);
    // Runs outside the try block above, so an exception from the rules reaches the caller instead
    // of becoming a null result.
    if (result)
        applyResultRules(*result, options);
    return result;
}

} // namespace Processor
