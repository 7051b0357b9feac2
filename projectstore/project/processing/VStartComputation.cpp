#include "projectstore/project/processing/VStartComputation.h"

VStartComputation VStartComputation::signalCore() {
    return {.withI =
                [](std::shared_ptr<IV_Channel> i, const Processor::VChannels& v,
                   const Processor::Options& options, Processor::OffsetCallback& offsets,
                   ProgressCallback& progress) {
                    return Processor::processVStart(std::move(i), v, options, offsets, progress);
                },
            .alone =
                [](const Processor::VChannels& v, const Processor::Options& options,
                   ProgressCallback& progress) {
                    return Processor::processVStart(v, options, progress);
                }};
}
