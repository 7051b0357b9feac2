/*
 * Collects the pages of one start and keeps a running sample count, from which the last counter is
 * derived.
 */
#include "recorderloader/tarkel/TarkelStart.h"

#include <algorithm>
#include <utility>

TarkelStart::TarkelStart(const IAB_VMN_FileHeader& header) : m_header(header) {}

std::uint64_t TarkelStart::channelCount() const {
    return std::min<std::uint64_t>(m_header.get_n_channel(), IAB_VMN_PageData::s_max_channels);
}

void TarkelStart::startWith(IAB_VMN_FileData page, std::uint64_t first) {
    m_first_counter = first;
    append(std::move(page));
}

void TarkelStart::append(IAB_VMN_FileData page) {
    // Must precede the move, which gives the page's content away. A first counter of 1 and two
    // pages of 5 records give a last counter of 10.
    m_sample_count += page.dataSize();
    m_pages.push_back(std::move(page));
}
