#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

// A value made on first use by its maker, on whichever thread asks first
// while the others wait, and the same value for every later use. Without a
// maker the value is the one held, which the owner's constructor may fill
// through held() before any use. A maker that throws makes nothing: the next
// use calls it again.
template <class Value> class MadeOnFirstUse {
public:
    using Maker = std::function<Value()>;

    explicit MadeOnFirstUse(Maker make = {}) : m_make(std::move(make)) {}
    MadeOnFirstUse(const MadeOnFirstUse&) = delete;
    MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;

    // A lock rather than std::call_once, which the thread sanitizer leaves
    // locked when the maker throws.
    const Value& get() const {
        if (!m_made.load(std::memory_order_acquire)) {
            const std::lock_guard lock(m_making);
            if (!m_made.load(std::memory_order_relaxed)) {
                if (m_make)
                    m_value = m_make();
                m_make = nullptr;
                m_made.store(true, std::memory_order_release);
            }
        }
        return m_value;
    }

    // The value before any use, for the owner's constructor to fill.
    Value& held() { return m_value; }

private:
    mutable std::mutex m_making;
    mutable std::atomic<bool> m_made{false};
    mutable Maker m_make;
    mutable Value m_value{};
};
