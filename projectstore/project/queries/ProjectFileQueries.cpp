/*
 * Answers lookups and listings of a project by asking its device, status, channel, electrode and
 * result tables and joining their answers in memory. The listings by type, start and device share
 * channelsOfStarts, which takes the channels either from the channel table or, through
 * channelsWithSamples, from the columns of the stored time series. Joins made with checkedAt throw
 * std::out_of_range where a link between tables is broken, while a plain miss can also answer 0 or
 * an empty container. listResultByQuadrupole and getRemote work on bare result objects instead of
 * rows, so they see changes made to an object that someone holds.
 */
#include "electrodegeometry/Quadrupole.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectBareResults.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "signalcore/model/CheckedAccess.h"
#include "signalcore/model/Device.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace {

// What getChannelId answers for a channel that is not there: ids start at 1.
constexpr std::uint64_t s_no_channel_id = 0;

// The first receiver firmware of a samrel quosh that finds the fronts of
// its signal itself.
constexpr std::int32_t s_rx_version_finding_fronts = 10300;

// electrodeIdsOf walks the roles in this order and stops at the first bad one, so with both M and
// N unset the message names M.
constexpr std::array<ElectrodeName, 4> s_roles{ElectrodeName::A, ElectrodeName::B, ElectrodeName::M,
                                               ElectrodeName::N};

// Drops the keys and sorts the values: index to id {1: 4, 3: 5} becomes {4, 5}. An empty map gives
// an empty set.
template <class Map> std::set<std::uint64_t> valuesOf(const Map& map) {
    std::set<std::uint64_t> values;
    for (const auto& [key, value] : map)
        values.insert(value);
    return values;
}

// The entry of `key`, moved out of `map`, or an empty one.
template <class Map>
typename Map::mapped_type entryOrEmpty(Map map, const typename Map::key_type& key) {
    // The map is taken by value, so its entry can be moved out without touching anything the
    // caller still uses.
    const auto found = map.find(key);
    if (found == map.end())
        return {};
    // The explicit move is needed because found->second is an lvalue; without it the whole nested
    // container would be copied.
    return std::move(found->second);
}

using ChannelRoles = std::multimap<std::uint64_t, ElectrodeName>;

// The entry of a stored electrode; the strict lookup's std::out_of_range for
// an id that is not a key.
ChannelRoles& rolesOf(std::map<std::uint64_t, ChannelRoles>& byElectrode, std::uint64_t electrode) {
    // Called only for its exception. It has to come before operator[], which would otherwise add
    // an empty entry for an unknown id and hide the broken link.
    checkedAt(std::as_const(byElectrode), electrode);
    return byElectrode[electrode];
}

// The electrode in the quadrupole's slot, which must be set.
const Electrode& electrodeAt(const Quadrupole& quadrupole, ElectrodeName role) {
    // Callers get a reference to the electrode, not a share in it, so the reference is good only
    // while something, normally the quadrupole, keeps that electrode alive.
    const Quadrupole::ConstElectrodePtr electrode = quadrupole.get(role);
    if (!electrode)
        throw std::invalid_argument("result electrode " + toStringElectrode(role) + " is not set");
    return *electrode;
}

// The ids of the quadrupole's electrodes, which must be rows of `table`.
ProjectFile::ElectrodeIds electrodeIdsOf(const Quadrupole& quadrupole,
                                         const std::weak_ptr<ElectrodeTable>& table) {
    // Slots are filled by electrodeIndex, so arrays from here compare and sort slot by slot when
    // they serve as map keys.
    ProjectFile::ElectrodeIds ids{};
    for (const ElectrodeName role : s_roles) {
        const auto electrode =
            dynamic_cast<const ProjectElectrode*>(&electrodeAt(quadrupole, role));
        // The pointer form of dynamic_cast gives null for an electrode that is no
        // ProjectElectrode, so that case ends in the same exception as one stored in another
        // table. An id says nothing without its table: two projects can both have an electrode 3.
        if (!electrode || !electrode->isStoredIn(table))
            throw std::invalid_argument("result electrode not of this project");
        ids[electrodeIndex(role)] = electrode->getID();
    }
    return ids;
}

