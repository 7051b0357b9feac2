/*
 * Flattens the three marker sets into one coloured list in drawing order, so the selected
 * electrode lies over a device or channel point at the same place.
 */
#include "viewer/map/core/plots/PositionMarkers.h"

namespace {

void appendMarkers(std::vector<PositionMarker>& markers, const PlanePoints& points,
                   std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    for (const PlanePoint& point : points)
        markers.push_back({point, red, green, blue});
}

} // namespace

std::vector<PositionMarker> positionMarkers(const PositionMarkerSets& sets) {
    std::vector<PositionMarker> markers;
    appendMarkers(markers, sets.deviceElectrodes, 255, 0, 0);
    appendMarkers(markers, sets.channelElectrodes, 0, 0, 255);
    // With nothing selected the list ends with the channel points.
    if (sets.selectedElectrode)
        markers.push_back({*sets.selectedElectrode, 0, 255, 0});
    return markers;
}
