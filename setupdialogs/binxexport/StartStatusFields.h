#pragma once

#include "recorderloader/binx/BINX_Data.h"
#include "signalcore/model/BareDeviceStatus.h"

namespace om_utils {

// The recorded settings and counters of the V start into the record: the
// stack range, VAB, trig offset, the transmitter status and the status run
// from getComputeFilter to getTxVersion. The injection count is the I
// start's when there is one.
void writeStartStatus(const BareDeviceStatus& vStart, const BareDeviceStatus* iStart,
                      BINX_Data& data);

} // namespace om_utils
