/*
 * Copies selected records of one project into another, where they get new ids or are matched to
 * records already there. ProjectFile::copy checks both projects, lets selectForMerge work out
 * which devices, electrodes, starts and channels are needed, settles the M error unit and then
 * runs a Merge. Merge goes from devices through electrodes, starts and channels to time series and
 * results; each step notes source id to destination id, and later steps translate their references
 * through those maps. A record found in the destination is used as it stands and not overwritten.
 */
#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "projectstore/project/editing/MergeSelection.h"
#include "projectstore/project/editing/StartSeriesColumns.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "signalcore/model/CheckedAccess.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Two electrodes of a device with one raw number this close (metres) are
// one. Electrodes of different raw numbers are different electrodes
// wherever they lie: a survey without electrode coordinates has them all at
// one place.
constexpr double s_electrode_tolerance = 0.001;

// One value with two uses: storedChannel returns it for a channel that is not stored, and a result
// without a current channel carries it as its channel id.
constexpr std::uint64_t s_none = ResultTable::s_no_i_channel;

// Source id -> destination id.
using IdMap = std::map<std::uint64_t, std::uint64_t>;
// Status id -> (channel index -> channel id).
using ChannelsByIndex = std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>>;

// The stored channel of that start and index, or the all-ones id.
std::uint64_t storedChannel(const ChannelsByIndex& stored, std::uint64_t statusId,
                            std::uint64_t channelIndex) {
    // With stored = {7: {0: 21, 2: 22}}, start 7 and index 2 give 22, while index 1 of start 7 and
    // any index of start 8 give s_none.
    const auto start = stored.find(statusId);
    if (start == stored.end())
        return s_none;
    const auto found = start->second.find(channelIndex);
    return found == start->second.end() ? s_none : found->second;
}

// The dimensions and settings with which copyResult creates the destination group. They must come
// from the same source group that copyResultData then reads, so that the data fits the group made
// for it.
ResultDataGroupSetup setupOf(const ResultDataGroup& group) {
    return {.filters = group.getNfilter(),
            .stackSamplesV = group.getStackNsample(true),
            .stackSamplesI = group.getStackNsample(false),
            .polarizationRows = group.getPolarizationNsample(),
            .curveRows = group.getCurvesNsample(),
            .psExtractor = group.getPSExtractor(),
            .frontDetector = group.getFrontDetector(),
            .positiveStacks = group.getNStackPhase(1),
            .negativeStacks = group.getNStackPhase(2),
            .postFilters = group.getNpostFilter(),
            .origFile = group.getOrigFile(),
            .seqFile = group.getSeqFile()};
}

// Reads one item through a getter with an output parameter and hands it to the matching setter.
// Callers have to name Value, because it cannot be deduced from the arguments.
template <class Value, class Get, class Set>
void copyItem(const ResultDataGroup& source, ResultDataGroup& target, Get get, Set set) {
    Value value;
    (source.*get)(value);
    (target.*set)(value);
}

void copyStack(const ResultDataGroup& source, ResultDataGroup& target, bool V) {
    std::vector<Project_Stack_t> samples;
    source.getStack(V, samples);
    target.setStack(V, samples);
}

void copyResultData(const ResultDataGroup& source, ResultDataGroup& target) {
    using Group = ResultDataGroup;
    copyItem<FilterList>(source, target, &Group::getFilters, &Group::setFilters);
    copyItem<FilterList>(source, target, &Group::getPostFilters, &Group::setPostFilters);
    copyStack(source, target, true);
    copyStack(source, target, false);
    copyItem<std::vector<Project_Polarization_t>>(source, target, &Group::getPolarization,
                                                  &Group::setPolarization);
    copyItem<std::vector<Project_Curve_t>>(source, target, &Group::getCurves, &Group::setCurves);
    copyItem<std::vector<Project_stack_sample_t>>(source, target, &Group::getStackSamples,
                                                  &Group::setStackSamples);
}

// The unit of the M errors belongs with the results: a project without
// results takes the source's, and one with results refuses results of
// another unit before anything is copied.
void mergeMErrorUnit(ProjectFile& target, const ProjectFile& source, bool copiesResults) {
    const MErrorUnit unit = source.getMErrorUnit();
    // Equal units need no action, whether or not results are copied.
    if (target.getMErrorUnit() == unit)
        return;
    // Three outcomes when the units differ: a destination without results adopts the source's
    // unit, even if only channels are copied; one with results keeps its own unit if none are
    // copied; otherwise the merge is refused.
    if (target.listResults().empty())
        target.setMErrorUnit(unit);
    else if (copiesResults)
        throw std::runtime_error("cannot merge results of another M error unit");
}

} // namespace

