#include "commonkit/ProgressCallback.h"
#include "electrodegeometry/DeviceType.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/driver/NoResultLog.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/StackResults.h"
#include "signalcore/processing/driver/StartTimeCorrection.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Processor {

namespace {

// An empty list for every V channel; throws when the channels do not share
// the status of the first one.
VStartResults emptyLists(const VChannels& v) {
    VStartResults results;
    if (v.empty())
        return results;
    const auto status = v.begin()->second->getBareDeviceStatus();
    for (const auto& [number, channel] : v) {
        if (channel->getBareDeviceStatus() != status)
            throw std::runtime_error("can only process a single V start from a single device");
        results.try_emplace(number);
    }
    return results;
}

const BareDeviceStatus& vStatusOf(const VChannels& v) {
    return *v.begin()->second->getBareDeviceStatus();
}

// Whether the V start has samples to synchronise; a start without samples
// is told as giving no result (an empty map has no start to tell of).
bool readyToSynchronise(const VChannels& v) {
    if (v.empty())
        return false;
    if (vStatusOf(v).getNsample() != 0)
        return true;
    noresult::report(noresult::startName(vStatusOf(v)), "it holds no sample");
    return false;
}

// Tells why a start gave no sequence at all, by the failure of its first
// synchronisation: a correction of the start time that followed found none
// either (or lost those found, which leaves no failure of its own to tell).
void reportNoSequence(const SynchronizedStarts& starts, const VChannels& v,
                      const std::string& failure) {
    if (starts.empty())
        noresult::report(noresult::startName(vStatusOf(v)),
                         failure.empty() ? "no injection sequence could be synchronised" : failure);
}

// The results of one start; a start whose stacks cannot be processed gives
// none and says why.
StartResults resultsOf(const IV_SynchronizedStart& start, const VChannels& v,
                       const Options& options, ProgressCallback& progress) {
    try {
        return stackResults(start, options, progress);
    } catch (const std::exception& failure) {
        noresult::report(noresult::sequenceName(vStatusOf(v), start.getVStartTime()),
                         failure.what());
        return {};
    }
}

// Appends each channel's result of one start; a channel the start gave no
// result for gets no element for it.
void appendResults(VStartResults& results, const StartResults& start) {
    for (const auto& [number, result] : start)
        results.at(number).push_back(result);
}

// The result of the largest Vp above 0, if any.
std::shared_ptr<InjectionResult> strongest(const StartResults& results) {
    std::shared_ptr<InjectionResult> found;
    double vp = 0.0;
    for (const auto& entry : results) {
        if (entry.second->getPolarizationVoltage() > vp) {
            vp = entry.second->getPolarizationVoltage();
            found = entry.second;
        }
    }
    return found;
}

// A Velst unit recording alone cannot tell the sign of the current: the
// strongest result of the start, whose resistivity must be positive (or
// negative under `reversePolarity`), decides it for the whole start.
void orientVelstStart(const StartResults& results, const DeviceStatus& status,
                      const Options& options) {
    if (!isVelst(status.getDevice()->getType()))
        return;
    const auto reference = strongest(results);
    const double sign = options.reversePolarity ? -1.0 : 1.0;
    if (!reference || !(sign * reference->getResistivity() < 0.0))
        return;
    for (const auto& entry : results)
        entry.second->reversePolarity();
}

} // namespace

VStartResults processVStart(std::shared_ptr<IV_Channel> i, const VChannels& v,
                            const Options& options, OffsetCallback& offsets,
                            ProgressCallback& progress) {
    VStartResults results = emptyLists(v);
    if (!readyToSynchronise(v))
        return results;
    SynchronizedStarts starts;
    const std::string failure = syncVChannels(starts, i, v, options, false, progress);
    if (!options.sync.useIWave)
        correction::correctStartTime(starts, i, v, options, offsets, progress);
    reportNoSequence(starts, v, failure);
    for (const auto& start : starts)
        appendResults(results, resultsOf(*start, v, options, progress));
    return results;
}

VStartResults processVStart(const VChannels& v, const Options& options,
                            ProgressCallback& progress) {
    VStartResults results = emptyLists(v);
    if (!readyToSynchronise(v))
        return results;
    SynchronizedStarts starts;
    reportNoSequence(starts, v, syncVChannels(starts, v, options, progress));
    const auto status = v.begin()->second->getDeviceStatus();
    for (const auto& start : starts) {
        const StartResults startResults = resultsOf(*start, v, options, progress);
        appendResults(results, startResults);
        orientVelstStart(startResults, *status, options);
    }
    return results;
}

} // namespace Processor
