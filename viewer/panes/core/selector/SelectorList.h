#pragma once

#include "viewer/panes/core/selector/SelectorItems.h"

#include <cstdint>
#include <limits>

// The state of one drop-down list of the data selector: its items, the
// index of its current item (-1 for none) and whether it is enabled.
struct SelectorList {
    static constexpr std::uint64_t none = std::numeric_limits<std::uint64_t>::max();

    SelectorItems items;
    int current = -1;
    bool enabled = true;

    bool hasCurrent() const { return current >= 0 && current < static_cast<int>(items.size()); }
    // The id of the current item; none without one.
    std::uint64_t currentId() const { return hasCurrent() ? items[current].id : none; }
    // Makes the first item of the id current, else the first item; true when
    // an item of the id was found.
    bool select(std::uint64_t id);
    void clear();
};

// The three lists of a row: device, start, channel.
enum class SelectorColumn { device, start, channel };

// One row of the data selector: the device, start and channel lists, each
// with its delete button.
struct SelectorRow {
    SelectorList device;
    SelectorList start;
    SelectorList channel;
    bool buttonsEnabled = true;

    SelectorList& list(SelectorColumn column);
    const SelectorList& list(SelectorColumn column) const;
    // Enables or disables the lists and the buttons.
    void enable(bool enabled);
};