// One copy of another project's records into this one. Every step walks
// the source ids of its kind in ascending order and fills the map of that
// kind, which the later steps rewrite their references through.
class ProjectFile::Merge {
public:
    Merge(ProjectFile& target, const ProjectFile& source, ProgressCallback& callback)
        : m_target(target), m_source(source), m_callback(callback) {}

    // The order is fixed by the references: electrodes and starts name devices, channels name
    // starts and electrodes, time series need the destination starts, and results name channels. A
    // step moved ahead of one it depends on would look up ids that are not mapped yet. The
    // selection must likewise contain everything its records refer to.
    void run(const MergeSelection& selection) {
        copyDevices(selection.devices);
        copyElectrodes(selection.electrodes);
        copyStatuses(selection.statuses);
        copyChannels(selection.channels);
        copyTimeSeries(selection.statuses);
        copyResults(selection.results);
        copyGlobalGrid();
    }

private:
    // After a cancel no further steps are reported. The copying loops do not test for it and run
    // on to the end.
    void step() {
        if (!m_callback.IsCancelled())
            m_callback.Step();
    }

    void copyDevices(const std::set<std::uint64_t>& devices);
    void copyElectrodes(const std::set<std::uint64_t>& electrodes);
    void copyStatuses(const std::map<std::uint64_t, std::set<std::uint64_t>>& statuses);
    void copyChannels(const std::set<std::uint64_t>& channels);
    void copyTimeSeries(const std::map<std::uint64_t, std::set<std::uint64_t>>& statuses);
    // The channels of the source start still to copy to its destination
    // start, of those selected there.
    std::set<std::uint64_t> channelsToCopy(const ChannelDataTable& source,
                                           std::uint64_t targetStatus,
                                           const std::set<std::uint64_t>& selected) const;
    void copyStartSeries(std::uint64_t targetStatus, const ChannelDataTable& data,
                         const ChannelOverloadTable& overload,
                         const std::set<std::uint64_t>& channels);
    void copyResults(const std::set<std::uint64_t>& results);
    void copyResult(std::uint64_t sourceId);
    void copyGlobalGrid();

    ProjectFile& m_target;
    const ProjectFile& m_source;
    ProgressCallback& m_callback;
    IdMap m_devices;
    IdMap m_electrodes;
    IdMap m_statuses;
    // Also maps s_none to itself once copyChannels is done.
    IdMap m_channels;
    // Destination device id -> the start index of the next start copied onto it.
    std::map<std::uint64_t, std::uint64_t> m_next_start_index;
};

void ProjectFile::Merge::copyDevices(const std::set<std::uint64_t>& devices) {
    for (const std::uint64_t sourceId : devices) {
        const Project_Device_t device = m_source.m_devices->getDevice(sourceId);
        // A device counts as the same when serial, user serial and type all match; the
        // destination's row is then used and the source's is dropped.
        std::uint64_t id = m_target.m_devices->find(device.serial, device.user_serial, device.type);
        if (id == DeviceTable::s_no_device)
            id = m_target.m_devices->appendDevice(device);
        // Taken before any start is copied, so it reflects the destination's own starts: a last
        // index of 4 gives 5, and a device without starts begins at 0. The key is the destination
        // id, so two source devices matched to one row share a counter.
        const auto [hasStarts, lastIndex] = m_target.m_statuses->getLastStartIndex(id);
        m_next_start_index[id] = hasStarts ? lastIndex + 1 : 0;
        m_devices[sourceId] = id;
        step();
    }
}

void ProjectFile::Merge::copyElectrodes(const std::set<std::uint64_t>& electrodes) {
    for (const std::uint64_t sourceId : electrodes) {
        Project_Electrode_t electrode = m_source.m_electrodes->getElectrode(sourceId);
        // Translated before the search, because equivalents are looked for among the electrodes of
        // the destination device.
        electrode.deviceID = checkedAt(m_devices, electrode.deviceID);
        std::uint64_t id =
            m_target.m_electrodes->getEquivalentElectrodes({electrode}, s_electrode_tolerance, true)
                .front()
                .first;
        // With one device and raw number, an electrode 0.4 mm from a stored one takes that one's
        // id, while one 5 mm away is appended as a new row.
        if (id == s_no_electrode)
            id = m_target.m_electrodes->appendElectrode(electrode, false);
        m_electrodes[sourceId] = id;
        step();
    }
}

