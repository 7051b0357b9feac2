#pragma once

#include "signalcore/processing/driver/Processor.h"

// The results of one synchronised start as processVChannels gives them,
// for the callers inside the driver that tell why a start gave none.
namespace Processor {

// Throws what the stack processing throws.
StartResults stackResults(const IV_SynchronizedStart& start, const Options& options,
                          ProgressCallback& progress);

} // namespace Processor