// Compares exactly, with no tolerance: x going from 10 to 10.001 counts as another position.
bool sameRawPosition(const Electrode& one, const Electrode& other) {
    return one.getRawPositionX() == other.getRawPositionX() &&
           one.getRawPositionY() == other.getRawPositionY() &&
           one.getRawPositionZ() == other.getRawPositionZ();
}

// Clears the flag of every role whose electrode lies at another raw position
// (depth aside) than the reference's.
void clearMoved(std::array<bool, 4>& unmoved, const Quadrupole& quadrupole,
                const Quadrupole& reference) {
    // Flags are only cleared here, never set, so calls for several quadrupoles add up: an
    // electrode that moves away and comes back stays marked as moved.
    for (const ElectrodeName role : s_roles)
        if (!sameRawPosition(electrodeAt(quadrupole, role), electrodeAt(reference, role)))
            unmoved[electrodeIndex(role)] = false;
}

} // namespace

// startIndex counts within the device and is not the status id. An index that the device lacks
// throws std::out_of_range.
std::uint64_t ProjectFile::getStatusId(std::uint64_t deviceId, std::uint64_t startIndex) const {
    return checkedAt(m_statuses->getByDevice(deviceId), startIndex);
}

// Unlike getStatusId, a missing channel is an ordinary answer here: the caller gets 0 and has to
// test for it before using the id.
std::uint64_t ProjectFile::getChannelId(std::uint64_t statusId, std::uint64_t channelIndex) const {
    const std::map<std::uint64_t, std::uint64_t> channels = m_channels->getByStatus(statusId);
    const auto found = channels.find(channelIndex);
    return found == channels.end() ? s_no_channel_id : found->second;
}

// The two steps miss in different ways: a start that the device lacks throws, while an index that
// the start lacks gives 0.
std::uint64_t ProjectFile::getChannelId(std::uint64_t deviceId, std::uint64_t startIndex,
                                        std::uint64_t channelIndex) const {
    return getChannelId(getStatusId(deviceId, startIndex), channelIndex);
}

// serialFromName yields the user serial first, but findBySerial takes the serial first, so the two
// swap places here. "00012-00345" means user serial 12 and serial 345. The answer is a set because
// devices of different types can share both numbers.
std::set<std::uint64_t> ProjectFile::getDeviceId(const std::string& deviceName) const {
    const auto [userSerial, serial] = Device::serialFromName(deviceName);
    return m_devices->findBySerial(serial, userSerial);
}

std::uint64_t ProjectFile::getDeviceId(std::uint64_t statusId) const {
    return m_statuses->getDevice(statusId);
}

std::uint64_t ProjectFile::getStartIndex(std::uint64_t statusId) const {
    return m_statuses->getStartIndex(statusId);
}

std::uint16_t ProjectFile::getDeviceUserSerial(std::uint64_t deviceId) const {
    return m_devices->getDeviceUserSerial(deviceId);
}

std::set<std::uint64_t> ProjectFile::listDevices() const {
    return m_devices->getKnownIds();
}

std::set<std::uint64_t> ProjectFile::listElectrodes() const {
    return m_electrodes->getKnownIds();
}

std::set<std::uint64_t> ProjectFile::listStatus() const {
    return m_statuses->getKnownIds();
}

std::set<std::uint64_t> ProjectFile::listResults() const {
    return m_results->getKnownIds();
}

std::set<std::uint64_t> ProjectFile::listChannels(bool withSamples) const {
    if (!withSamples)
        return m_channels->getKnownIds();
    std::set<std::uint64_t> channels;
    // Not const, because merge moves the nodes out of each start's set; the map is a temporary
    // that nobody else sees.
    for (auto& [statusId, ofStart] : channelsWithSamples())
        channels.merge(ofStart);
    return channels;
}

