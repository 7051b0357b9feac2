#pragma once

#include "signalcore/processing/ProcessorOptions.h"

class InjectionResult;

namespace Processor {

// What the driver sets on every result it hands out: the computation type
// of batch processing, the polarity (reversed for a negative resistivity
// under `absRho`, else always under `reversePolarity`) and the electrodes
// (`useIPos`).
void applyResultRules(InjectionResult& result, const Options& options);

} // namespace Processor
