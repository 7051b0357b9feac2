#include "recorderloader/tarkel/IAB_VMN_FileData.h"

#include "recorderloader/tarkel/TarkelOverloadRule.h"

#include <array>
#include <span>
#include <stdexcept>

namespace {

const IAB_VMN_PageHeader& requireDataPage(const IAB_VMN_PageHeader& header) {
    if (!header.isRaw())
        throw std::invalid_argument(
            "the given page does not correspond to an IAB or VMN data page");
    return header;
}

// How many records, from the first, keep its channel count and follow its
// counter within the page.
std::size_t recordRun(const IAB_VMN_RawPage& page) {
    const std::size_t first = IAB_VMN_PageHeader::s_file_size_in_int;
    const std::uint32_t control = page.word(first);
    const std::uint32_t n = tarkelcontrol::channelCount(control);
    const std::uint64_t counter = tarkelcontrol::sampleCounter(control);
    const std::size_t size = n + 1;
    std::size_t count = 1;
    for (std::size_t p = first + size; p + size <= IAB_VMN_RawPage::s_size_in_int; p += size) {
        const std::uint32_t next = page.word(p);
        const bool follows = (counter + count) % tarkelcontrol::s_counter_modulus ==
                             tarkelcontrol::sampleCounter(next);
        if (tarkelcontrol::channelCount(next) != n || !follows)
            break;
        ++count;
    }
    return count;
}

} // namespace

IAB_VMN_FileData::IAB_VMN_FileData(const IAB_VMN_PageHeader& header, bool complete,
                                   const IAB_VMN_RawPage& page)
    : IAB_VMN_FilePage(requireDataPage(header), complete) {
    const std::size_t count = recordRun(page);
    const std::size_t first = IAB_VMN_PageHeader::s_file_size_in_int;
    const std::size_t size = tarkelcontrol::channelCount(page.word(first)) + 1;
    m_words.resize(count * size);
    for (std::size_t i = 0; i < m_words.size(); ++i)
        m_words[i] = page.word(first + i);
    m_overloads.resize(count);
}

std::vector<IAB_VMN_PageData> IAB_VMN_FileData::getData() const {
    std::vector<IAB_VMN_PageData> records;
    records.reserve(dataSize());
    for (std::size_t i = 0; i < dataSize(); ++i)
        records.push_back(getData(i));
    return records;
}

IAB_VMN_PageData IAB_VMN_FileData::getData(std::size_t index) const {
    const std::span<const std::uint32_t> words(m_words);
    return IAB_VMN_PageData(words.subspan(index * recordSize(), recordSize()), m_overloads[index]);
}

std::uint32_t IAB_VMN_FileData::lastCounter() const {
    const std::uint64_t last = firstCounter() + dataSize() - 1;
    return static_cast<std::uint32_t>(last % tarkelcontrol::s_counter_modulus);
}

void IAB_VMN_FileData::computeOverloads(double threshold) {
    std::array<float, IAB_VMN_PageData::s_max_channels> values{};
    const std::size_t n = channelCount();
    for (std::size_t r = 0; r < dataSize(); ++r) {
        for (std::size_t c = 0; c < n; ++c)
            values[c] = value(r, c);
        m_overloads[r] = tarkelOverloadMask(std::span(values).first(n), threshold);
    }
}
