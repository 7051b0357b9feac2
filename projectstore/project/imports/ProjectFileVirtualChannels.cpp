#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/imports/StartImportRules.h"
#include "projectstore/project/imports/StartSamples.h"
#include "projectstore/project/imports/StatusRunFields.h"
#include "projectstore/project/imports/UndoStep.h"
#include "projectstore/project/imports/VirtualCandidates.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "signalcore/model/BareForwardingChannel.h"
#include "signalcore/model/VirtualBareChannel.h"
#include "signalcore/model/VirtualBareStatus.h"
#include "signalcore/model/VirtualChannel.h"
#include "signalcore/model/VirtualDevice.h"
#include "signalcore/model/VirtualStatus.h"

#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Electrodes of different units closer than this stand at one position.
constexpr double s_coincidence_tolerance = 0.001;

constexpr ElectrodeName s_electrode_names[] = {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M,
                                               ElectrodeName::N};

// A stored channel whose start is its full start in both of its views. The
// virtual classes recognise the starts of their components by object, in
// the bare view of a channel as well as in the full start, while a project
// channel's bare view names the start's bare object.
class FullStartChannel : public BareForwardingChannel<ProjectIV_Channel> {
public:
    explicit FullStartChannel(std::shared_ptr<ProjectIV_Channel> channel)
        : BareForwardingChannel(std::move(channel)) {}

    std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const override {
        return m_bare->getDeviceStatus();
    }
    const std::vector<double>& getData() const override { return m_bare->getData(); }
    const std::vector<bool>& getOverloads() const override { return m_bare->getOverloads(); }
    std::shared_ptr<DeviceStatus> getDeviceStatus() const override {
        return m_bare->getDeviceStatus();
    }
};

using ComponentChannels = std::vector<std::shared_ptr<FullStartChannel>>;

Project_Status_t virtualStatusRow(const VirtualBareStatus& start, std::uint64_t deviceId) {
    Project_Status_t row;
    fillStatusRun(row, start);
    row.deviceID = deviceId;
    row.startIndex = start.getStart();
    row.gmt_offset = start.getGmtOffset();
    row.multi_tx = start.getMultiTxKey();
    row.rx_bat = start.getRxBat();
    row.rx_temp = start.getRxTemp();
    row.tx_bat = start.getTxBat();
    row.tx_temp = start.getTxTemp();
    row.gps_lat = start.getGps().latitude();
    row.gps_long = start.getGps().longitude();
    row.gps_alt = start.getGps().altitude();
    row.local_x = start.getLocalX();
    row.local_y = start.getLocalY();
    row.sample_time_s = start.getSampleTime().get_timestamp();
    row.sample_time_ns = start.getSampleTime().get_nanoseconds();
    row.start_time_s = start.getStartTime().get_timestamp();
    row.start_time_ns = start.getStartTime().get_nanoseconds();
    row.n_sample = start.getNsample();
    row.tx_current = start.getTxCurrent();
    row.raw_orientation = foldedOrientation(start.getRawOrientation());
    row.TXused = start.isTxUsed();
    return row;
}

Project_Electrode_t virtualElectrodeRow(const Electrode& electrode, std::uint64_t deviceId) {
    const GeographicPoint& location = electrode.getLocation();
    const std::array<double, 4>& raw = electrode.getRawPosition();
    return {.deviceID = deviceId,
            .latitude = location.latitude(),
            .longitude = location.longitude(),
            .altitude = location.altitude(),
            .depth = location.depth(),
            .raw_num = electrode.getNum(),
            .raw_x = raw[0],
            .raw_y = raw[1],
            .raw_z = raw[2],
            .raw_depth = raw[3],
            .infinity = electrode.isAtInfinity()};
}

Project_Channel_t virtualChannelRow(const VirtualBareChannel& channel, std::uint64_t statusId,
                                    const ProjectFile::ElectrodeIds& electrodes) {
    return {.statusID = statusId,
            .channelIndex = channel.getChannel(),
            .AID = electrodes[0],
            .BID = electrodes[1],
            .MID = electrodes[2],
            .NID = electrodes[3],
            .type = channel.getIsV() ? Channel_Data_t::V : Channel_Data_t::I,
            .rsCheck = channel.getRsCheck(),
            .maxRx = channel.getMaxRxV(),
            .gain = channel.getGain(),
            .offset = channel.getOffset(),
            .gainIndex = channel.getGainIndex(),
            .ABUsed = channel.isABused(),
            .MNUsed = channel.isMNused(),
            .gapFiller = channel.isGapFiller()};
}

std::set<std::uint64_t> keysOf(const std::map<std::uint64_t, std::vector<double>>& samples) {
    std::set<std::uint64_t> keys;
    for (const auto& [channel, values] : samples)
        keys.insert(channel);
    return keys;
}

} // namespace

