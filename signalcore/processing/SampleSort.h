#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A stable sort of samples in the order of SampleLess (NaN after every
// number, all NaNs equivalent, the two zeros equivalent): the order that
// std::stable_sort with SampleLess gives, in linear time. A radix sort,
// least significant byte first, of keys whose unsigned order is that of the
// samples; every pass is stable, so equivalent samples keep their order.
namespace samplesort {

// NaN above everything, -0 as +0, the bits of a negative number inverted
// below those of the positive numbers with their sign bit set.
inline std::uint64_t keyOf(double sample) {
    if (std::isnan(sample))
        return ~std::uint64_t{0};
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    const auto bits = std::bit_cast<std::uint64_t>(sample == 0.0 ? 0.0 : sample);
    return (bits & sign) != 0 ? ~bits : bits | sign;
}

inline void stableSort(std::vector<double>& samples) {
    struct Entry {
        std::uint64_t key;
        double sample;
    };
    constexpr int digits = 8;
    constexpr int digitBits = 8;
    constexpr std::size_t radix = std::size_t{1} << digitBits;
    const auto digitOf = [](std::uint64_t key, int digit) {
        return static_cast<std::size_t>((key >> (digit * digitBits)) & (radix - 1));
    };
    const std::size_t n = samples.size();
    if (n < 2)
        return;
    std::vector<Entry> entries(n);
    std::vector<Entry> sorted(n);
    std::array<std::array<std::size_t, radix>, digits> counts{};
    for (std::size_t i = 0; i < n; ++i) {
        entries[i] = {keyOf(samples[i]), samples[i]};
        for (int digit = 0; digit < digits; ++digit)
            ++counts[digit][digitOf(entries[i].key, digit)];
    }
    for (int digit = 0; digit < digits; ++digit) {
        std::array<std::size_t, radix>& next = counts[digit];
        // A digit that every key shares leaves the order as it is.
        if (next[digitOf(entries.front().key, digit)] == n)
            continue;
        std::size_t position = 0;
        for (std::size_t& count : next)
            position += std::exchange(count, position);
        for (const Entry& entry : entries)
            sorted[next[digitOf(entry.key, digit)]++] = entry;
        entries.swap(sorted);
    }
    for (std::size_t i = 0; i < n; ++i)
        samples[i] = entries[i].sample;
}

} // namespace samplesort
