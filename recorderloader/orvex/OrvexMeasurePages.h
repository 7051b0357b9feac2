#pragma once

#include "recorderloader/orvex/OrvexMeasure.h"

#include <string_view>
#include <vector>

namespace orvex {

constexpr std::size_t s_page_size = 528;
constexpr char s_measure_page_kind = 'U';

// The measures that a full-waveform data set carries on its measure pages,
// in page order. The data set is a sequence of 528-byte pages; a measure
// page holds 'U' in byte 0, the name in bytes 1-11, the time (uint32) in
// bytes 12-15 and the record's bytes 12-271 in bytes 16-275. Other pages,
// a page that ends before its record does, and empty slots give nothing;
// a piece shorter than a page header ends the data set.
std::vector<TZMeasure> measuresOfPages(std::string_view pages);

} // namespace orvex
