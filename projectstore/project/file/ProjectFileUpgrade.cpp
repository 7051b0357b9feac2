#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/storage/ProjectFileLayout.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/ResultDataRecords.h"
#include "projectstore/storage/RowRuns.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "signalcore/model/CheckedAccess.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t s_all_ones = std::numeric_limits<std::uint64_t>::max();

// The electrode disposition that the results held before the statuses did.
struct OldResultDisposition {
    std::uint64_t VchanID{};
    std::uint8_t elecDispo{};
};

const h5::CompoundType s_old_result_disposition_type(
    {{"VchanID", h5::DataType::uint64(), offsetof(OldResultDisposition, VchanID)},
     {"elecDispo", h5::DataType::uint8(), offsetof(OldResultDisposition, elecDispo)}},
    sizeof(OldResultDisposition));

// One stack stamp of the layout before the phases: the first sample of a
// full stack (both polarities) and whether the stack is used.
struct OldStackStamp {
    std::uint64_t start{};
    std::uint8_t used{};
};

const h5::CompoundType
    s_old_stack_stamp_type({{"start", h5::DataType::uint64(), offsetof(OldStackStamp, start)},
                            {"used", h5::DataType::uint8(), offsetof(OldStackStamp, used)}},
                           sizeof(OldStackStamp));

std::uint64_t tableVersionOf(const h5::DataSet& table) {
    return table.attribute("version").read<std::uint64_t>();
}

void setFileVersion(h5::Group& global, std::uint64_t version) {
    global.attribute("fileVersion").write<std::uint64_t>(version);
}

// Gives the object the name `to` instead of `from`, both in `location`.
void renameLink(h5::Location& location, const h5::Object& object, const std::string& from,
                const std::string& to) {
    location.link(object, to);
    location.unlink(from);
}

// One byte of some status rows: rows ascend, values[k] belongs to rows[k].
struct StatusCells {
    std::vector<std::uint64_t> rows;
    std::vector<std::uint8_t> values;
};

// The cells of the statuses that `values` (status id -> value) names; the
// row of a status is its rank among the known ids. A status that the table
// does not hold has no row, and its value is dropped.
StatusCells cellsOfStatuses(const std::set<std::uint64_t>& knownIds,
                            const std::map<std::uint64_t, std::uint8_t>& values) {
    StatusCells cells;
    std::uint64_t row = 0;
    for (const std::uint64_t id : knownIds) {
        if (const auto found = values.find(id); found != values.end()) {
            cells.rows.push_back(row);
            cells.values.push_back(found->second);
        }
        ++row;
    }
    return cells;
}

// Writes the cells into the one-byte member of the status rows, each run of
// adjacent rows with one write; the other members keep their values.
void writeStatusMember(const StatusTable& statuses, const std::string& member,
                       const h5::DataType& type, const StatusCells& cells) {
    const h5::CompoundType column({{member, type, 0}}, type.size());
    h5::DataSet status = statuses.dataSet();
    const std::span<const std::uint8_t> values(cells.values);
    std::size_t next = 0;
    for (const auto& [first, count] : runsOfRows(cells.rows)) {
        status.write<std::uint8_t>(first, values.subspan(next, count), column);
        next += count;
    }
}

// Per status: the disposition of the first old result (in row order) on
// one of its V channels.
std::map<std::uint64_t, std::uint8_t>
firstDispositionByStatus(const std::vector<OldResultDisposition>& oldResults,
                         const ChannelTable& channels) {
    const auto statusOfChannel = channels.getIdToStatusId();
    std::map<std::uint64_t, std::uint8_t> dispositions;
    for (const OldResultDisposition& result : oldResults) {
        if (result.VchanID != s_all_ones)
            dispositions.emplace(checkedAt(statusOfChannel, result.VchanID).first,
                                 result.elecDispo);
    }
    return dispositions;
}

// Per status: 1 when it has a current channel, else 0.
std::map<std::uint64_t, std::uint8_t> transmitterUsedByStatus(const StatusTable& statuses,
                                                              const ChannelTable& channels) {
    const auto kindsByStatus = channels.getByStatusType();
    std::map<std::uint64_t, std::uint8_t> used;
    for (const std::uint64_t id : statuses.getKnownIds()) {
        const auto kinds = kindsByStatus.find(id);
        used[id] = kinds != kindsByStatus.end() &&
                   std::any_of(kinds->second.begin(), kinds->second.end(),
                               [](const auto& kind) { return kind.second == Channel_Data_t::I; });
    }
    return used;
}