class ProjectFile::VirtualPairWriter {
public:
    // Finds or appends the virtual device and start of the two starts.
    VirtualPairWriter(ProjectFile& project, std::uint64_t first, std::uint64_t second,
                      ImportedRecords& records);

    // Appends the virtual channel of every combinable pair of the two
    // starts' V channels whose index the virtual start does not hold yet.
    void addChannels(const std::set<std::uint64_t>& firstChannels,
                     const std::set<std::uint64_t>& secondChannels);
    // Writes the samples of the new channels into the virtual start's time
    // series, keeping the columns it holds already.
    void writeSamples(AddedColumns& added);

private:
    void findOrAppendStatus();
    ComponentChannels componentChannels(const std::set<std::uint64_t>& ids);
    void addChannel(const std::shared_ptr<FullStartChannel>& first,
                    const std::shared_ptr<FullStartChannel>& second);

    ProjectFile& m_project;
    ImportedRecords& m_records;
    std::shared_ptr<ProjectDeviceStatus> m_first;
    std::shared_ptr<ProjectDeviceStatus> m_second;
    std::shared_ptr<VirtualBareStatus> m_bare;
    std::shared_ptr<VirtualStatus> m_status;
    std::uint64_t m_device_id = 0;
    std::uint64_t m_status_id = 0;
    // The virtual start's stored channels: channel index -> channel id.
    std::map<std::uint64_t, std::uint64_t> m_stored_channels;
    // The samples and flags of the channels appended now.
    StartSamples m_new;
};

ProjectFile::VirtualPairWriter::VirtualPairWriter(ProjectFile& project, std::uint64_t first,
                                                  std::uint64_t second, ImportedRecords& records)
    : m_project(project), m_records(records), m_first(project.getProjectStatus(first)),
      m_second(project.getProjectStatus(second)) {
    const auto device =
        std::make_shared<VirtualDevice>(m_first->getDevice(), m_second->getDevice());
    m_bare = std::make_shared<VirtualBareStatus>(m_first, m_second, device);
    m_status = std::make_shared<VirtualStatus>(m_first, m_second, m_bare);
    m_device_id = project
                      .importDevice(device->getSerialNumber(), device->getUserSerialNumber(),
                                    device->getType(), records)
                      .id;
    findOrAppendStatus();
}

void ProjectFile::VirtualPairWriter::findOrAppendStatus() {
    m_status_id = m_project.m_statuses->findByNsampleStartTime(m_device_id, m_bare->getNsample(),
                                                               m_bare->getStartTime());
    if (m_status_id != StatusTable::s_not_found) {
        m_stored_channels = m_project.m_channels->getByStatus(m_status_id);
        return;
    }
    Project_Status_t row = virtualStatusRow(*m_bare, m_device_id);
    m_status_id = m_project.m_statuses->appendStatus(row);
    m_records.statuses.insert(m_status_id);
}

ComponentChannels
ProjectFile::VirtualPairWriter::componentChannels(const std::set<std::uint64_t>& ids) {
    ComponentChannels channels;
    for (const std::uint64_t id : ids)
        channels.push_back(std::make_shared<FullStartChannel>(m_project.getProjectChannel(id)));
    return channels;
}

void ProjectFile::VirtualPairWriter::addChannels(const std::set<std::uint64_t>& firstChannels,
                                                 const std::set<std::uint64_t>& secondChannels) {
    const ComponentChannels seconds = componentChannels(secondChannels);
    for (const std::shared_ptr<FullStartChannel>& first : componentChannels(firstChannels))
        for (const std::shared_ptr<FullStartChannel>& second : seconds)
            if (VirtualBareChannel::canFormVirtualChannel(first, second))
                addChannel(first, second);
}

void ProjectFile::VirtualPairWriter::addChannel(const std::shared_ptr<FullStartChannel>& first,
                                                const std::shared_ptr<FullStartChannel>& second) {
    const auto bare = std::make_shared<VirtualBareChannel>(first, second, m_bare);
    const std::uint64_t index = bare->getChannel();
    if (m_stored_channels.contains(index))
        return;
    const VirtualChannel channel(first, second, bare, m_status);
    ElectrodeIds electrodes{};
    for (const ElectrodeName name : s_electrode_names)
        electrodes[electrodeIndex(name)] = m_project.importElectrode(
            virtualElectrodeRow(*bare->getQuadrupole().get(name), m_device_id), false, m_records);
    const std::uint64_t id =
        m_project.m_channels->appendChannel(virtualChannelRow(*bare, m_status_id, electrodes));
    m_records.channels.insert(id);
    m_stored_channels[index] = id;
    m_new.samples[index] = channel.getData();
    m_new.overloads[index] = channel.getOverloads();
}

