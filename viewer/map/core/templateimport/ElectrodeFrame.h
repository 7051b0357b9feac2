#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "viewer/map/core/templateimport/PositionChangeSet.h"

#include <array>
#include <cstdint>

class ProjectFile;

// The frame in which raw electrode positions are read, as the project
// places the electrodes of a recording: metres east, north and up of the
// origin (or a UTM position in its zone), turned about it by the angle
// (degrees, clockwise).
struct ElectrodeFrame {
    GeographicPoint origin;
    double angle = 0.0;
};

// The project's global grid (origin and orientation); the default point
// and no turn when it has none.
ElectrodeFrame globalFrame(const ProjectFile& project);
// The global grid when the project has one, else the start's GPS position
// and recorded orientation.
ElectrodeFrame startFrame(ProjectFile& project, std::uint64_t statusId);

// An electrode of that number and raw position placed in the frame, as
// the project places it (Electrode::computeLocationFromRaw, then turned).
ElectrodeState locatedState(std::uint32_t number, const std::array<double, 4>& raw,
                            const ElectrodeFrame& frame);