std::set<std::uint64_t> ProjectFile::listChannelsByStatus(std::uint64_t statusId) const {
    return valuesOf(m_channels->getByStatus(statusId));
}

std::set<std::uint64_t> ProjectFile::listStatusByDevice(std::uint64_t deviceId) const {
    return valuesOf(m_statuses->getByDevice(deviceId));
}

std::map<DeviceType_t, std::map<DeviceTable::SerialPair, std::uint64_t>>
ProjectFile::listDeviceByTypeBySerial() const {
    return m_devices->listByTypeBySerial();
}

std::map<std::uint64_t, std::multimap<std::uint64_t, std::uint64_t>>
ProjectFile::listElectrodesByNumByDevice() const {
    return m_electrodes->getIdByDeviceByNum();
}

std::map<std::uint64_t, ProjectFile::ElectrodeIds> ProjectFile::listChannelElectrodes() const {
    return m_channels->getUsedElectrodes();
}

std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>
ProjectFile::listChannelStatusNum() const {
    return m_channels->getIdToStatusId();
}

std::map<std::uint64_t, Channel_Data_t> ProjectFile::channelTypes() const {
    return m_channels->getTypes();
}

// Gives each stored electrode its channels with the role it has in them. A multimap is needed
// because one channel can use an electrode twice: channel 7 on A 7, B 8, M 7, N 8 gives electrode
// 7 the entries {7: A, 7: M}.
std::map<std::uint64_t, ChannelRoles> ProjectFile::listChansByElectrode() const {
    std::map<std::uint64_t, ChannelRoles> byElectrode;
    // Entries are made up front so that an electrode without channels still appears, with an empty
    // one, and so that rolesOf can tell an unknown id from an unused electrode. The ids come
    // sorted from a set, which makes the end the right hint.
    for (const std::uint64_t electrode : m_electrodes->getKnownIds())
        byElectrode.emplace_hint(byElectrode.end(), electrode, ChannelRoles());
    for (const auto& [channel, electrodes] : m_channels->getUsedElectrodes())
        for (const ElectrodeName role : s_roles)
            rolesOf(byElectrode, electrodes[electrodeIndex(role)]).emplace(channel, role);
    return byElectrode;
}

ProjectFile::ChannelsByStatus ProjectFile::listSignalCoreChannelByStatus() const {
    return channelsWithSamples();
}

// Entries come into being only when a channel is inserted, so a type without channels, or a start
// without channels of a type, is absent instead of empty.
std::map<Channel_Data_t, ProjectFile::ChannelsByStatus>
ProjectFile::listChansByStatus(bool withSamples) const {
    const std::map<std::uint64_t, Channel_Data_t> types = m_channels->getTypes();
    std::map<Channel_Data_t, ChannelsByStatus> byType;
    for (const auto& [statusId, channels] : channelsOfStarts(withSamples))
        for (const std::uint64_t channel : channels)
            byType[checkedAt(types, channel)][statusId].insert(channel);
    return byType;
}

// Builds the listing of both types and keeps one; a type that has no channel gives an empty map.
ProjectFile::ChannelsByStatus ProjectFile::listChansByStatus(Channel_Data_t type,
                                                             bool withSamples) const {
    return entryOrEmpty(listChansByStatus(withSamples), type);
}

std::map<Channel_Data_t, std::map<std::uint64_t, ProjectFile::ChannelsByStatus>>
ProjectFile::listChansByStatusByDevice(bool withSamples) const {
    const std::map<std::uint64_t, Channel_Data_t> types = m_channels->getTypes();
    // Read once before the loops. A channel whose status has no row here makes checkedAt throw, so
    // no channel is left out silently.
    const std::map<std::uint64_t, std::uint64_t> devices = m_statuses->getDeviceByStatus();
    std::map<Channel_Data_t, std::map<std::uint64_t, ChannelsByStatus>> byType;
    for (const auto& [statusId, channels] : channelsOfStarts(withSamples))
        for (const std::uint64_t channel : channels)
            byType[checkedAt(types, channel)][checkedAt(devices, statusId)][statusId].insert(
                channel);
    return byType;
}

