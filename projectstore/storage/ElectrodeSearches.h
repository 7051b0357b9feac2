#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "projectstore/storage/ElectrodeRecord.h"

#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <utility>
#include <vector>

// The geometric searches over the rows of the electrodes table, given in row
// order (ascending ID). Two positions are near when GeographicPoint::isNear
// finds them strictly closer than the tolerance; a NaN position is near
// nothing.

// The ID that a search gives when it finds no electrode.
inline constexpr std::uint64_t s_no_electrode = std::numeric_limits<std::uint64_t>::max();

// An electrode found by a search: (ID, distance in metres).
using ElectrodeMatch = std::pair<std::uint64_t, double>;

// A position searched for, with its at-infinity flag.
using ElectrodePoint = std::pair<GeographicPoint, bool>;

// Groups every electrode with the electrodes of other devices near it: the
// first electrode not yet grouped starts a group, which takes in row order
// each electrode not yet grouped that lies within `distance` of it and whose
// device the group does not hold yet. Groups come in the order of their
// first electrodes, one-electrode groups too; fewer than two electrodes give
// no group.
std::vector<std::set<std::uint64_t>>
coincidentElectrodes(std::span<const Project_Electrode_t> electrodes, double distance);

// For each point, the nearest electrode of the device with the point's
// at-infinity flag that lies strictly closer than `tolerance`, the smallest
// ID among equally near ones; (s_no_electrode, tolerance) when there is none.
std::vector<ElectrodeMatch> equivalentElectrodes(std::span<const Project_Electrode_t> electrodes,
                                                 const std::vector<ElectrodePoint>& points,
                                                 std::uint64_t deviceId, double tolerance);

// The same for records: the nearest electrode with the record's device and
// at-infinity flag, and with its raw number too when `sameRawNumber` is set.
std::vector<ElectrodeMatch> equivalentElectrodes(std::span<const Project_Electrode_t> electrodes,
                                                 const std::vector<Project_Electrode_t>& records,
                                                 double tolerance, bool sameRawNumber);