void ProjectFile::VirtualPairWriter::writeSamples(AddedColumns& added) {
    const bool hadSeries = m_project.m_timeseries_ids.contains(m_status_id);
    StartSamples samples = m_new;
    samples.pps = m_status->getPPS();
    if (hadSeries) {
        const std::shared_ptr<const ChannelDataTable> data = m_project.getDataTable(m_status_id);
        if (m_new.samples.empty() || data->getNchannel() == keysOf(m_new.samples)) {
            Journal::debug() << "channel data is already in file (old start index: "
                             << m_bare->getStart() << ")" << std::endl;
            return;
        }
        carryOverChannels(*data, *m_project.getOverloadTable(m_status_id), m_bare->getNsample(),
                          samples);
    }
    // A virtual start comes from no recording: its "OriginalFile" stays empty.
    m_project.writeStartSeries(m_status_id, m_bare->getNsample(), samples, "");
    if (!hadSeries && m_project.m_timeseries_ids.contains(m_status_id))
        m_records.timeSeries.insert(m_status_id);
    else if (hadSeries && !m_records.timeSeries.contains(m_status_id))
        added[m_status_id].merge(keysOf(m_new.samples));
}

void ProjectFile::addVirtualChannels() {
    const std::vector<std::set<std::uint64_t>> candidates = virtualCandidateSets(
        m_electrodes->getCoincidentElectrodes(s_coincidence_tolerance),
        m_channels->getStatusbyUsedElectrodes(),
        virtualOverlapGroups(m_statuses->getOverlappingStatus(), m_statuses->getDeviceByStatus(),
                             startsOfRecordedDevices()));
    const ChannelsByStatus vChannels = listChansByStatus(Channel_Data_t::V, true);
    ImportedRecords records;
    AddedColumns added;
    try {
        for (const std::set<std::uint64_t>& starts : candidates)
            addVirtualChannels(starts, vChannels, records, added);
    } catch (...) {
        takeBackVirtualChannels(records, added);
        throw;
    }
    deleteOrphanedChannels();
    deleteOrphanedStatus();
    deleteOrphanedElectrodes();
    deleteOrphanedDevices();
    commitChange();
}

void ProjectFile::addVirtualChannels(const std::set<std::uint64_t>& starts,
                                     const ChannelsByStatus& vChannels, ImportedRecords& records,
                                     AddedColumns& added) {
    const std::set<std::uint64_t> none;
    const auto channelsOf = [&](std::uint64_t status) -> const std::set<std::uint64_t>& {
        const auto channels = vChannels.find(status);
        return channels == vChannels.end() ? none : channels->second;
    };
    for (auto first = starts.begin(); first != starts.end(); ++first) {
        if (channelsOf(*first).empty())
            continue;
        for (auto second = std::next(first); second != starts.end(); ++second) {
            if (channelsOf(*second).empty())
                continue;
            VirtualPairWriter pair(*this, *first, *second, records);
            pair.addChannels(channelsOf(*first), channelsOf(*second));
            pair.writeSamples(added);
        }
    }
}

std::set<std::uint64_t> ProjectFile::startsOfRecordedDevices() const {
    std::set<std::uint64_t> virtualDevices;
    for (const std::uint64_t device : m_devices->getKnownIds())
        if (m_devices->getDeviceType(device) == DeviceType_t::Virtual)
            virtualDevices.insert(device);
    std::set<std::uint64_t> starts;
    for (const auto& [status, device] : m_statuses->getDeviceByStatus())
        if (m_timeseries_ids.contains(status) && !virtualDevices.contains(device))
            starts.insert(status);
    return starts;
}

void ProjectFile::takeBackVirtualChannels(const ImportedRecords& records,
                                          const AddedColumns& added) noexcept {
    for (const auto& startAndColumns : added)
        undoStep("the virtual channels added to start " + std::to_string(startAndColumns.first),
                 [&] { dropColumns(startAndColumns.first, startAndColumns.second); });
    removeImported(records);
}

void ProjectFile::dropColumns(std::uint64_t statusId, const std::set<std::uint64_t>& columns) {
    const std::shared_ptr<const ChannelDataTable> data = getDataTable(statusId);
    StartSamples kept;
    data->getPPS(kept.pps);
    carryOverChannels(*data, *getOverloadTable(statusId), kept.pps.size(), kept);
    for (const std::uint64_t column : columns) {
        kept.samples.erase(column);
        kept.overloads.erase(column);
    }
    if (kept.samples.empty())
        removeTimeSeries(statusId);
    else
        writeStartSeries(statusId, kept.pps.size(), kept, data->getOrigFile());
}
