#pragma once

#include "projectstore/storage/RowRuns.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

// The ids that an indexed table holds, one per row. Rows are kept in
// ascending id order, so the row of an id is its rank: found by halving in a
// sorted sequence (std::deque), by walking in an ordered set (std::set).
template <class Ids> class KnownIds {
public:
    KnownIds() = default;
    // The ids of the rows in row order; they ascend.
    explicit KnownIds(const std::vector<std::uint64_t>& ascendingIds)
        : m_ids(ascendingIds.begin(), ascendingIds.end()) {}

    const Ids& ids() const { return m_ids; }

    std::optional<std::uint64_t> rowOf(std::uint64_t id) const {
        const auto found = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        if (found == m_ids.end() || *found != id)
            return std::nullopt;
        return static_cast<std::uint64_t>(std::distance(m_ids.begin(), found));
    }

    // The largest id, 0 when there is none.
    std::uint64_t largest() const { return m_ids.empty() ? 0 : *m_ids.rbegin(); }

    // Adds an id larger than every known one: the id of a new last row.
    void appendLargest(std::uint64_t id) { m_ids.insert(m_ids.end(), id); }

    // Forgets the ids of the rows of the runs (normalised runs inside the table).
    void eraseRows(const RowRuns& runs) {
        auto id = m_ids.begin();
        std::uint64_t row = 0;
        for (const auto& [first, count] : runs) {
            id = std::next(id, static_cast<std::ptrdiff_t>(first - row));
            id = m_ids.erase(id, std::next(id, static_cast<std::ptrdiff_t>(count)));
            row = first + count;
        }
    }

private:
    Ids m_ids;
};

using KnownIdSet = KnownIds<std::set<std::uint64_t>>;
using KnownIdSequence = KnownIds<std::deque<std::uint64_t>>;
