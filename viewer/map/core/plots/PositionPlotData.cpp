/*
 * Turns the project's id-keyed tables into plain points, segments and id sets for the plots and
 * grids. electrodePoints and tarkelSegments walk the whole project and filter with isShownOnMap,
 * while devicePositions and channelPlanes take one device or channel and apply no such filter.
 * Those two pass raw positions through ElectrodePlanes::add, which fills the three projections
 * together. channelQuadrupole needs no project, only the electrode-to-channel map its caller
 * supplies.
 */
#include "viewer/map/core/plots/PositionPlotData.h"

#include "electrodegeometry/DeviceType.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "viewer/map/core/kml/ElectrodeVisibility.h"

#include <exception>
#include <limits>

namespace {

// Stands for a role without an electrode: channelQuadrupole starts from it and channelPlanes skips
// it.
constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();

// Every channel of the device, of either kind and any start.
std::set<std::uint64_t> channelsOfDevice(const ProjectFile& project, std::uint64_t deviceId) {
    std::set<std::uint64_t> channels;
    for (const auto& [kind, byDevice] : project.listChansByStatusByDevice(false)) {
        const auto device = byDevice.find(deviceId);
        if (device == byDevice.end())
            continue;
        for (const auto& [start, ofStart] : device->second)
            channels.insert(ofStart.begin(), ofStart.end());
    }
    return channels;
}

// The voltage channels with samples of the "v tarkel" units.
std::set<std::uint64_t> tarkelVoltageChannels(const ProjectFile& project) {
    std::set<std::uint64_t> channels;
    const auto devicesByType = project.listDeviceByTypeBySerial();
    const auto tarkels = devicesByType.find(DeviceType_t::VTarkel);
    if (tarkels == devicesByType.end())
        return channels;
    const auto voltages = project.listChansByStatusByDevice(Channel_Data_t::V, true);
    for (const auto& [serials, deviceId] : tarkels->second) {
        const auto device = voltages.find(deviceId);
        if (device == voltages.end())
            continue;
        for (const auto& [start, ofStart] : device->second)
            channels.insert(ofStart.begin(), ofStart.end());
    }
    return channels;
}

} // namespace

void ElectrodePlanes::add(const std::array<double, 4>& raw) {
    const auto [x, y, z, depth] = raw;
    xy.emplace(x, y);
    // Depth is added to z, so {60, 5, 2, 1.5} gives (60, 3.5) here and (5, 3.5) below. Electrodes
    // with the same projection leave one point in that plane's set.
    xz.emplace(x, z + depth);
    yz.emplace(y, z + depth);
}

ElectrodePoints electrodePoints(ProjectFile& project, bool showInfinite, bool showAtZero) {
    ElectrodePoints points;
    for (const std::uint64_t id : project.listElectrodes()) {
        const auto electrode = project.getProjectElectrode(id);
        if (!isShownOnMap(*electrode, showInfinite, showAtZero))
            continue;
        const auto [x, y, z, depth] = electrode->getRawPosition();
        // The four vectors grow together, so index k means the same electrode in each; a skipped
        // electrode must add to none.
        points.x.push_back(x);
        points.y.push_back(y);
        points.z.push_back(z + depth);
        points.ids.push_back(id);
    }
    return points;
}

std::set<ElectrodeSegment> tarkelSegments(ProjectFile& project, bool showAtZero) {
    std::set<ElectrodeSegment> segments;
    const auto electrodesByChannel = project.listChannelElectrodes();
    for (const std::uint64_t channelId : tarkelVoltageChannels(project)) {
        const auto quadrupole = electrodesByChannel.find(channelId);
        if (quadrupole == electrodesByChannel.end())
            continue;
        // The slots run A, B, M, N, so 2 and 3 are the measuring pair.
        const auto m = project.getProjectElectrode(quadrupole->second[2]);
        const auto n = project.getProjectElectrode(quadrupole->second[3]);
        // Passing true for showInfinite keeps a segment with an end at infinity, while one hidden
        // all-zero end drops the whole segment.
        if (!isShownOnMap(*m, true, showAtZero) || !isShownOnMap(*n, true, showAtZero))
            continue;
        segments.emplace(m->getRawPositionX(), m->getRawPositionY(), n->getRawPositionX(),
                         n->getRawPositionY());
    }
    return segments;
}

DevicePositions devicePositions(ProjectFile& project, std::uint64_t deviceId,
                                const ChannelsByElectrode& channelsByElectrode) {
    DevicePositions positions;
    const auto byDevice = project.listElectrodesByNumByDevice();
    const auto device = byDevice.find(deviceId);
    if (device == byDevice.end())
        return positions;
    // An electrode can also serve channels of another device, and channelsByElectrode lists those
    // too; this set filters them out.
    const std::set<std::uint64_t> ofDevice = channelsOfDevice(project, deviceId);
    for (const auto& [number, electrodeId] : device->second) {
        const auto users = channelsByElectrode.find(electrodeId);
        if (users != channelsByElectrode.end()) {
            for (const auto& [channelId, role] : users->second) {
                if (ofDevice.contains(channelId))
                    positions.channels.insert(channelId);
            }
        }
        // The position is added even when no channel uses the electrode.
        positions.planes.add(project.getProjectElectrode(electrodeId)->getRawPosition());
    }
    return positions;
}

std::optional<ElectrodePlanes> channelPlanes(ProjectFile& project, std::uint64_t channelId) {
    const auto electrodesByChannel = project.listChannelElectrodes();
    const auto quadrupole = electrodesByChannel.find(channelId);
    // No value means the channel has no entry, which differs from planes that stay empty because
    // its electrodes were skipped.
    if (quadrupole == electrodesByChannel.end())
        return std::nullopt;
    ElectrodePlanes planes;
    for (const std::uint64_t electrodeId : quadrupole->second) {
        if (electrodeId == s_none)
            continue;
        // The try sits inside the loop so that an electrode that fails costs only its own points.
        try {
            planes.add(project.getProjectElectrode(electrodeId)->getRawPosition());
        } catch (const std::exception& error) {
            Journal::error() << "CMapChangePositionFrame::selectChannelInGraph"
                             << " : " << error.what() << std::endl;
        }
    }
    return planes;
}

std::array<std::uint64_t, 4> channelQuadrupole(const ChannelsByElectrode& channelsByElectrode,
                                               std::uint64_t channelId) {
    std::array<std::uint64_t, 4> quadrupole{s_none, s_none, s_none, s_none};
    for (const auto& [electrodeId, users] : channelsByElectrode) {
        // One electrode can hold several roles in a channel, hence the range: as both M and N it
        // fills slots 2 and 3. The cast relies on A, B, M and N having the values 0 to 3. If two
        // electrodes claim one role, the higher id stays, because the map is walked in ascending
        // order.
        const auto [first, last] = users.equal_range(channelId);
        for (auto use = first; use != last; ++use)
            quadrupole[static_cast<std::size_t>(use->second)] = electrodeId;
    }
    return quadrupole;
}
