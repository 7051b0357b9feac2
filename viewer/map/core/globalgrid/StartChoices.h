#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ProjectFile;

// One entry of a start list of the global grid: its text and its start.
struct StartChoice {
    std::string text;
    std::uint64_t startId = 0;
};

// One entry of the start-orientation list: its text and the orientation it
// shows (the start's recorded orientation + 90, plus 360 when negative).
struct OrientationChoice {
    std::string text;
    double orientation = 0.0;
};

// The lists of the starts of the project (none without a project), one
// entry per distinct text (per distinct orientation), the first start in
// ascending id giving an entry, sorted by text as a sorted list box shows
// them:
// - the GPS positions as latitude, ", ", longitude with six significant
//   digits;
// - the GPS positions in UTM/UPS (GeographicPoint::getUTMUPSRepresentation);
// - the orientations in fixed notation with six decimals.
std::vector<StartChoice> startLatLongChoices(ProjectFile* project);
std::vector<StartChoice> startUtmChoices(ProjectFile* project);
std::vector<OrientationChoice> startOrientationChoices(ProjectFile* project);
