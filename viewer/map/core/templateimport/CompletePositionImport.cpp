/*
 * Works the electrode and channel lines of a template into planned changes for a project, then
 * writes them in one go. The constructor reads the project's devices, channels and electrodes. run
 * plans the electrode lines first, because they fill the map from file ids to project electrodes
 * that the channel lines look up. m_changes collects the changes until apply. The lists are not
 * read again and the maps are not reset, so a second import needs a new object.
 */
#include "viewer/map/core/templateimport/CompletePositionImport.h"

#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/map/core/templateimport/ElectrodeFrame.h"
#include "viewer/map/core/templateimport/ImportTexts.h"

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

using Parser::Positions::CompleteChannelEntry;
using Parser::Positions::CompleteElectrodeEntry;
using Parser::Positions::CompleteEntries;

namespace {

// Raw positions this close on each of x, y, z and depth are one.
constexpr double s_position_tolerance = 0.001;

std::array<double, 4> rawOf(const CompleteElectrodeEntry& entry) {
    return {entry.x, entry.y, entry.z, entry.depth};
}

// The negated test makes a NaN coordinate count as different. The tolerance holds for each value
// by itself: 0.0005 off in x is the same position, 0.002 off in depth alone is not.
bool samePosition(const std::array<double, 4>& first, const std::array<double, 4>& second) {
    for (std::size_t index = 0; index < first.size(); ++index) {
        if (!(std::abs(first[index] - second[index]) <= s_position_tolerance))
            return false;
    }
    return true;
}

void startBar(ProgressCallback& progress, std::size_t count) {
    progress.SetPos(0);
    // The count is capped at INT_MAX so that the cast to int cannot overflow.
    progress.SetRange(0, static_cast<int>(std::min<std::size_t>(count, INT_MAX)), 1);
}

} // namespace

CompletePositionImport::CompletePositionImport(ProjectFile& project, AppLanguage language)
    : m_project(project), m_language(language), m_devices(project.listDeviceByTypeBySerial()),
      m_channels(project.listChansByStatusByDevice(false)), m_changes(project) {
    for (const auto& [deviceId, byNumber] : project.listElectrodesByNumByDevice()) {
        for (const auto& [number, electrodeId] : byNumber)
            m_electrodes_by_device[deviceId].insert(electrodeId);
    }
}

// Works for electrode and channel lines alike, as both have the device type, serial number and
// file number fields.
template <class Entry>
std::optional<std::uint64_t> CompletePositionImport::deviceOf(const Entry& entry) const {
    return findDevice(m_devices, static_cast<DeviceType_t>(entry.deviceType), entry.serialNumber,
                      entry.fileNumber);
}

bool CompletePositionImport::run(const CompleteEntries& entries, ProgressCallback& progress) {
    progress.SetMarquee(false);
    progress.SetBarText(importPositionsText(m_language));
    startBar(progress, entries.electrodes.size());
    for (const CompleteElectrodeEntry& entry : entries.electrodes) {
        if (progress.IsCancelled())
            return false;
        planElectrode(entry);
        progress.Step();
    }
    if (entries.channels.empty())
        mergeSharedPositions();
    startBar(progress, entries.channels.size());
    for (const CompleteChannelEntry& entry : entries.channels) {
        if (progress.IsCancelled())
            return false;
        planChannel(entry);
        progress.Step();
    }
    // Last chance to cancel: once apply has started, the progress is not asked again.
    if (progress.IsCancelled())
        return false;
    m_changes.apply();
    // Comes after apply, since which electrodes are unused depends on the quadrupoles just
    // written.
    m_project.cleanupElectrodes();
    return true;
}

void CompletePositionImport::planElectrode(const CompleteElectrodeEntry& entry) {
    const std::optional<std::uint64_t> deviceId = deviceOf(entry);
    const PositionKey key{entry.deviceType, entry.serialNumber,
                          entry.fileNumber, entry.electrodeNumber,
                          entry.x,          entry.y,
                          entry.z,          entry.depth};
    const std::optional<std::uint64_t> found = matchingElectrode(entry, deviceId);
    if (!found) {
        if (!deviceId)
            return;
        const ElectrodeChoice created = m_changes.create(
            *deviceId, locatedState(entry.electrodeNumber, rawOf(entry), globalFrame(m_project)));
        m_position_groups.try_emplace(key, created);
        m_file_to_project[entry.electrodeId] = created;
        return;
    }
    // try_emplace leaves an existing group alone, so a line that repeats an earlier key maps to
    // that group's electrode and not to the one found.
    m_file_to_project[entry.electrodeId] =
        m_position_groups.try_emplace(key, ElectrodeChoice::stored(*found)).first->second;
    updateElectrode(*found, entry);
}

