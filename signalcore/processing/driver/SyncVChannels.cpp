#include "commonkit/ProgressCallback.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/SyncObstacles.h"
#include "signalcore/processing/driver/SyncWindow.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Processor {

namespace {

using StartPointer = std::shared_ptr<IV_SynchronizedStart>;

HighPrecisionTime endOfBoth(const IV_SynchronizedStart& start) {
    return std::max(start.getVStopTime(), start.getIStopTime());
}

// One start per sequence from the window start on, each next one searched
// after the end of the last (`endOf`), while `all` and the window is not
// used up. A start that cannot be built ends the list, and so does one that
// ends before the window it was given starts (it would be found again).
// Returns why the first start could not be built; empty once one was.
template <class Build, class EndOf>
std::string collectStarts(SynchronizedStarts& starts, SyncOptions& window, bool all, Build build,
                          EndOf endOf) {
    do {
        StartPointer start;
        try {
            start = build(window);
        } catch (const std::exception& failure) {
            // After the last sequence the search finds nothing: that is the
            // list's normal end.
            return starts.empty() ? failure.what() : std::string();
        }
        const HighPrecisionTime end = endOf(*start);
        starts.push_back(std::move(start));
        if (end <= window.windowStart)
            break;
        window.windowStart = end;
    } while (all && window.windowStart < window.windowStop);
    return {};
}

bool startsBefore(const IV_SynchronizedStart& start, const HighPrecisionTime& time) {
    return start.getVStartTime() < time || start.getIStartTime() < time;
}

// The starts that showed a PPS offset rebuilt from the I wave against the
// present start times; a start that now lies before the part of the window
// still to be covered is dropped, and one that cannot be rebuilt ends the
// list. Every start kept or rebuilt moves the window past its end, so that
// a later rebuilding searches after it.
void resynchronise(SynchronizedStarts& starts, const std::shared_ptr<IV_Channel>& i,
                   const VChannels& v, const Options& options, ProgressCallback& progress) {
    SyncOptions window = syncwindow::overlapOf(options, *v.begin()->second->getBareDeviceStatus(),
                                               *i->getBareDeviceStatus());
    window.useIWave = true;
    for (auto it = starts.begin(); it != starts.end();) {
        if (startsBefore(**it, window.windowStart)) {
            it = starts.erase(it);
            continue;
        }
        if ((*it)->ppsOffset() != 0) {
            try {
                *it = std::make_shared<IV_SynchronizedStart>(v, i, window, false, progress);
            } catch (const std::exception&) {
                starts.erase(it, starts.end());
                return;
            }
        }
        window.windowStart = endOfBoth(**it);
        ++it;
    }
}

} // namespace

std::string syncVChannels(SynchronizedStarts& starts, std::shared_ptr<IV_Channel> i,
                          const VChannels& v, const Options& options, bool resync,
                          ProgressCallback& progress) {
    starts.clear();
    if (v.empty())
        return {};
    const BareDeviceStatus& vStatus = *v.begin()->second->getBareDeviceStatus();
    SyncOptions window = syncwindow::overlapOf(options, vStatus, *i->getBareDeviceStatus());
    if (std::string obstacle = obstacles::withI(options, window, vStatus, *i); !obstacle.empty())
        return obstacle;
    std::string failure = collectStarts(
        starts, window, options.syncAllSequences,
        [&](const SyncOptions& sync) {
            return std::make_shared<IV_SynchronizedStart>(v, i, sync, false, progress);
        },
        endOfBoth);
    if (resync)
        resynchronise(starts, i, v, options, progress);
    return failure;
}

std::string syncVChannels(SynchronizedStarts& starts, const VChannels& v, const Options& options,
                          ProgressCallback& progress) {
    starts.clear();
    if (v.empty())
        return {};
    const BareDeviceStatus& vStatus = *v.begin()->second->getBareDeviceStatus();
    SyncOptions window = syncwindow::spanOf(options, vStatus);
    if (std::string obstacle = obstacles::alone(options, window, vStatus); !obstacle.empty())
        return obstacle;
    return collectStarts(
        starts, window, options.syncAllSequences,
        [&](const SyncOptions& sync) {
            return std::make_shared<IV_SynchronizedStart>(v, sync, false, progress);
        },
        [](const IV_SynchronizedStart& start) { return start.getVStopTime(); });
}

} // namespace Processor
