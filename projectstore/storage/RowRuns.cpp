/*
 * Groups rows into runs of first row and count, and clips and merges existing runs to fit a table.
 */
#include "projectstore/storage/RowRuns.h"

#include <algorithm>
#include <limits>

namespace {

std::uint64_t endOf(std::uint64_t first, std::uint64_t count) {
    // Compared by subtraction, since first + count could wrap around; the end stops at the maximum
    // instead.
    return count > std::numeric_limits<std::uint64_t>::max() - first
               ? std::numeric_limits<std::uint64_t>::max()
               : first + count;
}

} // namespace

RowRuns runsOfRows(const std::vector<std::uint64_t>& ascendingRows) {
    RowRuns runs;
    for (const std::uint64_t row : ascendingRows) {
        if (!runs.empty()) {
            auto& [first, count] = *runs.rbegin();
            if (endOf(first, count) == row) {
                ++count;
                continue;
            }
        }
        runs.emplace(row, 1);
    }
    return runs;
}

RowRuns normalisedRuns(const RowRuns& runs, std::uint64_t rowCount) {
    RowRuns result;
    for (const auto& [first, count] : runs) {
        const std::uint64_t end = std::min(endOf(first, count), rowCount);
        // Drops empty runs and those starting at or past rowCount.
        if (end <= first)
            continue;
        if (!result.empty()) {
            auto& [lastFirst, lastCount] = *result.rbegin();
            // Touching runs merge too. With rowCount 7, (2, 3) and (4, 4) become (2, 5).
            if (first <= lastFirst + lastCount) {
                lastCount = std::max(lastFirst + lastCount, end) - lastFirst;
                continue;
            }
        }
        result.emplace(first, end - first);
    }
    return result;
}
