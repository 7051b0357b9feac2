/*
 * Lets a test run the same recording one channel at a time or as a whole start, by either road.
 * injectionsOf stops after synchronisation and leaves processing to the caller, whereas
 * startResultsOf goes all the way to results. Both choose the driver overload from the Road value,
 * so their outputs can be compared channel by channel.
 */
#pragma once

// The two roads of one V channel through the driver: with the I channel
// that drove it, or alone.

#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/tests/DriverRecordings.h"

#include <cstdint>
#include <string>

namespace drivertest {

enum class Road { WithI, VAlone };

inline std::string nameOf(Road road) {
    return road == Road::WithI ? "WithI" : "VAlone";
}

// resync matters only on the road with I; VAlone ignores it. An unknown channel number throws from
// at().
inline Processor::SynchronizedInjections injectionsOf(const Recording& recording, Road road,
                                                      std::uint64_t channel,
                                                      const Processor::Options& options = {},
                                                      bool resync = false) {
    Processor::SynchronizedInjections injections;
    const auto& v = recording.model.voltageChannels.at(channel);
    if (road == Road::WithI)
        Processor::syncVChannel(injections, recording.model.currentChannel, v, options, resync,
                                noProgress());
    else
        Processor::syncVChannel(injections, v, options, noProgress());
    return injections;
}

// The results of the whole start on the same road.
inline Processor::VStartResults startResultsOf(const Recording& recording, Road road,
                                               const Processor::Options& options = {}) {
    if (road == Road::VAlone)
        return Processor::processVStart(recording.model.voltageChannels, options, noProgress());
    // The spy is dropped on return, so a caller learns of a clock move only from the start time of
    // the V status.
    SecondsSpy spy;
    return Processor::processVStart(recording.model.currentChannel, recording.model.voltageChannels,
                                    options, spy, noProgress());
}

} // namespace drivertest
