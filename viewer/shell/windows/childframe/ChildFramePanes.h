#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>

// The kind of a chargeability pane: the decay after the injection or the
// rise during it.
enum class ChargeabilityKind { decay = 0, rising = 1 };

// What the child frame asks of its panes when it refills or refreshes them:
// the data selector's combos, the value pane, the chargeability-window lists
// and the chargeability graphs. Each call may throw; the child frame decides
// what an exception stops.
class ChildFramePanes {
public:
    virtual ~ChildFramePanes() = default;

    // The data selector refills its I combos, the combos of its V rows or its
    // result combo and selects the given ids (all ones for none); notify is
    // handed on unchanged.
    virtual void fillIComboBox(std::uint64_t deviceId, std::uint64_t startId,
                               std::uint64_t channelId, bool notify) = 0;
    virtual void fillVComboBoxes(std::uint64_t deviceId, std::uint64_t startId,
                                 std::uint64_t channelId, bool notify) = 0;
    // The data selector's fillResultComboBox (result id, -1, -1, true).
    virtual void fillResultComboBox(std::uint64_t resultId) = 0;
    // Ticks the data selector's "I Wave" and "V Wave" check boxes.
    virtual void checkWaveBoxes() = 0;
    // Whether the data selector's "I Wave" box is ticked.
    virtual bool isIWaveChecked() const = 0;

    // The value pane refreshes its rows for the current result.
    virtual void updateValues() = 0;
    // The T min (min true) or T max time read back from the value pane.
    virtual HighPrecisionTime getEditedTime(bool min) = 0;
    virtual void showTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax) = 0;

    // A chargeability-window list refreshes its rows for the current result.
    virtual void updateChargeabilityWindows(ChargeabilityKind kind) = 0;

    // Shows or hides the legend entry of a subset of a chargeability graph.
    virtual void setChargeabilityLegend(ChargeabilityKind kind, int subset, bool shown) = 0;
    // A chargeability graph re-plots itself for the current result.
    virtual void updateChargeabilityGraph(ChargeabilityKind kind) = 0;
};
