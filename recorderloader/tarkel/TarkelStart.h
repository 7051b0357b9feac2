#pragma once

#include "recorderloader/tarkel/IAB_VMN_FileData.h"
#include "recorderloader/tarkel/IAB_VMN_FileHeader.h"

#include <cstdint>
#include <vector>

// One continuous recording of a Tarkel file: its file header and the data
// pages whose counters follow each other across the whole list. Counters
// are kept unwrapped (the page counters wrap after 2^24 samples), so the
// sample count is the last counter minus the first plus one.
class TarkelStart {
public:
    explicit TarkelStart(const IAB_VMN_FileHeader& header);

    const IAB_VMN_FileHeader& header() const { return m_header; }
    const std::vector<IAB_VMN_FileData>& pages() const { return m_pages; }
    bool hasData() const { return !m_pages.empty(); }
    // The header's channel count, at most the 15 values a record can carry
    // (pages of any other count never enter a start).
    std::uint64_t channelCount() const;
    // Unwrapped counters of the first and the last record; expect hasData().
    std::uint64_t firstCounter() const { return m_first_counter; }
    std::uint64_t lastCounter() const { return m_first_counter + m_sample_count - 1; }
    std::uint64_t sampleCount() const { return m_sample_count; }

    // The first page of the start; `first` is the unwrapped counter of its
    // first record.
    void startWith(IAB_VMN_FileData page, std::uint64_t first);
    // A page whose first record has the start's next counter.
    void append(IAB_VMN_FileData page);

private:
    IAB_VMN_FileHeader m_header;
    std::vector<IAB_VMN_FileData> m_pages;
    std::uint64_t m_first_counter = 0;
    std::uint64_t m_sample_count = 0;
};
