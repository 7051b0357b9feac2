#pragma once

#include "recorderloader/binx/BinxRecord.h"
#include "signalcore/model/InjectionResult.h"

namespace om_utils {

// The record's stack curve from the result's V stack of n values: value j is
// the half difference of samples j and j + n / 2, in millivolts, for the
// first min(n / 2, 800) values; the others keep their defaults. The sign is
// reversed for a device-computed result with a negative Vp.
void writeStackCurve(const InjectionResult& result, BinxRecord& record);

} // namespace om_utils
