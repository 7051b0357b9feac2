#pragma once

#include "signalcore/processing/driver/Processor.h"

#include <functional>
#include <memory>

class IV_Channel;
class ProgressCallback;

// The computation that the process stage runs on one V start: with its I
// channel, or alone. The processing of a project uses SignalCore's; the
// tests put in their own.
struct VStartComputation {
    using WithI = std::function<Processor::VStartResults(
        std::shared_ptr<IV_Channel> i, const Processor::VChannels& v,
        const Processor::Options& options, Processor::OffsetCallback& offsets,
        ProgressCallback& progress)>;
    using Alone = std::function<Processor::VStartResults(const Processor::VChannels& v,
                                                         const Processor::Options& options,
                                                         ProgressCallback& progress)>;

    WithI withI;
    Alone alone;

    // Processor::processVStart in both forms.
    static VStartComputation signalCore();
};
