#include "signalcore/filters/drift/MidQuantileMean.h"

#include "signalcore/filters/SampleOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

using Iterator = std::vector<double>::const_iterator;

// The sum of [first, last) in the order given, divided by the count.
double meanOf(Iterator first, Iterator last) {
    if (first == last) {
        return 0.0;
    }
    return std::accumulate(first, last, 0.0) / static_cast<double>(last - first);
}

bool trims(std::uint64_t n, std::uint64_t a, std::uint64_t b) {
    return 2 * b <= a && a != 0 && n >= a;
}

std::uint64_t lowRank(std::uint64_t n, std::uint64_t a, std::uint64_t b) {
    return n * (a - 2 * b) / (2 * a);
}

std::uint64_t highRank(std::uint64_t n, std::uint64_t a, std::uint64_t b) {
    return n * (a + 2 * b) / (2 * a);
}

// Samples as unsigned keys whose order refines sampleLess: -0 comes before
// +0, and every NaN, made the one quiet NaN, after +inf.
constexpr std::uint64_t s_sign = std::uint64_t{1} << 63;

std::uint64_t sortKey(double x) {
    const auto bits =
        std::bit_cast<std::uint64_t>(std::isnan(x) ? std::numeric_limits<double>::quiet_NaN() : x);
    return (bits & s_sign) != 0 ? ~bits : bits | s_sign;
}

double fromSortKey(std::uint64_t key) {
    return std::bit_cast<double>((key & s_sign) != 0 ? key & ~s_sign : ~key);
}

// Sorts the keys a byte at a time, lowest first (stable), skipping the
// bytes that all keys share; one pass counts the bytes of every place.
void radixSort(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch) {
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const std::uint64_t key : keys) {
        for (unsigned place = 0; place < 8; ++place) {
            ++counts[place][(key >> (8 * place)) & 0xFF];
        }
    }
    scratch.resize(keys.size());
    for (unsigned place = 0; place < 8; ++place) {
        const unsigned shift = 8 * place;
        if (counts[place][(keys.front() >> shift) & 0xFF] == keys.size()) {
            continue;
        }
        std::array<std::size_t, 256> offsets{};
        std::exclusive_scan(counts[place].begin(), counts[place].end(), offsets.begin(),
                            std::size_t{0});
        for (const std::uint64_t key : keys) {
            scratch[offsets[(key >> shift) & 0xFF]++] = key;
        }
        keys.swap(scratch);
    }
}

// A window of the record in ascending order, made of chunks of `step`
// samples: each chunk is sorted once, when it enters, and merged in; each
// value remembers its chunk, so that sliding takes the oldest chunk's
// values out without comparing them. The values in order are those of a
// fresh sort of the window; equal values are interchangeable in a mean.
class SortedWindow {
public:
    SortedWindow(Iterator first, std::size_t length, std::size_t step)
        : m_next(first), m_step(step) {
        while (m_next_chunk < length / step) {
            insertNextChunk();
        }
    }

    void slide() {
        removeOldestChunk();
        insertNextChunk();
    }

    // The mean of the values ranked [low, high), summed in ascending order.
    double meanOfRanks(std::uint64_t low, std::uint64_t high) const {
        double sum = 0.0;
        for (std::uint64_t rank = low; rank < high; ++rank) {
            sum += fromSortKey(m_sorted[rank].key);
        }
        return low == high ? 0.0 : sum / static_cast<double>(high - low);
    }

private:
    struct Entry {
        std::uint64_t key;
        std::size_t chunk;
    };

    void removeOldestChunk() {
        std::size_t kept = 0;
        for (const Entry& entry : m_sorted) {
            m_sorted[kept] = entry;
            kept += entry.chunk != m_oldest_chunk ? 1 : 0;
        }
        m_sorted.resize(kept);
        ++m_oldest_chunk;
    }

