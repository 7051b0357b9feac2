/*
 * Supplies the current time through a stored function, by default the system clock rounded down to
 * whole seconds.
 */
#include "recorderloader/tarkel/TarkelClock.h"

#include <chrono>
#include <utility>

namespace {

std::int64_t systemSeconds() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return now.time_since_epoch().count();
}

} // namespace

TarkelClock::TarkelClock() : m_source(systemSeconds) {}

TarkelClock::TarkelClock(Source source) : m_source(std::move(source)) {}
