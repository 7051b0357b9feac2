#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

// The objects that a project hands out, by id, held weakly: every holder of
// an id shares one object while any of them keeps it, and the cache never
// keeps an object alive. The entry of an object that died stays (expired)
// until it is reused or pruned.
template <class Object> class ObjectCache {
public:
    ObjectCache() = default;
    ObjectCache(ObjectCache&& other) noexcept : m_entries(std::exchange(other.m_entries, {})) {}
    ObjectCache& operator=(ObjectCache&& other) noexcept {
        m_entries = std::exchange(other.m_entries, {});
        return *this;
    }
    ObjectCache(const ObjectCache&) = delete;
    ObjectCache& operator=(const ObjectCache&) = delete;

    // The live object of the id, or the one that `build` () makes, which
    // then takes the id's entry. When `build` throws, the cache is unchanged.
    template <class Build> std::shared_ptr<Object> getOrBuild(std::uint64_t id, Build build) {
        if (std::shared_ptr<Object> held = alive(id))
            return held;
        std::shared_ptr<Object> built = build();
        m_entries.insert_or_assign(id, std::weak_ptr<Object>(built));
        return built;
    }

    // The live object of the id, or none.
    std::shared_ptr<Object> alive(std::uint64_t id) const {
        const auto entry = m_entries.find(id);
        return entry == m_entries.end() ? nullptr : entry->second.lock();
    }

    // Removes every expired entry once the cache holds `threshold` entries
    // or more.
    void prune(std::size_t threshold) {
        if (m_entries.size() < threshold)
            return;
        std::erase_if(m_entries, [](const auto& entry) { return entry.second.expired(); });
    }

    std::size_t size() const { return m_entries.size(); }

private:
    std::map<std::uint64_t, std::weak_ptr<Object>> m_entries;
};