    // Sorts the next `step` samples and merges them into the window.
    void insertNextChunk() {
        m_chunk.resize(m_step);
        std::transform(m_next, m_next + static_cast<std::ptrdiff_t>(m_step), m_chunk.begin(),
                       sortKey);
        m_next += static_cast<std::ptrdiff_t>(m_step);
        radixSort(m_chunk, m_scratch);
        m_merged.resize(m_sorted.size() + m_step);
        std::size_t i = 0, j = 0, out = 0;
        // Without branches on the comparison, which is a coin toss here.
        while (i < m_sorted.size() && j < m_step) {
            const bool fromChunk = m_chunk[j] < m_sorted[i].key;
            m_merged[out++] = fromChunk ? Entry{m_chunk[j], m_next_chunk} : m_sorted[i];
            j += fromChunk ? 1 : 0;
            i += fromChunk ? 0 : 1;
        }
        for (; i < m_sorted.size(); ++i) {
            m_merged[out++] = m_sorted[i];
        }
        for (; j < m_step; ++j) {
            m_merged[out++] = {m_chunk[j], m_next_chunk};
        }
        m_sorted.swap(m_merged);
        ++m_next_chunk;
    }

    Iterator m_next; // the first sample of the chunk to enter next
    std::size_t m_step;
    std::size_t m_next_chunk = 0;
    std::size_t m_oldest_chunk = 0;
    std::vector<Entry> m_sorted;
    // Working storage of insertNextChunk, kept between slides.
    std::vector<Entry> m_merged;
    std::vector<std::uint64_t> m_chunk;
    std::vector<std::uint64_t> m_scratch;
};

} // namespace

double midQuantileMeanOfRange(Iterator first, Iterator last, std::uint64_t a, std::uint64_t b) {
    if (!trims(static_cast<std::uint64_t>(last - first), a, b)) {
        return meanOf(first, last);
    }
    std::vector<double> values(first, last);
    return midQuantileMeanInPlace(values, a, b);
}

double midQuantileMeanInPlace(std::vector<double>& values, std::uint64_t a, std::uint64_t b) {
    const std::uint64_t n = values.size();
    if (!trims(n, a, b)) {
        return meanOf(values.cbegin(), values.cend());
    }
    const auto low = values.begin() + static_cast<std::ptrdiff_t>(lowRank(n, a, b));
    const auto high = values.begin() + static_cast<std::ptrdiff_t>(highRank(n, a, b));
    // Only the ranks in [low, high) are needed in order: select the two
    // bounds, then sort what lies between them.
    std::nth_element(values.begin(), low, values.end(), SampleLess());
    if (high != values.end()) {
        std::nth_element(low, high, values.end(), SampleLess());
    }
    std::sort(low, high, SampleLess());
    return meanOf(low, high);
}

std::vector<double> midQuantileMeansOfWindows(const std::vector<double>& data,
                                              const SlidingWindows& windows, std::uint64_t a,
                                              std::uint64_t b) {
    std::vector<double> levels;
    levels.reserve(windows.count);
    const auto windowStart = [&](std::size_t k) {
        return data.cbegin() + static_cast<std::ptrdiff_t>(windows.first + k * windows.step);
    };
    const bool slides = windows.count > 1 && trims(windows.length, a, b) && windows.step > 0 &&
                        windows.step < windows.length && windows.length % windows.step == 0;
    if (!slides) {
        for (std::size_t k = 0; k < windows.count; ++k) {
            levels.push_back(midQuantileMeanOfRange(
                windowStart(k), windowStart(k) + static_cast<std::ptrdiff_t>(windows.length), a,
                b));
        }
        return levels;
    }
    const std::uint64_t low = lowRank(windows.length, a, b);
    const std::uint64_t high = highRank(windows.length, a, b);
    SortedWindow window(windowStart(0), windows.length, windows.step);
    levels.push_back(window.meanOfRanks(low, high));
    for (std::size_t k = 1; k < windows.count; ++k) {
        window.slide();
        levels.push_back(window.meanOfRanks(low, high));
    }
    return levels;
}