std::optional<std::uint64_t>
CompletePositionImport::matchingElectrode(const CompleteElectrodeEntry& entry,
                                          std::optional<std::uint64_t> deviceId) {
    if (!deviceId)
        return std::nullopt;
    const auto ofDevice = m_electrodes_by_device.find(*deviceId);
    if (ofDevice == m_electrodes_by_device.end())
        return std::nullopt;
    // An id of another device's electrode names none of this one's.
    if (ofDevice->second.contains(entry.electrodeId)) {
        m_own_file_ids.insert(entry.electrodeId);
        return entry.electrodeId;
    }
    // The first id that fits either test wins. If electrode 7 has the line's number and electrode
    // 9 its position, 7 is returned.
    for (const std::uint64_t id : ofDevice->second) {
        const ElectrodeState state = *m_changes.stateOf(ElectrodeChoice::stored(id));
        if (samePosition(state.raw, rawOf(entry)) || state.number == entry.electrodeNumber)
            return id;
    }
    return std::nullopt;
}

// A position within the tolerance keeps the stored raw values and at most changes the number.
// Otherwise an equal number means that the electrode moved. An electrode found by id that differs
// in both is left as it is.
void CompletePositionImport::updateElectrode(std::uint64_t id,
                                             const CompleteElectrodeEntry& entry) {
    const ElectrodeChoice electrode = ElectrodeChoice::stored(id);
    const ElectrodeState state = *m_changes.stateOf(electrode);
    const ElectrodeFrame frame = globalFrame(m_project);
    if (samePosition(state.raw, rawOf(entry))) {
        if (state.number != entry.electrodeNumber)
            m_changes.setState(electrode, locatedState(entry.electrodeNumber, state.raw, frame));
    } else if (state.number == entry.electrodeNumber) {
        m_moved.insert(id);
        m_changes.setState(electrode, locatedState(entry.electrodeNumber, rawOf(entry), frame));
    }
}

void CompletePositionImport::mergeSharedPositions() {
    const auto channelsByElectrode = m_project.listChansByElectrode();
    for (const auto& [fileId, choice] : m_file_to_project) {
        if (choice.kind != ElectrodeChoice::Kind::Stored || choice.value == fileId ||
            !m_own_file_ids.contains(fileId) || !m_moved.contains(choice.value))
            continue;
        const auto channels = channelsByElectrode.find(fileId);
        if (channels == channelsByElectrode.end())
            continue;
        for (const auto& [channelId, role] : channels->second)
            m_changes.quadrupoleOf(channelId)[electrodeIndex(role)] = choice;
    }
}

void CompletePositionImport::planChannel(const CompleteChannelEntry& entry) {
    const std::optional<std::uint64_t> deviceId = deviceOf(entry);
    if (!deviceId)
        return;
    // The loop goes on after a match, so each channel of the device with this start and channel
    // number gets the electrodes.
    for (const DeviceChannel& channel : channelsOfDevice(m_channels, *deviceId)) {
        if (m_project.getProjectBareStatus(channel.statusId)->getStart() != entry.startNumber ||
            m_project.getProjectBareChannel(channel.channelId)->getChannel() != entry.channelNumber)
            continue;
        // A reference into the change set, so the assignments below are recorded there and a
        // skipped role keeps its present choice.
        QuadrupoleChoice& quadrupole = m_changes.quadrupoleOf(channel.channelId);
        for (std::size_t role = 0; role < quadrupole.size(); ++role) {
            const std::uint64_t fileId = entry.electrodeIds[role];
            if (fileId == Parser::Positions::s_no_electrode_id)
                continue;
            const auto electrode = m_file_to_project.find(fileId);
            if (electrode == m_file_to_project.end())
                throw std::invalid_argument("Unknown electrode id " + std::to_string(fileId));
            quadrupole[role] = electrode->second;
        }
    }
}
