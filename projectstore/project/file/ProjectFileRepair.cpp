#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"
#include "platform/h5/Exceptions.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "signalcore/model/CheckedAccess.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

const char* const s_data = "data";
const char* const s_overload = "overload";
// Where a rebuild keeps the old dataset until the new one is written.
const char* const s_set_aside = "temp";

// The keys of `map` whose value is broken.
template <class Map, class Broken>
std::set<std::uint64_t> keysWhere(const Map& map, Broken broken) {
    std::set<std::uint64_t> keys;
    for (const auto& [key, value] : map)
        if (broken(value))
            keys.insert(key);
    return keys;
}

void deleteElectrodesOfUnknownDevices(ElectrodeTable& electrodes, const DeviceTable& devices) {
    const auto& known = devices.getKnownIds();
    electrodes.deleteElectrode(keysWhere(electrodes.getIdToDeviceId(), [&](std::uint64_t device) {
        return !known.contains(device);
    }));
}

void deleteChannelsOfUnknownElectrodes(ChannelTable& channels, const ElectrodeTable& electrodes) {
    const auto& known = electrodes.getKnownIds();
    channels.deleteChannel(
        keysWhere(channels.getUsedElectrodes(), [&](const std::array<std::uint64_t, 4>& used) {
            return std::ranges::any_of(
                used, [&](std::uint64_t electrode) { return !known.contains(electrode); });
        }));
}

// Every channel of a status that is gone goes too, whatever its index.
void deleteStatusesOfUnknownDevices(StatusTable& statuses, ChannelTable& channels,
                                    const DeviceTable& devices) {
    const auto& knownDevices = devices.getKnownIds();
    statuses.deleteStatus(keysWhere(statuses.getDeviceByStatus(), [&](std::uint64_t device) {
        return !knownDevices.contains(device);
    }));
    const auto& knownStatuses = statuses.getKnownIds();
    channels.deleteChannel(keysWhere(channels.getIdToStatusId(),
                                     [&](const std::pair<std::uint64_t, std::uint64_t>& start) {
                                         return !knownStatuses.contains(start.first);
                                     }));
}

// A result goes when a channel of it or its data group is missing; then
// every data group goes that no remaining result has, those of the results
// just deleted included.
void deleteResultsWithBrokenLinks(ResultTable& results, const ChannelTable& channels,
                                  h5::Group& vectorData,
                                  const std::map<std::string, std::uint64_t>& dataGroups) {
    std::set<std::uint64_t> groupIds;
    for (const auto& [name, id] : dataGroups)
        groupIds.insert(id);
    const auto& known = channels.getKnownIds();
    std::set<std::uint64_t> broken;
    for (const auto& [result, vAndI] : results.getIdToChansId())
        if (!known.contains(vAndI.first) ||
            (vAndI.second != ResultTable::s_no_i_channel && !known.contains(vAndI.second)) ||
            !groupIds.contains(result))
            broken.insert(result);
    results.deleteResult(broken);
    for (const auto& [name, id] : dataGroups)
        if (!results.isKnownId(id))
            vectorData.unlink(name);
}

// The two datasets of a start, which agree on their row count.
struct StartSeries {
    ChannelDataTable data;
    ChannelOverloadTable overload;
    std::uint64_t rows = 0;
    std::set<std::uint64_t> dataChannels;
    std::set<std::uint64_t> overloadChannels;
};

std::optional<h5::Group> openedGroup(const h5::Group& timeseries, std::uint64_t statusId) {
    try {
        return timeseries.group(std::to_string(statusId));
    } catch (const h5::Exception&) {
        return std::nullopt;
    }
}