void ProjectFile::Merge::copyStatuses(
    const std::map<std::uint64_t, std::set<std::uint64_t>>& statuses) {
    for (const auto& [sourceId, channelIndices] : statuses) {
        Project_Status_t status = m_source.m_statuses->getStatus(sourceId);
        status.deviceID = checkedAt(m_devices, status.deviceID);
        // A start is recognised by its device, sample count and start time to the nanosecond. Ids
        // and start indices play no part, as they are local to each project.
        std::uint64_t id = m_target.m_statuses->findByNsampleStartTime(
            status.deviceID, status.n_sample,
            HighPrecisionTime(status.start_time_s, status.start_time_ns));
        if (id == StatusTable::s_not_found) {
            // Only appended starts use up an index. If the destination's last is 4 and the second
            // of three source starts is already stored, the first gets 5 and the third gets 6. The
            // lookup with at() relies on copyDevices having entered every device.
            status.startIndex = m_next_start_index.at(status.deviceID)++;
            id = m_target.m_statuses->appendStatus(status);
        }
        m_statuses[sourceId] = id;
        step();
    }
}

void ProjectFile::Merge::copyChannels(const std::set<std::uint64_t>& channels) {
    // Read once before the loop, so it describes the channels the destination had before this
    // step.
    const ChannelsByIndex stored = m_target.m_channels->getByStatus();
    for (const std::uint64_t sourceId : channels) {
        Project_Channel_t channel = m_source.m_channels->getChannel(sourceId);
        channel.statusID = checkedAt(m_statuses, channel.statusID);
        std::uint64_t id = storedChannel(stored, channel.statusID, channel.channelIndex);
        // A channel already stored at that start and index keeps its own electrodes; references
        // are translated only for a row that is to be appended. The pointers let the loop rewrite
        // the four ids inside the row itself.
        if (id == s_none) {
            for (std::uint64_t* electrode :
                 {&channel.AID, &channel.BID, &channel.MID, &channel.NID})
                *electrode = checkedAt(m_electrodes, *electrode);
            id = m_target.m_channels->appendChannel(channel);
        }
        m_channels[sourceId] = id;
        step();
    }
    // Lets copyResult translate the current channel of a result that has none with the same lookup
    // as any other.
    m_channels[s_none] = s_none;
}

void ProjectFile::Merge::copyTimeSeries(
    const std::map<std::uint64_t, std::set<std::uint64_t>>& statuses) {
    // Walks the starts that have a time series, so a selected start without one is passed over;
    // its row and channels have been copied all the same.
    for (const std::uint64_t sourceId : m_source.m_timeseries_ids) {
        const auto selected = statuses.find(sourceId);
        if (selected == statuses.end())
            continue;
        const std::uint64_t targetId = checkedAt(m_statuses, sourceId);
        const auto data = m_source.getDataTable(sourceId);
        const std::set<std::uint64_t> channels = channelsToCopy(*data, targetId, selected->second);
        // Reached when the destination already holds every selected column, in which case its
        // datasets are not rewritten.
        if (channels.empty())
            continue;
        copyStartSeries(targetId, *data, *m_source.getOverloadTable(sourceId), channels);
        step();
    }
}

// Works on channel indices, not ids. With 0, 1 and 5 selected, 0 to 2 present in the source and 1
// stored in the destination, it warns about 5, leaves out 1 and returns {0}.
std::set<std::uint64_t>
ProjectFile::Merge::channelsToCopy(const ChannelDataTable& source, std::uint64_t targetStatus,
                                   const std::set<std::uint64_t>& selected) const {
    const std::set<std::uint64_t> present = source.getNchannel();
    // The destination's table may be opened only if the start has a time series; a start appended
    // just now has none and counts as empty.
    const std::set<std::uint64_t> stored = m_target.m_timeseries_ids.contains(targetStatus)
                                               ? m_target.getDataTable(targetStatus)->getNchannel()
                                               : std::set<std::uint64_t>();
    std::set<std::uint64_t> channels;
    for (const std::uint64_t channel : selected) {
        if (!present.contains(channel))
            Journal::warning() << "cannot copy non existant signalcore" << std::endl;
        else if (!stored.contains(channel))
            channels.insert(channel);
    }
    return channels;
}

