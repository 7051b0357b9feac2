#pragma once

#include <cstdint>
#include <set>

// What one import appended to a project, so that a failed import can take
// back exactly that and nothing else: the ids of its new rows, and the
// starts whose time-series group it made.
struct ImportedRecords {
    std::set<std::uint64_t> devices;
    std::set<std::uint64_t> statuses;
    std::set<std::uint64_t> electrodes;
    std::set<std::uint64_t> channels;
    std::set<std::uint64_t> results;
    std::set<std::uint64_t> timeSeries;

    bool empty() const {
        return devices.empty() && statuses.empty() && electrodes.empty() && channels.empty() &&
               results.empty() && timeSeries.empty();
    }
};