// None when either dataset cannot be opened, names a member that carries
// no channel index (std::logic_error), or holds another number of rows than
// the other.
std::optional<StartSeries> agreeingSeries(const h5::Group& start) {
    try {
        ChannelDataTable data = openChannelDataTable(start, s_data);
        ChannelOverloadTable overload = openChannelOverloadTable(start, s_overload);
        const std::uint64_t rows = data.getNsample();
        if (overload.getNsample() != rows)
            return std::nullopt;
        std::set<std::uint64_t> dataChannels = data.getNchannel();
        std::set<std::uint64_t> overloadChannels = overload.getNchannel();
        return StartSeries{std::move(data), std::move(overload), rows, std::move(dataChannels),
                           std::move(overloadChannels)};
    } catch (const h5::Exception&) {
        return std::nullopt;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

// Whether every column of both datasets reads back.
bool readsWhole(const StartSeries& series) {
    try {
        std::vector<bool> flags;
        std::vector<double> samples;
        series.data.getPPS(flags);
        for (const std::uint64_t channel : series.dataChannels)
            series.data.getChannel(channel, samples);
        for (const std::uint64_t channel : series.overloadChannels)
            series.overload.getChannel(channel, flags);
        return true;
    } catch (const h5::Exception&) {
        return false;
    }
}

// The samples of a start whose status counts another number of rows are
// kept, and the status corrected, when they read back whole.
std::optional<StartSeries> usableSeries(const h5::Group& start, std::uint64_t nSample) {
    std::optional<StartSeries> series = agreeingSeries(start);
    if (series && series->rows != nSample && !readsWhole(*series))
        return std::nullopt;
    return series;
}

// An earlier rebuild cut short leaves the old "data" or "overload" under
// "temp" (or "temp2"), where it is always whole, while a dataset of its
// name beside it may be half written: the old dataset takes its name back,
// and the rebuild below runs anew. The PPS member tells "data" from
// "overload".
void takeBackSetAside(h5::Group& start) {
    for (const char* setAside : {"temp", "temp2"}) {
        if (!start.exists(setAside))
            continue;
        const h5::DataSet earlier = start.dataSet(setAside);
        const char* name =
            h5::CompoundType(earlier.storedType()).hasMember("pps") ? s_data : s_overload;
        if (start.exists(name))
            start.unlink(name);
        start.link(earlier, name);
        start.unlink(setAside);
    }
}

// The channels present in "data" that the start has and "overload" holds
// too, ascending.
std::vector<std::uint64_t> keptChannels(const StartSeries& series,
                                        const std::map<std::uint64_t, std::uint64_t>& channels) {
    std::vector<std::uint64_t> kept;
    for (const std::uint64_t channel : series.dataChannels)
        if (channels.contains(channel) && series.overloadChannels.contains(channel))
            kept.push_back(channel);
    return kept;
}

void setSampleCount(StatusTable& statuses, std::uint64_t statusId, std::uint64_t nSample) {
    Project_Status_t status = statuses.getStatus(statusId);
    status.n_sample = nSample;
    statuses.writeStatus(status);
}

// Moves the dataset `name` aside, to be replaced by a new one.
void setAside(h5::Group& start, const h5::DataSet& dataSet, const char* name) {
    start.link(dataSet, s_set_aside);
    start.unlink(name);
}

void rebuildData(h5::Group& start, const ChannelDataTable& old,
                 const std::vector<std::uint64_t>& kept) {
    setAside(start, old.dataSet(), s_data);
    ChannelDataTable rebuilt = createChannelDataTable(start, s_data, kept, old.getNsample());
    rebuilt.setOrigFile(old.getOrigFile());
    std::vector<bool> pps;
    old.getPPS(pps);
    rebuilt.setPPS(pps);
    std::vector<double> samples;
    for (const std::uint64_t channel : kept) {
        old.getChannel(channel, samples);
        rebuilt.setChannel(channel, samples);
    }
    start.unlink(s_set_aside);
}

void rebuildOverload(h5::Group& start, const ChannelOverloadTable& old,
                     const std::vector<std::uint64_t>& kept) {
    setAside(start, old.dataSet(), s_overload);
    ChannelOverloadTable rebuilt =
        createChannelOverloadTable(start, s_overload, kept, old.getNsample());
    std::vector<bool> flags;
    for (const std::uint64_t channel : kept) {
        old.getChannel(channel, flags);
        rebuilt.setChannel(channel, flags);
    }
    start.unlink(s_set_aside);
}

} // namespace

void ProjectFile::checkIntegrityAndRepair() {
    deleteElectrodesOfUnknownDevices(*m_electrodes, *m_devices);
    deleteChannelsOfUnknownElectrodes(*m_channels, *m_electrodes);
    deleteStatusesOfUnknownDevices(*m_statuses, *m_channels, *m_devices);
    repairTimeSeries();
    deleteResultsWithBrokenLinks(*m_results, *m_channels, *m_vector_data, dataGroupIdsByName());
    deleteOrphanedChannels();
}

void ProjectFile::repairTimeSeries() {
    const auto statuses = m_statuses->getDeviceNsampleByStatus();
    const auto channels = m_channels->getByStatus();
    // A copy: removing a start's time series takes its id out of the set.
    for (const std::uint64_t statusId : std::set<std::uint64_t>(m_timeseries_ids)) {
        const auto start = channels.find(statusId);
        if (start == channels.end())
            removeTimeSeries(statusId);
        else
            repairStartSeries(statusId, checkedAt(statuses, statusId).second, start->second);
    }
}

// The time series goes when its datasets cannot be opened or disagree, or
// when no channel is kept: an "overload" needs one member at least.
void ProjectFile::repairStartSeries(std::uint64_t statusId, std::uint64_t nSample,
                                    const std::map<std::uint64_t, std::uint64_t>& channels) {
    std::optional<h5::Group> start = openedGroup(m_timeseries, statusId);
    std::optional<StartSeries> series;
    if (start) {
        takeBackSetAside(*start);
        series = usableSeries(*start, nSample);
    }
    const std::vector<std::uint64_t> kept =
        series ? keptChannels(*series, channels) : std::vector<std::uint64_t>();
    if (kept.empty()) {
        removeTimeSeries(statusId);
        return;
    }
    if (series->rows != nSample)
        setSampleCount(*m_statuses, statusId, series->rows);
    if (kept.size() < series->dataChannels.size())
        rebuildData(*start, series->data, kept);
    if (kept.size() < series->overloadChannels.size())
        rebuildOverload(*start, series->overload, kept);
}

// Every link of /timeseries whose name reads as the id, as the ids were
// read on opening: the start's group, and an "<id>_overload" beside it.
void ProjectFile::removeTimeSeries(std::uint64_t statusId) {
    for (const std::string& name : m_timeseries.memberNames())
        if (std::stoull(name) == statusId)
            m_timeseries.unlink(name);
    m_timeseries_ids.erase(statusId);
}
