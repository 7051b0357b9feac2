#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// A point of one plane of the electrode plots: (x, y), (x, z + depth) or
// (y, z + depth) of an electrode's raw position.
using PlanePoint = std::pair<double, double>;
using PlanePoints = std::set<PlanePoint>;

// One coloured marker laid over a position plot.
struct PositionMarker {
    PlanePoint point;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// What a position plot marks: the electrodes of the current device (red),
// those of the selected channel (blue) and the selected electrode (green).
struct PositionMarkerSets {
    PlanePoints deviceElectrodes;
    PlanePoints channelElectrodes;
    std::optional<PlanePoint> selectedElectrode;
};

// The markers in drawing order: every device point in ascending x then y,
// then every channel point, then the selected electrode when there is one.
std::vector<PositionMarker> positionMarkers(const PositionMarkerSets& sets);
