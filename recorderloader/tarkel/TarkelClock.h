#pragma once

#include <cstdint>
#include <functional>

// Where a Tarkel reader takes "now" from (whole seconds since 1970-01-01
// UTC): the system clock unless another source is given. The GPS
// week-rollover rule of the data pages depends on it.
class TarkelClock {
public:
    using Source = std::function<std::int64_t()>;

    TarkelClock();
    explicit TarkelClock(Source source);

    std::int64_t nowSeconds() const { return m_source(); }

private:
    Source m_source;
};
