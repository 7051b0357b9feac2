/*
 * Cuts a full-waveform data set into pages and decodes its measure pages. measuresOfPages()
 * rebuilds each wire record with recordOf(), so that TZMeasure::fromBytes() serves here as in the
 * measure loop.
 */
#include "recorderloader/orvex/OrvexMeasurePages.h"

#include <algorithm>
#include <array>

namespace orvex {

namespace {

constexpr std::size_t s_page_header_size = 16;
constexpr std::size_t s_name_at = 1;
constexpr std::size_t s_page_name_size = 11;
constexpr std::size_t s_time_at = 12;
constexpr std::size_t s_checked_size = TZMeasure::s_wire_size - s_checked_from;

std::uint32_t timeOf(std::string_view page) {
    std::uint32_t time = 0;
    // Goes from byte 15 down to 12, as the lowest byte comes first: 01 02 00 00 gives 513.
    for (std::size_t k = 4; k-- > 0;) {
        time = (time << 8) | static_cast<unsigned char>(page[s_time_at + k]);
    }
    return time;
}

// The record as the meter holds it: the page's name (then a 0 byte) and the
// bytes that follow the page header.
std::array<char, TZMeasure::s_wire_size> recordOf(std::string_view page) {
    // The zero fill supplies the 0 byte at index 11, behind the 11 copied name bytes.
    std::array<char, TZMeasure::s_wire_size> record{};
    std::copy_n(page.begin() + s_name_at, s_page_name_size, record.begin());
    std::copy_n(page.begin() + s_page_header_size, s_checked_size, record.begin() + s_checked_from);
    return record;
}

} // namespace

std::vector<TZMeasure> measuresOfPages(std::string_view pages) {
    std::vector<TZMeasure> measures;
    for (std::size_t at = 0; at + s_page_header_size <= pages.size(); at += s_page_size) {
        const std::string_view page = pages.substr(at, s_page_size);
        // A cut last page still counts from 276 bytes on (16 + 260).
        if (page[0] != s_measure_page_kind || page.size() < s_page_header_size + s_checked_size) {
            continue;
        }
        TZMeasure measure = TZMeasure::fromBytes(recordOf(page), timeOf(page));
        if (!measure.isEmptySlot()) {
            measures.push_back(std::move(measure));
        }
    }
    return measures;
}

} // namespace orvex
