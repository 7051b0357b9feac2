/*
 * Cross-checks the ids that a project's tables and groups use to refer to one another, and throws
 * at the first link that doesn't hold. checkIntegrity takes one snapshot of the status and channel
 * maps and hands it to the free functions, which compare it with the device, electrode, channel
 * and result tables and with the stored time series. The status links are checked first because
 * the time series check relies on them. Failures surface as std::out_of_range, or
 * std::length_error for a count mismatch; both derive from std::logic_error.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/storage/DecimalName.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "signalcore/model/CheckedAccess.h"

#include <stdexcept>
#include <utility>

namespace {

// Status id -> (device id, sample count).
using StatusMap = std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>;
// Status id -> (channel index -> channel id).
using ChannelMap = std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>>;

void failUnless(bool linked, const char* message) {
    if (!linked)
        throw std::out_of_range(message);
}

void checkStatusLinks(const StatusMap& statuses, const ChannelMap& channels,
                      const DeviceTable& devices) {
    for (const auto& [status, deviceAndCount] : statuses)
        failUnless(devices.getKnownIds().contains(deviceAndCount.first),
                   "status associated with unknown device");
    // Once this loop has passed, each key of the channel map is also a key of the status map,
    // which checkTimeSeries relies on.
    for (const auto& [status, indices] : channels)
        failUnless(statuses.contains(status), "channel associated with unknown status");
}

// A rebuild of "data" or "overload" keeps the old dataset under "temp" or
// "temp2" until the new one is written: either link left behind means that
// a rebuild was cut short.
void checkStartSeries(const h5::Group& start, std::uint64_t nSample,
                      const std::map<std::uint64_t, std::uint64_t>& channels) {
    // Tested before the tables are opened, so an interrupted rebuild is reported as such and not
    // as a count or channel mismatch.
    failUnless(!start.exists("temp") && !start.exists("temp2"),
               "times series data with an unfinished rebuild");
    const ChannelDataTable data = openChannelDataTable(start, "data");
    failUnless(data.getNsample() == nSample, "times series data with wrong sample number");
    const std::set<std::uint64_t> dataChannels = data.getNchannel();
    // The test runs one way only: with channels 0, 1 and 2 registered, data holding just 0 and 1
    // passes, while data holding 3 fails.
    for (const std::uint64_t channel : dataChannels)
        failUnless(channels.contains(channel),
                   "times series data pointing to unknown channel number");
    const ChannelOverloadTable overload = openChannelOverloadTable(start, "overload");
    failUnless(overload.getNsample() == nSample, "overload data with wrong sample number");
    // Overload must cover exactly the channels found in the data, so its channels need no separate
    // lookup in the registered ones.
    failUnless(overload.getNchannel() == dataChannels,
               "times series data not consistent with overload data");
}

void checkTimeSeries(const h5::Group& timeseries, const std::set<std::uint64_t>& starts,
                     const StatusMap& statuses, const ChannelMap& channels) {
    for (const std::uint64_t id : starts) {
        // A start shares its id with its status. One whose status has no channels is rejected here
        // too, since such a status has no entry in the channel map.
        const auto start = channels.find(id);
        failUnless(start != channels.end(), "start data associated with unknown status");
        checkStartSeries(timeseries.group(std::to_string(id)), checkedAt(statuses, id).second,
                         start->second);
    }
}

void checkElectrodeLinks(const DeviceTable& devices, const ElectrodeTable& electrodes,
                         const ChannelTable& channels) {
    for (const auto& [electrode, device] : electrodes.getIdToDeviceId())
        failUnless(devices.getKnownIds().contains(device),
                   "electrode associated with unknown device");
    for (const auto& [channel, used] : channels.getUsedElectrodes())
        for (const std::uint64_t electrode : used)
            failUnless(electrodes.getKnownIds().contains(electrode),
                       "channel associated with unknown electrode");
}

void checkResultLinks(const ResultTable& results, const ChannelTable& channels,
                      const std::map<std::string, std::uint64_t>& dataGroups) {
    const auto resultChannels = results.getIdToChansId();
    // A set, so two group names that yield the same id count once in the size comparison below.
    std::set<std::uint64_t> groupIds;
    for (const auto& [name, id] : dataGroups)
        groupIds.insert(id);
    // The size test catches groups that belong to no result, which the loop below would not
    // notice. Results 1 and 2 against groups 1, 2 and 3 fail here; against groups 1 and 3 the
    // sizes agree, and result 2 fails in the loop.
    if (resultChannels.size() != groupIds.size())
        throw std::length_error("missing result vector data");
    const auto& known = channels.getKnownIds();
    for (const auto& [result, vAndI] : resultChannels) {
        failUnless(known.contains(vAndI.first), "result associated with unknown V chan");
        failUnless(vAndI.second == ResultTable::s_no_i_channel || known.contains(vAndI.second),
                   "result associated with unknown I chan");
        failUnless(groupIds.contains(result), "missing result vector data");
    }
}

} // namespace

void ProjectFile::checkIntegrity() const {
    const StatusMap statuses = m_statuses->getDeviceNsampleByStatus();
    const ChannelMap channels = m_channels->getByStatus();
    checkStatusLinks(statuses, channels, *m_devices);
    checkTimeSeries(m_timeseries, m_timeseries_ids, statuses, channels);
    checkElectrodeLinks(*m_devices, *m_electrodes, *m_channels);
    checkResultLinks(*m_results, *m_channels, dataGroupIdsByName());
}

// The id is taken from the number at the start of each member name, so the names must keep that
// form for results to be matched with their vector data.
std::map<std::string, std::uint64_t> ProjectFile::dataGroupIdsByName() const {
    std::map<std::string, std::uint64_t> ids;
    for (const std::string& name : m_vector_data->memberNames())
        ids.emplace(name, leadingDecimal(name));
    return ids;
}
