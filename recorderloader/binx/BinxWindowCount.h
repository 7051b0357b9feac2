#pragma once

#include "recorderloader/binx/BinxWindowTable.h"

#include <array>
#include <cstdint>

// The number of IP windows of a record: the leading run of strictly
// positive widths. A negative width stops the run and is reported on the
// warning stream ("negative TM <i> found, skipping next"), a zero width stops
// it silently, and a positive width after the run has stopped is reported
// ("non zero TM <i> found after zero one, ignoring") and not counted.
std::uint32_t countBinxWindows(const std::array<std::int32_t, binxWindowCount>& widths);
