#pragma once

#include "signalcore/processing/ProcessorOptions.h"

#include <string>

class BareDeviceStatus;
class IV_Channel;

// What keeps a V start from being synchronised at all, found before any
// synchronisation is tried: each answer is the reason, in words, or empty
// when nothing stands in the way. `window` is the driver's window of the
// start (syncwindow::overlapOf or spanOf).
namespace Processor::obstacles {

// A window in which the V and I recordings share no time, or an I channel
// without a single finite sample.
std::string withI(const Options& options, const SyncOptions& window, const BareDeviceStatus& v,
                  const IV_Channel& i);
// A window in which the V recording has no time.
std::string alone(const Options& options, const SyncOptions& window, const BareDeviceStatus& v);

} // namespace Processor::obstacles
