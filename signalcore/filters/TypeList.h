#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The ordered list behind each family registry: entries keep the order in
// which they were added, and an entry's position is its type id. Entry is a
// plain structure with a `name` member. Each family keeps its one list as a
// function-local static in its own source file.
template <class Entry>
class TypeList {
public:
    // Appends the entry and returns its id; a name already present (compared
    // byte for byte) throws std::invalid_argument with the family's text
    // followed by the name, and leaves the list unchanged.
    std::uint64_t add(Entry entry, const std::string& duplicateText) {
        if (find(entry.name) != nullptr) {
            throw std::invalid_argument(duplicateText + entry.name);
        }
        m_entries.push_back(std::move(entry));
        return m_entries.size() - 1;
    }

    // The entry of that name, or null.
    const Entry* find(const std::string& name) const {
        const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                     [&name](const Entry& e) { return e.name == name; });
        return it == m_entries.end() ? nullptr : &*it;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        result.reserve(m_entries.size());
        for (const Entry& e : m_entries) {
            result.push_back(e.name);
        }
        return result;
    }

private:
    std::vector<Entry> m_entries;
};
