#pragma once

#include "viewer/shell/windows/childframe/ChildFramePanes.h"

#include <string>
#include <vector>

// Pane operations that only write down what was asked, one line per call
// ("fillIComboBox 1 2 3 false"), until the real panes do the work. The value
// pane's edited times are the ones set in editedTMin and editedTMax.
class PlaceholderChildFramePanes : public ChildFramePanes {
public:
    void fillIComboBox(std::uint64_t deviceId, std::uint64_t startId, std::uint64_t channelId,
                       bool notify) override;
    void fillVComboBoxes(std::uint64_t deviceId, std::uint64_t startId, std::uint64_t channelId,
                         bool notify) override;
    void fillResultComboBox(std::uint64_t resultId) override;
    void checkWaveBoxes() override;
    bool isIWaveChecked() const override { return iWaveChecked; }
    void updateValues() override;
    HighPrecisionTime getEditedTime(bool min) override;
    void showTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax) override;
    void updateChargeabilityWindows(ChargeabilityKind kind) override;
    void setChargeabilityLegend(ChargeabilityKind kind, int subset, bool shown) override;
    void updateChargeabilityGraph(ChargeabilityKind kind) override;

    std::vector<std::string> calls;
    HighPrecisionTime editedTMin;
    HighPrecisionTime editedTMax;
    bool iWaveChecked = false;
};