// Per sample: |sample| >= maxRx.
std::vector<bool> overloadFlags(const std::vector<double>& samples, double maxRx) {
    std::vector<bool> flags(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        flags[i] = std::abs(samples[i]) >= maxRx;
    return flags;
}

// Turns the dataset /timeseries/<id> into the group /timeseries/<id> that
// holds it as "data", with the overload flags that its samples give.
// `channelIds` is the channel id by status id and channel index.
void convertTimeSeries(
    h5::Group& timeseries, std::uint64_t statusId, const ChannelTable& channels,
    const std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>>& channelIds) {
    const std::string name = std::to_string(statusId);
    renameLink(timeseries, openChannelDataTable(timeseries, name).dataSet(), name, "temp");
    h5::Group start = timeseries.createGroup(name);
    start.link(timeseries.dataSet("temp"), "data");
    timeseries.unlink("temp");
    const ChannelDataTable data = openChannelDataTable(start, "data");
    const std::set<std::uint64_t> indices = data.getNchannel();
    ChannelOverloadTable overload = createChannelOverloadTable(
        start, "overload", {indices.begin(), indices.end()}, data.getNsample());
    std::vector<double> samples;
    for (const std::uint64_t index : indices) {
        data.getChannel(index, samples);
        const std::uint64_t channelId = checkedAt(checkedAt(channelIds, statusId), index);
        const double maxRx = channels.getChannel(channelId).maxRx;
        overload.setChannel(index, overloadFlags(samples, maxRx));
    }
}

// --- Stack stamps ---------------------------------------------------------
//
// The stamp of a full stack becomes two stamps, one per half stack. The
// second half starts halfway to the next stamp, or, after the last one,
// half a step on: the step before it, or half the stack length for a single
// stamp. The stamps are unsigned 64-bit sample numbers: the sums are
// computed so that they never wrap around, and a start that would lie below
// 0 or above the largest u64 is clamped to it.

// (a + b) / 2 rounded down.
std::uint64_t midpoint(std::uint64_t a, std::uint64_t b) {
    return a / 2 + b / 2 + (a & b & 1);
}

// (3 last - before) / 2 rounded down: last + (last - before) / 2 for a step
// forwards, last - (before - last) / 2 rounded up for a step backwards.
std::uint64_t halfStepOn(std::uint64_t last, std::uint64_t before) {
    if (last >= before) {
        const std::uint64_t half = (last - before) / 2;
        return half > s_all_ones - last ? s_all_ones : last + half;
    }
    const std::uint64_t step = before - last;
    const std::uint64_t half = step - step / 2;
    return half > last ? 0 : last - half;
}

std::uint64_t clampedSum(std::uint64_t a, std::uint64_t b) {
    return b > s_all_ones - a ? s_all_ones : a + b;
}

// The old stamps of one channel and the sample count of its stack.
struct StampSeries {
    std::vector<OldStackStamp> stamps;
    std::uint64_t stackLength = 0;
};

// The start of the two halves of entry j of n entries (the V stamp count).
std::pair<std::uint64_t, std::uint64_t> halfStackStarts(const StampSeries& series, std::size_t j,
                                                        std::size_t n) {
    const std::uint64_t start = series.stamps[j].start;
    if (j + 1 < n)
        return {start, midpoint(start, series.stamps[j + 1].start)};
    if (n >= 2)
        return {start, halfStepOn(start, series.stamps[j - 1].start)};
    return {start, clampedSum(start, series.stackLength / 2)};
}

// The stamps of the half stacks: two rows per V stamp; the I starts of an
// entry are 0 when the I stamps it needs are missing.
std::vector<Project_stack_sample_t> halfStackStamps(const StampSeries& v, const StampSeries& i) {
    const std::size_t n = v.stamps.size();
    std::vector<Project_stack_sample_t> rows(2 * n);
    for (std::size_t j = 0; j < n; ++j) {
        const auto [vFirst, vSecond] = halfStackStarts(v, j, n);
        const std::size_t iNeeded = j + 1 < n ? j + 2 : j + 1;
        const auto [iFirst, iSecond] = i.stamps.size() >= iNeeded
                                           ? halfStackStarts(i, j, n)
                                           : std::pair<std::uint64_t, std::uint64_t>{0, 0};
        const bool used = v.stamps[j].used != 0;
        rows[2 * j] = {vFirst, iFirst, used ? StackPhase::Positive : StackPhase::None};
        rows[2 * j + 1] = {vSecond, iSecond, used ? StackPhase::Negative : StackPhase::None};
    }
    return rows;
}

// The entries of the old stamp dataset, which then goes; none when the
// group has no such dataset.
std::vector<OldStackStamp> takeOldStamps(h5::Group& group, const std::string& name) {
    if (!group.exists(name))
        return {};
    const h5::DataSet stamps = group.dataSet(name);
    std::vector<OldStackStamp> entries =
        stamps.read<OldStackStamp>(0, stamps.rows(), s_old_stack_stamp_type);
    group.unlink(name);
    return entries;
}

// The sample count of a stack: the rows of its dataset, else the count
// attribute that stands for it until the dataset exists, else 0.
std::uint64_t stackLength(const h5::Group& group, const std::string& stack,
                          const std::string& countAttribute) {
    if (group.exists(stack))
        return group.dataSet(stack).rows();
    if (group.hasAttribute(countAttribute))
        return group.attribute(countAttribute).read<std::uint64_t>();
    return 0;
}

// The old stamps of a result's data group as "stackStamples", or its full
// stack count as the counts per phase (the odd stack to the positive one).
void convertStackStamps(h5::Group& group) {
    StampSeries v{takeOldStamps(group, "VstackStamples")};
    StampSeries i{takeOldStamps(group, "IstackStamples")};
    if (!v.stamps.empty()) {
        if (v.stamps.size() == 1) {
            v.stackLength = stackLength(group, ResultDataGroup::s_v_stack_name,
                                        ResultDataGroup::s_stack_samples_v_attribute);
            i.stackLength = stackLength(group, ResultDataGroup::s_i_stack_name,
                                        ResultDataGroup::s_stack_samples_i_attribute);
        }
        const std::vector<Project_stack_sample_t> rows = halfStackStamps(v, i);
        createStackSampleTable(group, ResultDataGroup::s_stack_samples_name, rows.size())
            .setStacks(rows);
    } else {
        const auto stacks = group.attribute("NVStack").read<std::uint64_t>();
        group.createAttribute<std::uint64_t>(ResultDataGroup::s_positive_stacks_attribute,
                                             stacks - stacks / 2);
        group.createAttribute<std::uint64_t>(ResultDataGroup::s_negative_stacks_attribute,
                                             stacks / 2);
    }
    for (const char* count : {"NVStack", "NIStack"}) {
        if (group.hasAttribute(count))
            group.deleteAttribute(count);
    }
}

// Files from before the unit of the chargeability errors was stored get
// the default unit, so that every file of the current layout has one.
void addMissingMErrorUnit(h5::Group& global) {
    if (!global.hasAttribute("MErrorUnit"))
        global.createAttribute<std::uint8_t>("MErrorUnit", 0);
}

} // namespace

