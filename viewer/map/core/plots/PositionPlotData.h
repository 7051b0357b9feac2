#pragma once

#include "electrodegeometry/ElectrodeName.h"
#include "viewer/map/core/plots/PositionMarkers.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

class ProjectFile;

// What the plots and grids of the positions window show of the project's
// electrodes, read from the project's tables.

// Electrode id -> (channel id, the electrode's role there), as the project
// lists them.
using ChannelsByElectrode = std::map<std::uint64_t, std::multimap<std::uint64_t, ElectrodeName>>;

// Raw positions in the three planes of the plots: (x, y), (x, z + depth)
// and (y, z + depth).
struct ElectrodePlanes {
    PlanePoints xy;
    PlanePoints xz;
    PlanePoints yz;

    void add(const std::array<double, 4>& raw);
};

// The points of every electrode the plots show, in ascending id: an
// electrode at infinity only with showInfinite, one whose raw position is
// all zeros only with showAtZero. z holds z + depth.
struct ElectrodePoints {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;
    std::vector<std::uint64_t> ids;
};

ElectrodePoints electrodePoints(ProjectFile& project, bool showInfinite, bool showAtZero);

// (x of M, y of M, x of N, y of N).
using ElectrodeSegment = std::tuple<double, double, double, double>;

// The M-N segment of every voltage channel with samples of the "v tarkel"
// units; without showAtZero, none of whose ends has an all-zero raw
// position.
std::set<ElectrodeSegment> tarkelSegments(ProjectFile& project, bool showAtZero);

// The electrodes of one device: the device's channels that use them and
// their raw positions.
struct DevicePositions {
    std::set<std::uint64_t> channels;
    ElectrodePlanes planes;
};

DevicePositions devicePositions(ProjectFile& project, std::uint64_t deviceId,
                                const ChannelsByElectrode& channelsByElectrode);

// The raw positions of the electrodes of a channel's quadrupole; none for a
// channel without electrodes. An electrode that cannot be read is logged
// (as the frame's channel selection) and left out.
std::optional<ElectrodePlanes> channelPlanes(ProjectFile& project, std::uint64_t channelId);

// The electrodes that play A, B, M and N in the channel; all ones for a role
// that no electrode plays there.
std::array<std::uint64_t, 4> channelQuadrupole(const ChannelsByElectrode& channelsByElectrode,
                                               std::uint64_t channelId);
