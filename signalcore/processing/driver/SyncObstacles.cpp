#include "signalcore/processing/driver/SyncObstacles.h"

#include "signalcore/model/IV_Channel.h"
#include "signalcore/processing/driver/NoResultLog.h"
#include "signalcore/processing/driver/SyncWindow.h"

#include <algorithm>
#include <cmath>

namespace Processor::obstacles {

namespace {

// Equal bounds count as empty too: a window from 5 s to 5 s holds no time.
bool isEmpty(const SyncOptions& window) {
    return !(window.windowStart < window.windowStop);
}

// "the window from <start> to <stop>" of the options, in the V start's time.
std::string windowText(const Options& options, const BareDeviceStatus& v) {
    return "the window from " + noresult::timeOf(v, options.sync.windowStart) + " to " +
           noresult::timeOf(v, options.sync.windowStop);
}

bool holdsFiniteSample(const IV_Channel& channel) {
    const std::vector<double>& data = channel.getData();
    return std::any_of(data.begin(), data.end(), [](double x) { return std::isfinite(x); });
}

} // namespace

std::string withI(const Options& options, const SyncOptions& window, const BareDeviceStatus& v,
                  const IV_Channel& i) {
    // Must come before the plain emptiness test, which would otherwise answer first and never name
    // the window set in the options.
    if (isEmpty(window) && syncwindow::windowApplies(options))
        return windowText(options, v) + " holds no time that both the V and the I recordings cover";
    if (isEmpty(window))
        return "the V and the I recordings cover no common time";
    if (!holdsFiniteSample(i))
        return "I channel " + std::to_string(i.getChannel() + 1) + " of " +
               i.getBareDeviceStatus()->getDevice()->getName() + " holds no finite sample";
    return {};
}

std::string alone(const Options& options, const SyncOptions& window, const BareDeviceStatus& v) {
    if (isEmpty(window))
        return windowText(options, v) + " holds no time of the V recording";
    return {};
}

} // namespace Processor::obstacles
