#pragma once

#include "recorderloader/binx/BinxRecord.h"
#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/InjectionResult.h"

#include <cstdint>
#include <vector>

namespace om_utils {

// The V side of a record from the result and its V start: start date in
// local time, temperatures (-300, none, becomes NaN), Tx current, serial
// numbers, injection time, V delay, IP windows, sampling rate, trig synchro
// and Cren errors. Throws MessageException "invalid sampling rate" for a
// sample time that has no BINX code.
void writeVAcquisition(const InjectionResult& result, const BareDeviceStatus& vStart,
                       BinxRecord& record);

// The I start date in local time and the I serial numbers.
void writeIAcquisition(const InjectionResult& result, const BareDeviceStatus& iStart,
                       BinxRecord& record);

// The IP window fields from the n window boundaries (in samples): the first
// boundary, then the widths of the first min(n - 1, 20) windows, each times
// the sample time in ms. Nothing without boundaries.
void writeWindowFields(const std::vector<std::uint64_t>& boundaries, std::int64_t sampleMs,
                       BinxRecord& record);

} // namespace om_utils
