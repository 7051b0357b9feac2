#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "setupdialogs/configuration/TypeOfProcess.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/ResultTypes.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class FrontDetector;
class InjectionData;
class InjectionResult;
class IV_Channel;
class ProgressCallback;
class PSExtractor;

namespace om_utils {

// Synchronises the I channel `first` with the V channel `second` (or the
// channel `first` alone when `second` is null) and, when `computeResult`
// asks for it and the progress was not cancelled, computes its result with
// updateResultThread. The samples used are the whole channels or, when
// `useWindow` is set and a bound is not 0, those of the window
// [windowStart, windowEnd] in seconds from `reference` (null for 0),
// widened by half an injection period. The fronts are searched after the
// smoothing chain built from `smoothing`; without a type of process
// Resynchronization, V fronts are placed from the I fronts. `detector`
// must not be null.
//
// Both outputs are reset first; nothing else is done without a first
// channel. A failure sets `error` to its message, is logged as an error,
// and returns false; the outputs keep what was set before it.
bool updateSynchroThread(std::shared_ptr<IV_Channel> first, std::shared_ptr<IV_Channel> second,
                         std::shared_ptr<IV_SynchronizedInjection>& injection,
                         std::shared_ptr<InjectionResult>& result, bool useWindow,
                         double windowStart, double windowEnd, const TypeOfProcess& typeOfProcess,
                         const InjectionPeriodData::IPWindowing& windowing, bool fitColeCole,
                         StatisticFunctionType statistic, PolarizationComputeType computeType,
                         std::shared_ptr<const HighPrecisionTime> reference,
                         FrontDetector* detector, PSExtractor* extractor,
                         const IV_SynchronizedInjection::FilterList& smoothing,
                         ProgressCallback& progress, const std::set<std::uint64_t>& noisyStacks,
                         InjectionData* injectionData, std::string& error,
                         const IV_SynchronizedInjection::FilterList& postProcessing,
                         bool computeResult);

} // namespace om_utils