// A start that the destination lacks takes the source's datasets whole when
// all their columns are copied; otherwise the datasets are written anew, the
// destination's own columns, PPS flags and "OriginalFile" first.
void ProjectFile::Merge::copyStartSeries(std::uint64_t targetStatus, const ChannelDataTable& data,
                                         const ChannelOverloadTable& overload,
                                         const std::set<std::uint64_t>& channels) {
    const bool merging = m_target.m_timeseries_ids.contains(targetStatus);
    // Even a full set of source columns is not copied whole into a start that has data, as the
    // destination's own columns must survive.
    const bool whole = !merging && channels == data.getNchannel();
    m_target.writeStartSeries(targetStatus, [&](h5::Group& start, const std::string& dataName,
                                                const std::string& overloadName) {
        if (whole) {
            copyChannelDataTable(data, start, dataName);
            copyChannelOverloadTable(overload, start, overloadName);
            return;
        }
        std::vector<SeriesColumns> parts;
        // Declared outside the branch so that the opened tables live until copySeriesColumns has
        // read them.
        std::optional<ChannelDataTable> storedData;
        std::optional<ChannelOverloadTable> storedOverload;
        if (merging) {
            // The stored columns are read under their usual names, while the new datasets go to
            // the names passed in.
            storedData = openChannelDataTable(start, "data");
            storedOverload = openChannelOverloadTable(start, "overload");
            parts.push_back({*storedData, *storedOverload, storedData->getNchannel()});
        }
        // The two parts share no column, because channelsToCopy removed the stored indices: a
        // destination with 0 and 1 that receives 2 ends up with 0, 1 and 2.
        parts.push_back({data, overload, channels});
        // The sample counts are the source's. They suit a matched start too, since copyStatuses
        // matches only starts of equal n_sample.
        copySeriesColumns(start, dataName, overloadName, parts, data.getNsample(),
                          overload.getNsample());
    });
}

void ProjectFile::Merge::copyResults(const std::set<std::uint64_t>& results) {
    for (const std::uint64_t sourceId : results) {
        copyResult(sourceId);
        step();
    }
}

// A result is stored whole or not at all: the row goes again when its data
// group cannot be written.
void ProjectFile::Merge::copyResult(std::uint64_t sourceId) {
    Project_Result_t result = m_source.m_results->getResult(sourceId);
    result.VchanID = checkedAt(m_channels, result.VchanID);
    result.IchanID = checkedAt(m_channels, result.IchanID);
    // Opened before the row is appended, so a source group that cannot be opened leaves no new row
    // behind.
    const ResultDataGroup source = openResultDataGroup(*m_source.m_vector_data, sourceId);
    const std::uint64_t id = m_target.m_results->appendResult(result);
    try {
        // Stored under the new result id, which is why the row has to be appended first.
        ResultDataGroup target =
            createResultDataGroup(*m_target.m_vector_data, id, setupOf(source));
        copyResultData(source, target);
    } catch (...) {
        // Takes back the row appended above; the bare throw then passes the original exception on,
        // which ends the merge.
        m_target.removeUnfinishedResult(id);
        throw;
    }
}

void ProjectFile::Merge::copyGlobalGrid() {
    // The destination's own grid takes precedence. When the source's is adopted, only origin and
    // orientation are taken over: the electrode rows keep the locations they were copied with, and
    // nothing is relocated or merged here.
    if (m_target.m_has_global || !m_source.m_has_global)
        return;
    const GeographicPoint& origin = m_source.m_global_origin;
    m_target.updateGlobal(
        GeographicPoint(origin.latitude(), origin.longitude(), origin.altitude(), 0.0),
        m_source.m_global_orientation);
}

void ProjectFile::copy(const ProjectFile& source, ProgressCallback& callback) {
    copy(source, source.listChannels(true), source.listResults(), callback);
}

void ProjectFile::copy(const ProjectFile& source, const std::set<std::uint64_t>& channelIds,
                       const std::set<std::uint64_t>& resultIds, ProgressCallback& callback) {
    // Both projects are checked before anything is written.
    checkIntegrity();
    source.checkIntegrity();
    const MergeSelection selection =
        selectForMerge(channelIds, resultIds,
                       {source.m_results->getIdToChansId(), source.listChannelElectrodes(),
                        source.listChannelStatusNum(), source.statusToDevice(),
                        source.m_electrodes->getIdToDeviceId()});
    // The total need not be reached, because time series step once per written start. For 3
    // requested channels on 1 start with 1 device, 4 electrodes and no results, the total is 3 + 1
    // + 3 + 4 + 1 = 12, but at most 10 steps are made.
    const std::size_t total = resultIds.size() + channelIds.size() + selection.devices.size() +
                              selection.channels.size() + selection.electrodes.size() +
                              selection.statuses.size();
    // Has to precede the Merge: a refusal for differing units then happens while no record has
    // been copied.
    mergeMErrorUnit(*this, source, !resultIds.empty());
    callback.SetRange(0, static_cast<int>(total), 1);
    callback.SetPos(0);
    Merge(*this, source, callback).run(selection);
    commitChange();
}