std::map<std::uint64_t, ProjectFile::ChannelsByStatus>
ProjectFile::listChansByStatusByDevice(Channel_Data_t type, bool withSamples) const {
    return entryOrEmpty(listChansByStatusByDevice(withSamples), type);
}

std::set<std::uint64_t> ProjectFile::listResultByChan(std::uint64_t channelId) const {
    return m_results->getByChan(channelId);
}

// Takes the V channel first. The arguments are not interchangeable: the pair the other way round
// finds nothing.
std::set<std::uint64_t> ProjectFile::listResultByIVChan(std::uint64_t vChannelId,
                                                        std::uint64_t iChannelId) const {
    return m_results->getByIVChan(vChannelId, iChannelId);
}

std::map<std::uint64_t, std::map<std::uint64_t, std::set<std::uint64_t>>>
ProjectFile::getChansIdToResultId() const {
    return m_results->getChansIdToId();
}

std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>
ProjectFile::getResultIdToChansId() const {
    return m_results->getIdToChansId();
}

// Every stored row is read in one read; a result that someone holds is
// grouped by its object, which may have changed since it was read. The
// objects built here go as soon as they are grouped.
std::vector<std::pair<ProjectFile::ElectrodeIds, std::vector<std::uint64_t>>>
ProjectFile::listResultByQuadrupole() {
    // The key is the id array, so the groups come out ordered by the first slot, then by the next:
    // [7, 5, 8, 9] before [7, 8, 9, 5].
    std::map<ElectrodeIds, std::vector<std::uint64_t>> byQuadrupole;
    for (const Project_Result_t& row : m_results->getResults(m_results->getKnownIds())) {
        std::shared_ptr<ResultDataGroup> group;
        const std::shared_ptr<ProjectBareInjectionResult> result = bareResultOfRow(row, group);
        // An electrode that is unset or of another project makes this throw std::invalid_argument,
        // which ends the whole listing, not just this row.
        byQuadrupole[electrodeIdsOf(result->getQuadrupole(), m_electrodes)].push_back(row.ID);
    }
    // Has to follow the loop: by now the last `result` is gone too, so the objects built above are
    // no longer held from here.
    cleanupMemBareResults();
    return {byQuadrupole.begin(), byQuadrupole.end()};
}

std::set<std::uint64_t> ProjectFile::listResultsWithoutData() const {
    const std::set<std::uint64_t> withSamples = listChannels(true);
    std::set<std::uint64_t> without;
    for (const auto& [result, vAndI] : m_results->getIdToChansId()) {
        const auto& [vChannel, iChannel] = vAndI;
        const bool iHasData =
            iChannel == ResultTable::s_no_i_channel || withSamples.contains(iChannel);
        if (!withSamples.contains(vChannel) || !iHasData)
            without.insert(result);
    }
    return without;
}

std::string ProjectFile::getName() const {
    return m_file.name();
}

bool ProjectFile::hasGlobal() const {
    return m_has_global;
}

const GeographicPoint& ProjectFile::getGlobalOrigin() const {
    return m_global_origin;
}

double ProjectFile::getGlobalOrientation() const {
    return m_global_orientation;
}

// Read from the file on each call instead of being kept in a member, so a change of the attribute
// shows at once. A missing attribute surfaces as the file layer's exception.
MErrorUnit ProjectFile::getMErrorUnit() const {
    return static_cast<MErrorUnit>(m_global.attribute("MErrorUnit").read<std::uint8_t>());
}

