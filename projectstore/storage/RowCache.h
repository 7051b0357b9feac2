#pragma once

#include "projectstore/storage/RowRuns.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

// The in-memory copy of some columns of every row of a table, entry r for
// row r, so in ascending ID order; Entry has a member ID. Valid and used
// only while it is on.
template <class Entry> class RowCache {
public:
    bool isOn() const { return m_on; }
    const std::vector<Entry>& entries() const { return m_entries; }

    void fill(std::vector<Entry> entries) {
        m_entries = std::move(entries);
        m_on = true;
    }

    void stop() {
        m_on = false;
        std::vector<Entry>().swap(m_entries);
    }

    std::optional<std::uint64_t> rowOf(std::uint64_t id) const {
        const auto found = std::lower_bound(
            m_entries.begin(), m_entries.end(), id,
            [](const Entry& entry, std::uint64_t wanted) { return entry.ID < wanted; });
        if (found == m_entries.end() || found->ID != id)
            return std::nullopt;
        return static_cast<std::uint64_t>(found - m_entries.begin());
    }

    void append(const Entry& entry) { m_entries.push_back(entry); }
    void set(std::uint64_t row, const Entry& entry) { m_entries.at(row) = entry; }

    // Forgets the entries of the runs, the last run first.
    void eraseRows(const RowRuns& runs) {
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            const auto first = m_entries.begin() + static_cast<std::ptrdiff_t>(run->first);
            m_entries.erase(first, first + static_cast<std::ptrdiff_t>(run->second));
        }
    }

private:
    bool m_on = false;
    std::vector<Entry> m_entries;
};

// The tables without a row cache.
template <> class RowCache<void> {};
