#pragma once

#include "signalcore/processing/ProcessSquareOptions.h"
#include "signalcore/processing/SyncOptions.h"

#include <cstdint>
#include <memory>
#include <utility>

class DeviceStatus;

namespace Processor {

// Every setting of the processing of one V start: synchronisation, stack
// processing and the polarity rules of the driver.
struct Options {
    SyncOptions sync;
    ProcessSquareOptions square;
    // Reverse the polarity of a result whose apparent resistivity is
    // negative.
    bool absRho = false;
    // Reverse the polarity of every result (only when absRho is false).
    bool reversePolarity = false;
    // Results take A and B from the I channel, M and N from the V channel.
    bool useIPos = true;
    // Leave the window of `sync` unapplied.
    bool ignoreSyncWindow = true;
    // Synchronise again from the end of each synchronised start, so that
    // every injection sequence becomes a start of its own.
    bool syncAllSequences = true;
};

// Told of every move of the start time of a V recording that the driver
// keeps. Implementations are owned and destroyed through their own type.
class OffsetCallback {
public:
    // The move in whole seconds, truncated toward zero: a move below one
    // second arrives as 0.
    virtual void offsettingStartTime(std::shared_ptr<const DeviceStatus> status, bool applied,
                                     int seconds) = 0;
    // The exact move, in signed nanoseconds (positive: the start time moved
    // earlier). The driver tells every move through this operation; unless
    // overridden it hands the whole seconds to offsettingStartTime.
    virtual void offsettingStartTimeBy(std::shared_ptr<const DeviceStatus> status, bool applied,
                                       std::int64_t nanoseconds) {
        offsettingStartTime(std::move(status), applied,
                            static_cast<int>(nanoseconds / s_nanoseconds_per_second));
    }

protected:
    static constexpr std::int64_t s_nanoseconds_per_second = 1'000'000'000;

    OffsetCallback() = default;
    OffsetCallback(const OffsetCallback&) = default;
    OffsetCallback(OffsetCallback&&) = default;
    OffsetCallback& operator=(const OffsetCallback&) = default;
    OffsetCallback& operator=(OffsetCallback&&) = default;
    ~OffsetCallback() = default;
};

} // namespace Processor
