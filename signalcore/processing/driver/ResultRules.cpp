/*
 * Applies the batch settings to a result in place; under `reversePolarity` without `absRho` a
 * second call would reverse it again, so call once.
 */
#include "signalcore/processing/driver/ResultRules.h"

#include "signalcore/model/InjectionResult.h"

namespace Processor {

void applyResultRules(InjectionResult& result, const Options& options) {
    result.setComputationType(ResultComputationType::BatchComputed);
    if (options.absRho) {
        if (result.getResistivity() < 0.0)
            result.reversePolarity();
    } else if (options.reversePolarity) {
        result.reversePolarity();
    }
    result.useIPos(options.useIPos);
}

} // namespace Processor
