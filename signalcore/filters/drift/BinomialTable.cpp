/*
 * Adds the missing rows under a lock that also covers the lookup.
 */
#include "signalcore/filters/drift/BinomialTable.h"

#include <deque>
#include <mutex>

const std::vector<std::uint64_t>& binomialRow(unsigned k) {
    // A deque keeps its rows in place while it grows.
    static std::deque<std::vector<std::uint64_t>> rows;
    static std::mutex growth;
    const std::lock_guard<std::mutex> lock(growth);
    while (rows.size() <= k) {
        std::vector<std::uint64_t> row(rows.size() + 1, 1);
        // Rows 0 and 1 have no inner entries, so rows.back() is not read while the table is empty;
        // 1 3 3 1 gives 1 4 6 4 1.
        for (std::size_t m = 1; m + 1 < row.size(); ++m) {
            row[m] = rows.back()[m - 1] + rows.back()[m];
        }
        rows.push_back(std::move(row));
    }
    return rows[k];
}