// Moves the electrode disposition from the results onto their statuses,
// rebuilding both tables with the current records.
void ProjectFile::convertOldToVersion0() {
    h5::Group resultsGroup = m_file.group("results");
    const h5::DataSet statusData = m_file.dataSet("status");
    const h5::DataSet resultData = resultsGroup.dataSet("results");
    if (tableVersionOf(statusData) != 0 || tableVersionOf(resultData) != 0)
        throw std::runtime_error("cannot convert file from old version to version 0");
    renameLink(m_file, statusData, "status", "old_status");
    renameLink(resultsGroup, resultData, "results", "old_results");

    const StatusTable statuses =
        copyStatusTable(openStatusTable(m_file, "old_status"), m_file, "status");
    const ResultTable oldResults = openResultTable(resultsGroup, "old_results");
    copyResultTable(oldResults, resultsGroup, "results");
    m_file.unlink("old_status");

    const std::vector<OldResultDisposition> dispositions =
        oldResults.dataSet().read<OldResultDisposition>(0, oldResults.dataSet().rows(),
                                                        s_old_result_disposition_type);
    resultsGroup.unlink("old_results");
    const auto kept = firstDispositionByStatus(dispositions, openChannelTable(m_file, "channels"));
    writeStatusMember(statuses, "elecDispo", h5::DataType::uint8(),
                      cellsOfStatuses(statuses.getKnownIds(), kept));
    m_global.createAttribute<std::uint64_t>("fileVersion", 0);
}

// Commits the record types of the result data groups.
void ProjectFile::convertV0toV1() {
    commitResultDataTypes(m_global);
    setFileVersion(m_global, 1);
}

// Turns every start's samples into a group with "data" and "overload".
void ProjectFile::convertV1toV2() {
    const auto channelIds = m_channels->getByStatus();
    for (const std::uint64_t statusId : m_timeseries_ids)
        convertTimeSeries(m_timeseries, statusId, *m_channels, channelIds);
    setFileVersion(m_global, 2);
}

// Rebuilds a status table of version 1 with the current record, and derives
// TXused from the channels.
void ProjectFile::convertV2toV3() {
    const std::uint64_t version = m_statuses->getVersion();
    if (version == 0)
        throw std::runtime_error("cannot convert file from version 2 to version 3");
    if (version == 1) {
        renameLink(m_file, m_statuses->dataSet(), "status", "old_status");
        m_statuses = std::make_shared<StatusTable>(copyStatusTable(*m_statuses, m_file, "status"));
        m_file.unlink("old_status");
    }
    writeStatusMember(*m_statuses, "TXused", h5::DataType::boolean(),
                      cellsOfStatuses(m_statuses->getKnownIds(),
                                      transmitterUsedByStatus(*m_statuses, *m_channels)));
    setFileVersion(m_global, 3);
}

// Replaces the stack stamps of every result's data group by the stamps of
// the half stacks, and the full stack counts by the counts per phase.
void ProjectFile::convertV3toV4() {
    m_global.unlink("stackSampleType");
    createStackSampleType().commit(m_global, "stackSampleType");
    h5::Group vectorData = m_file.group("results/vectorData");
    for (const std::string& name : vectorData.memberNames()) {
        h5::Group group = vectorData.group(name);
        convertStackStamps(group);
    }
    addMissingMErrorUnit(m_global);
    setFileVersion(m_global, 4);
}
