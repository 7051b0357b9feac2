#pragma once

#include "commonkit/Language.h"
#include "viewer/map/core/templateimport/PositionChangeSet.h"
#include "viewer/map/core/templates/CompleteEntries.h"
#include "viewer/map/core/templates/DeviceChannels.h"

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

class ProgressCallback;

// Applies the lines of a complete template to a project. Each electrode
// line finds its project electrode among those of its device (by id, else
// the first one, in ascending id, at the same raw position within 0.001 or
// of the same number) and updates its number or its raw position, or becomes a new
// electrode of its device; lines of one device, number and position share
// one project electrode. Each channel line then gives its channel the project
// electrodes of its four ids (-1 leaves that role as it is). Then the
// electrodes that no channel uses are removed. Lines of devices, starts or
// channels that the project lacks are skipped.
//
// All or nothing: every line is worked out before anything is written, so
// a failure (passed through) or a cancellation changes nothing. A channel
// line naming an id that no electrode line of the file gave is refused with
// std::invalid_argument "Unknown electrode id " + the id.
class CompletePositionImport {
public:
    CompletePositionImport(ProjectFile& project, AppLanguage language);

    // False when the progress was cancelled.
    bool run(const Parser::Positions::CompleteEntries& entries, ProgressCallback& progress);

private:
    // Device type, serial number, file number, electrode number, x, y, z,
    // depth of an electrode line.
    using PositionKey = std::tuple<std::uint16_t, std::uint16_t, std::uint16_t, std::uint32_t,
                                   double, double, double, double>;

    void planElectrode(const Parser::Positions::CompleteElectrodeEntry& entry);
    std::optional<std::uint64_t>
    matchingElectrode(const Parser::Positions::CompleteElectrodeEntry& entry,
                      std::optional<std::uint64_t> deviceId);
    void updateElectrode(std::uint64_t id, const Parser::Positions::CompleteElectrodeEntry& entry);
    void planChannel(const Parser::Positions::CompleteChannelEntry& entry);
    // For a file without channel lines: the channels of an electrode whose
    // line shares its device, number and position with an earlier line of
    // a moved electrode take that electrode instead.
    void mergeSharedPositions();
    template <class Entry> std::optional<std::uint64_t> deviceOf(const Entry& entry) const;

    ProjectFile& m_project;
    AppLanguage m_language;
    DevicesByTypeBySerial m_devices;
    ChannelsByKindByDevice m_channels;
    // Device id -> its electrode ids, ascending.
    std::map<std::uint64_t, std::set<std::uint64_t>> m_electrodes_by_device;
    std::map<std::uint64_t, ElectrodeChoice> m_file_to_project;
    std::map<PositionKey, ElectrodeChoice> m_position_groups;
    std::set<std::uint64_t> m_moved;
    // The file ids that name an electrode of their line's device.
    std::set<std::uint64_t> m_own_file_ids;
    PositionChangeSet m_changes;
};
