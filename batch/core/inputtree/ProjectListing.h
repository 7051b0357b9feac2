#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the input tree shows of a project: its devices, starts and channels
// with samples, kept with their 64-bit record ids.
struct ListedChannel {
    std::uint64_t id = 0;
    std::uint64_t index = 0; // within its start
};

struct ListedStart {
    std::uint64_t statusId = 0;
    std::uint64_t startIndex = 0;
    std::string startTime;               // date-time with the start's GMT offset, 3 decimals
    std::vector<ListedChannel> channels; // ascending id
};

struct ListedDevice {
    std::uint64_t id = 0;
    std::string name;
    std::vector<ListedStart> starts; // ascending status id
};

struct ProjectListing {
    // Some results lack the samples of their V or I channel.
    bool hasResultsWithoutData = false;
    // The devices with current, and with voltage channels, ascending id.
    std::vector<ListedDevice> current;
    std::vector<ListedDevice> voltage;
};

// Reads the listing of the project at the path without changing the file
// (see ReadOnlyProjectFile); throws a standard exception when the project
// cannot be opened or read.
ProjectListing readProjectListing(const std::string& path);