// The status table is read only for a project of samrel quosh devices alone.
bool ProjectFile::canSkipFrontDetection() const {
    // Comparing whole sets also settles the project without devices: its empty set differs, so the
    // answer is false.
    if (m_devices->listTypes() != std::set<DeviceType_t>{DeviceType_t::SamrelQuosh})
        return false;
    // all_of is true for an empty range, so a project with quosh devices but no starts can skip
    // the detection. Otherwise one start with an older firmware or an unused transmitter is enough
    // for false.
    return std::ranges::all_of(m_statuses->getRxVersionTxUsed(), [](const auto& status) {
        const auto& [rxVersion, txUsed] = status.second;
        return txUsed && rxVersion >= s_rx_version_finding_fronts;
    });
}

// Tells for each role whether its electrode has the same raw position in all results. With fewer
// than two results there is nothing to compare and all four answers are false.
void ProjectFile::getRemote(bool& a, bool& b, bool& m, bool& n) {
    std::array<bool, 4> unmoved{};
    const std::set<std::uint64_t> ids = m_results->getKnownIds();
    if (ids.size() >= 2) {
        unmoved.fill(true);
        // Kept as a copy, because the result object it comes from need not outlive this statement.
        const Quadrupole reference = getProjectBareResult(*ids.begin())->getQuadrupole();
        // Stops once all four flags are false, since clearMoved can't set one again. The first
        // round compares the reference with itself and changes nothing.
        for (auto id = ids.begin();
             id != ids.end() && std::ranges::find(unmoved, true) != unmoved.end(); ++id)
            clearMoved(unmoved, getProjectBareResult(*id)->getQuadrupole(), reference);
    }
    // Written only at the end, so the caller's variables keep their values if a lookup above
    // throws.
    a = unmoved[electrodeIndex(ElectrodeName::A)];
    b = unmoved[electrodeIndex(ElectrodeName::B)];
    m = unmoved[electrodeIndex(ElectrodeName::M)];
    n = unmoved[electrodeIndex(ElectrodeName::N)];
}

void ProjectFile::cleanupElectrodes() {
    deleteOrphanedElectrodes();
    commitChange();
}

// The size is a threshold, not a target: once the cache holds that many entries, the objects
// nobody holds go and the held ones stay, however few they are.
void ProjectFile::cleanupMemBareResults() {
    m_bare_result_cache.prune(s_cache_prune_size);
}

// A time series names its columns by channel index, so they are translated to ids through the
// channel table. A start with channels {1: 4, 3: 5} and the single column 1 gives {4}; channel 5
// is left out.
ProjectFile::ChannelsByStatus ProjectFile::channelsWithSamples() const {
    const auto channelsByIndex = m_channels->getByStatus();
    ChannelsByStatus withSamples;
    for (const std::uint64_t statusId : m_timeseries_ids) {
        // Throws for a time series whose start has no channel at all; the lookup in the inner loop
        // throws for a column that has no channel.
        const std::map<std::uint64_t, std::uint64_t>& ofStart =
            checkedAt(channelsByIndex, statusId);
        // operator[] makes the entry before any column is seen, so a start whose series has no
        // columns is listed with an empty set.
        std::set<std::uint64_t>& channels = withSamples[statusId];
        for (const std::uint64_t index : getDataTable(statusId)->getNchannel())
            channels.insert(checkedAt(ofStart, index));
    }
    return withSamples;
}

// The two sources differ in their starts as well as their channels: without samples required, a
// start recorded in the channel table is listed even if it has no time series.
ProjectFile::ChannelsByStatus ProjectFile::channelsOfStarts(bool withSamples) const {
    if (withSamples)
        return channelsWithSamples();
    ChannelsByStatus channels;
    for (const auto& [statusId, byIndex] : m_channels->getByStatus())
        channels.emplace_hint(channels.end(), statusId, valuesOf(byIndex));
    return channels;
}
