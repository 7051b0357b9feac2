#pragma once

#include <cstdint>

// What the processing commands ask of the child frame of the active
// document: refreshing its value pane and refilling its data selector. The
// refills select the given ids (all ones for none) and, with notify, hand the
// channel they select to the document with notification of its views. Each
// call may throw.
class ActiveChildFrame {
public:
    virtual ~ActiveChildFrame() = default;

    virtual void updateValues() = 0;
    virtual void fillIComboBox(std::uint64_t deviceId, std::uint64_t startId,
                               std::uint64_t channelId, bool notify) = 0;
    virtual void fillVComboBox(std::uint64_t deviceId, std::uint64_t startId,
                               std::uint64_t channelId, bool notify) = 0;
};
