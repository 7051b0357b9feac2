/*
 * Hands out the project's devices, starts, electrodes and channels as shared objects, one cache
 * per kind, and opens the sample tables of a start. An object is built from its table when its
 * cache does not hold it, and building one may ask for others: a status needs its bare status, an
 * electrode its device. Each such nested request goes to a different cache than the one being
 * filled. Reading many channels takes a separate path that groups them by start, so that their
 * samples come from one read per table.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/HeldStartSamples.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/storage/TimeSeriesFiles.h"

#include <stdexcept>
#include <string>
#include <utility>

std::shared_ptr<ProjectDevice> ProjectFile::getProjectDevice(std::uint64_t id) {
    std::shared_ptr<ProjectDevice> device = m_device_cache.getOrBuild(
        id, [&] { return std::make_shared<ProjectDevice>(m_devices, id); });
    // The local pointer already holds the device here, so it stays alive whatever the pruning
    // drops.
    cleanupMemDevices();
    return device;
}

std::shared_ptr<ProjectBareDeviceStatus> ProjectFile::getProjectBareStatus(std::uint64_t id) {
    std::shared_ptr<ProjectBareDeviceStatus> status = m_bare_status_cache.getOrBuild(
        id, [&] { return std::make_shared<ProjectBareDeviceStatus>(m_statuses, *this, id); });
    cleanupMemBareStatus();
    return status;
}

std::pair<HighPrecisionTime, HighPrecisionTime> ProjectFile::getStartSpan(std::uint64_t id) {
    // A held status answers with its own times. Otherwise the trimmed row alone is read and the
    // stop time is computed from start, sample time and sample count, without building a status or
    // adding one to the cache.
    if (const std::shared_ptr<ProjectBareDeviceStatus> held = m_bare_status_cache.alive(id))
        return {held->getStartTime(), held->getStopTime()};
    const ids_time_t row = m_statuses->getStatusTrimmed(id);
    const HighPrecisionTime start(row.start_time_s, row.start_time_ns);
    return {start, BareDeviceStatus::stopTimeOf(
                       start, HighPrecisionTime(row.sample_time_s, row.sample_time_ns),
                       row.n_sample)};
}

std::shared_ptr<ProjectDeviceStatus> ProjectFile::getProjectStatus(std::uint64_t id) {
    std::shared_ptr<ProjectDeviceStatus> status = m_status_cache.getOrBuild(
        id, [&] { return std::make_shared<ProjectDeviceStatus>(getProjectBareStatus(id), *this); });
    cleanupMemStatus();
    return status;
}

std::shared_ptr<ProjectElectrode> ProjectFile::getProjectElectrode(std::uint64_t id) {
    std::shared_ptr<ProjectElectrode> electrode = m_electrode_cache.getOrBuild(
        id, [&] { return std::make_shared<ProjectElectrode>(m_electrodes, id, *this); });
    cleanupMemElectrodes();
    return electrode;
}

std::shared_ptr<ProjectBareIV_Channel> ProjectFile::getProjectBareChannel(std::uint64_t id) {
    return m_bare_channel_cache.getOrBuild(
        id, [&] { return std::make_shared<ProjectBareIV_Channel>(m_channels, id, *this); });
}

std::shared_ptr<ProjectIV_Channel> ProjectFile::getProjectChannel(std::uint64_t id) {
    return m_channel_cache.getOrBuild(
        id, [&] { return std::make_shared<ProjectIV_Channel>(getProjectBareChannel(id), *this); });
}

std::map<std::uint64_t, std::shared_ptr<ProjectIV_Channel>>
ProjectFile::getProjectChannels(const std::set<std::uint64_t>& ids, SampleDecoding decoding) {
    std::map<std::uint64_t, std::shared_ptr<ProjectIV_Channel>> channels;
    // Start id -> channel index -> the bare channel not held yet.
    std::map<std::uint64_t, std::map<std::uint64_t, std::shared_ptr<ProjectBareIV_Channel>>> unread;
    // Example: of the ids 4, 5 and 9, channel 4 is held and goes straight into the result; 5 and 9
    // belong to start 2 with indices 0 and 1. They end up together under unread[2], and one call
    // of readStartChannels() serves both.
    for (const std::uint64_t id : ids) {
        if (std::shared_ptr<ProjectIV_Channel> held = m_channel_cache.alive(id)) {
            channels.emplace(id, std::move(held));
            continue;
        }
        std::shared_ptr<ProjectBareIV_Channel> bare = getProjectBareChannel(id);
        auto& byIndex = unread[bare->getProjectBareDeviceStatus()->getID()];
        // Two channels of one index in a start (a damaged table) are read
        // apart.
        if (!byIndex.emplace(bare->getChannel(), bare).second)
            channels.emplace(id, getProjectChannel(id));
    }
    // Runs after the loop, when the indices of each start are complete.
    for (const auto& [statusId, byIndex] : unread)
        readStartChannels(statusId, byIndex, decoding, channels);
    return channels;
}

void ProjectFile::readStartChannels(
    std::uint64_t statusId,
    const std::map<std::uint64_t, std::shared_ptr<ProjectBareIV_Channel>>& byIndex,
    SampleDecoding decoding,
    std::map<std::uint64_t, std::shared_ptr<ProjectIV_Channel>>& channels) {
    std::set<std::uint64_t> indices;
    for (const auto& [index, bare] : byIndex)
        indices.insert(index);
    // Shared by the functions handed out below. They capture it by value, so what was read lives
    // as long as one of them does, also after this method has returned.
    const auto samples = std::make_shared<HeldStartSamples>(
        getDataTable(statusId)->readPPSAndChannels(indices),
        getOverloadTable(statusId)->readChannels(indices));
    // Before any object is built from what was read.
    if (decoding == SampleDecoding::Now)
        samples->decode();
    // Held while the channels are built, which take it from the cache.
    const std::shared_ptr<ProjectDeviceStatus> status = m_status_cache.getOrBuild(statusId, [&] {
        // Gives the status the PPS already read with the channels. If the status is held already,
        // this function is not run and that PPS goes unused.
        return std::make_shared<ProjectDeviceStatus>(getProjectBareStatus(statusId),
                                                     [samples] { return samples->takePPS(); });
    });
    cleanupMemStatus();
    for (const auto& entry : byIndex) {
        // Two different keys: the id names the channel in the table and the cache, the index names
        // it within its start and selects its samples.
        const std::uint64_t id = entry.second->getID();
        const std::uint64_t channel = entry.first;
        channels.emplace(id, m_channel_cache.getOrBuild(id, [&] {
            return std::make_shared<ProjectIV_Channel>(
                entry.second, *this, [samples, channel] { return samples->takeChannel(channel); },
                [samples, channel] { return samples->takeOverloads(channel); });
        }));
    }
}

// Opens the table anew on each call; an unknown start ends in the std::range_error of
// startGroup().
std::shared_ptr<const ChannelDataTable> ProjectFile::getDataTable(std::uint64_t statusId) const {
    return std::make_shared<const ChannelDataTable>(
        openChannelDataTable(startGroup(statusId), "data"));
}

std::shared_ptr<const ChannelOverloadTable>
ProjectFile::getOverloadTable(std::uint64_t statusId) const {
    return std::make_shared<const ChannelOverloadTable>(
        openChannelOverloadTable(startGroup(statusId), "overload"));
}

std::string ProjectFile::getOrigFile(std::uint64_t statusId) const {
    // Checked first so that a start without time series gives this text where getDataTable() would
    // throw.
    if (!m_timeseries_ids.contains(statusId))
        return "no timeseries";
    return getDataTable(statusId)->getOrigFile();
}

void ProjectFile::cleanupMemDevices() {
    m_device_cache.prune(s_cache_prune_size);
}

void ProjectFile::cleanupMemBareStatus() {
    m_bare_status_cache.prune(s_cache_prune_size);
}

void ProjectFile::cleanupMemStatus() {
    m_status_cache.prune(s_cache_prune_size);
}

void ProjectFile::cleanupMemElectrodes() {
    m_electrode_cache.prune(s_electrode_cache_prune_size);
}

h5::Group ProjectFile::startGroup(std::uint64_t statusId) const {
    // The groups are named by the decimal start id, so start 12 is the group "12". The check
    // against the known ids comes before the file is asked for the group.
    if (!m_timeseries_ids.contains(statusId))
        throw std::range_error("unknown data table id");
    return m_timeseries.group(std::to_string(statusId));
}
