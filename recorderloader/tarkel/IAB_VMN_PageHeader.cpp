/*
 * Decodes the fixed fields at the start of a page, then moves the date forward if the rollover
 * rule asks for it.
 */
#include "recorderloader/tarkel/IAB_VMN_PageHeader.h"

#include <algorithm>

namespace {

constexpr std::size_t s_ctrl_offset = 0;
constexpr std::size_t s_name_offset = 1;
constexpr std::size_t s_date_offset = 12;

} // namespace

IAB_VMN_PageHeader::IAB_VMN_PageHeader(const IAB_VMN_RawPage& page, bool applyDateRule,
                                       std::int64_t now)
    : m_ctrl(page.uint8At(s_ctrl_offset)), m_date(page.int32At(s_date_offset)) {
    for (std::size_t i = 0; i < s_name_size; ++i)
        m_name[i] = static_cast<char>(page.uint8At(s_name_offset + i));
    // Comes last because the rule reads the ctrl, name and date set above.
    if (applyDateRule && isEarlyByOneRollover(now))
        m_date += s_offset_date_bug_gps;
}

std::string IAB_VMN_PageHeader::get_name() const {
    const auto end = std::find(m_name.begin(), m_name.end(), '\0');
    return std::string(m_name.begin(), end);
}

bool IAB_VMN_PageHeader::isEarlyByOneRollover(std::int64_t now) const {
    // A date of 1000 becomes 619316200, provided `now` has reached that value. The sum is done in
    // 64 bits, so it cannot overflow.
    return isRaw() && hasRawName() && m_date >= 0 && m_date < s_date_comp_bug_gps &&
           m_date + s_offset_date_bug_gps <= now;
}
