#pragma once

#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/ResultTypes.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"

#include <cstdint>
#include <memory>
#include <set>

class InjectionResult;
class ProgressCallback;
class PSExtractor;

namespace om_utils {

// Recomputes the result of a synchronised injection with these choices:
// the post-processing chain is built from its (type name, parameter)
// pairs, in order, and the stack processing's result replaces `result`.
// A failure of the stack processing is logged as an error and leaves
// `result` as it was. The time taken goes to the timer stream.
void updateResultThread(const std::shared_ptr<IV_SynchronizedInjection>& injection,
                        std::shared_ptr<InjectionResult>& result, PSExtractor* extractor,
                        const InjectionPeriodData::IPWindowing& windowing, bool fitColeCole,
                        StatisticFunctionType statistic, const std::set<std::uint64_t>& noisyStacks,
                        PolarizationComputeType computeType,
                        const IV_SynchronizedInjection::FilterList& postProcessing,
                        ProgressCallback& progress);

} // namespace om_utils
