#include "setupdialogs/resync/SynchroUpdate.h"

#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"
#include "setupdialogs/resync/ChannelSampleRange.h"
#include "setupdialogs/resync/ResultUpdate.h"
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"
#include "signalcore/model/IV_Channel.h"

#include <exception>

namespace om_utils {

namespace {

ChainSmoothingFilter chainOf(const IV_SynchronizedInjection::FilterList& filters) {
    ChainSmoothingFilter chain;
    for (const auto& [name, scale] : filters)
        chain.emplace_back(name, scale);
    return chain;
}

// What the synchronisation of one pair, or of one channel, is given.
struct SynchroInputs {
    std::shared_ptr<IV_Channel> current;
    SampleRange currentRange;
    std::shared_ptr<IV_Channel> voltage;
    SampleRange voltageRange;
    const FrontDetector& detector;
    const InjectionData* injectionData;
    bool useIWave;
    ProgressCallback& progress;
};

// The synchronised injection, its construction time on the timer stream.
std::shared_ptr<IV_SynchronizedInjection>
synchronise(const SynchroInputs& in, const IV_SynchronizedInjection::FilterList& smoothing) {
    const ChainSmoothingFilter chain = chainOf(smoothing);
    TimerChrono timer;
    timer.start();
    std::shared_ptr<IV_SynchronizedInjection> injection;
    if (in.voltage) {
        injection = std::make_shared<IV_SynchronizedInjection>(
            in.voltage, in.voltageRange.first, in.voltageRange.end, in.current,
            in.currentRange.first, in.currentRange.end, in.detector, in.injectionData, chain,
            in.useIWave, true, in.progress);
    } else {
        injection = std::make_shared<IV_SynchronizedInjection>(
            in.current, in.currentRange.first, in.currentRange.end, in.detector, in.injectionData,
            chain, true, in.progress);
    }
    Journal::timer() << (in.voltage ? "IV_SynchronizedInjection i + v: "
                                    : "IV_SynchronizedInjection v : ")
                     << static_cast<long long>(timer.elapsedMilliseconds()) << " ms" << std::endl;
    return injection;
}

} // namespace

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
                         bool computeResult) {
    injection = nullptr;
    result = nullptr;
    error = "";
    const TimeWindow window{useWindow, windowStart, windowEnd};
    const double referenceSeconds = reference ? reference->toSeconds() : 0.0;
    if (!first)
        return true;
    try {
        const SampleRange firstRange =
            channelSampleRange(*first, window, referenceSeconds, injectionData);
        const SampleRange secondRange =
            second ? channelSampleRange(*second, window, referenceSeconds, injectionData)
                   : SampleRange{};
        const bool useIWave = typeOfProcess != TypeOfProcess::Resynchronization;
        injection = synchronise(
            {first, firstRange, second, secondRange, *detector, injectionData, useIWave, progress},
            smoothing);
        if (!progress.IsCancelled() && computeResult) {
            updateResultThread(injection, result, extractor, windowing, fitColeCole, statistic,
                               noisyStacks, computeType, postProcessing, progress);
        }
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        Journal::error() << "om_utils::updateSynchroThread"
                         << " : " << e.what() << std::endl;
        return false;
    }
}

} // namespace om_utils
