/*
 * Reads and changes electrode rows, in the file or through a cache of whole records held by the
 * base class. Getters map an ID to a row with getIdIndex, then use the cached entry or read just
 * the columns they need through a compound view. Scans over all rows go through allNumberings or
 * allElectrodes, which hide whether caching is on. Location updates write the file first and the
 * cache afterwards, so the cache does not run ahead of the file. Each view must agree with the C++
 * struct it fills, member by member.
 */
#include "projectstore/storage/ElectrodeTable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>

// Serves as both record type and cache entry type, since the cache holds full rows.
const h5::CompoundType ElectrodeTable::s_indexed_electrode_type = createElectrodeType();

namespace {

// Picks three of the twelve columns, so a lookup by device or number holds 24 bytes a row in
// memory instead of 96.
const h5::CompoundType& deviceNumberView() {
    static const h5::CompoundType view(
        {{"ID", h5::DataType::uint64(), offsetof(ElectrodeNumbering, ID)},
         {"deviceID", h5::DataType::uint64(), offsetof(ElectrodeNumbering, deviceID)},
         {"raw_num", h5::DataType::uint64(), offsetof(ElectrodeNumbering, raw_num)}},
        sizeof(ElectrodeNumbering));
    return view;
}

// Used for writing as well as reading. HDF5 leaves file members that the memory type lacks
// untouched, so a location write keeps the row's ID, device, raw columns and flag.
const h5::CompoundType& locationView() {
    static const h5::CompoundType view(
        {{"latitude", h5::DataType::float64(), offsetof(ElectrodeLocation, latitude)},
         {"longitude", h5::DataType::float64(), offsetof(ElectrodeLocation, longitude)},
         {"altitude", h5::DataType::float64(), offsetof(ElectrodeLocation, altitude)},
         {"depth", h5::DataType::float64(), offsetof(ElectrodeLocation, depth)}},
        sizeof(ElectrodeLocation));
    return view;
}

const h5::CompoundType& deviceView() {
    static const h5::CompoundType view({{"deviceID", h5::DataType::uint64(), 0}},
                                       sizeof(std::uint64_t));
    return view;
}

// The flag is read as a byte, not as bool, because std::vector<bool> packs its elements and offers
// no plain buffer to read into.
const h5::CompoundType& infinityView() {
    static const h5::CompoundType view({{"infinity", h5::DataType::boolean(), 0}},
                                       sizeof(std::uint8_t));
    return view;
}

ElectrodeLocation locationColumnsOf(const Project_Electrode_t& electrode) {
    return {electrode.latitude, electrode.longitude, electrode.altitude, electrode.depth};
}

ElectrodeLocation locationColumnsOf(const GeographicPoint& point) {
    return {point.latitude(), point.longitude(), point.altitude(), point.depth()};
}

// Leaves raw_x, raw_y, raw_z and raw_depth alone: the recorded position does not follow a changed
// location.
void setLocationColumns(Project_Electrode_t& electrode, const ElectrodeLocation& location) {
    electrode.latitude = location.latitude;
    electrode.longitude = location.longitude;
    electrode.altitude = location.altitude;
    electrode.depth = location.depth;
}

// Locations for a run of adjacent rows, written in one write.
struct LocationBlock {
    std::uint64_t firstRow;
    std::vector<ElectrodeLocation> locations;
};

// Adds the location of a row that follows the rows of the blocks: to the
// last block when it ends just before the row, else as a new block.
void addToBlocks(std::vector<LocationBlock>& blocks, std::uint64_t row,
                 const ElectrodeLocation& location) {
    // firstRow plus the block's size is the next row that would fit. Rows 4, 5, 6 and 9 give a
    // block of three at 4, then, as 4 + 3 = 7 is not 9, a new block at 9.
    if (blocks.empty() || blocks.back().firstRow + blocks.back().locations.size() != row)
        blocks.push_back({row, {}});
    blocks.back().locations.push_back(location);
}

} // namespace

// The record is a copy, so the number assigned here does not reach the caller's own record; only
// the new ID is returned.
std::uint64_t ElectrodeTable::appendElectrode(Project_Electrode_t electrode, bool autoNumber) {
    if (autoNumber)
        electrode.raw_num = nextRawNumber(electrode.deviceID);
    return appendRecord(electrode);
}

// The numbering continues from the device's largest raw number; a device
// without numbered electrodes starts at 1. The placeholder's all-ones number
// numbers nothing: counted, it would wrap the next number round to 0.
std::uint64_t ElectrodeTable::nextRawNumber(std::uint64_t deviceId) const {
    // Gaps are not refilled: a device with numbers 1, 2 and 7 gets 8 next.
    std::uint64_t largest = 0;
    for (const ElectrodeNumbering& electrode : allNumberings()) {
        if (electrode.deviceID == deviceId && electrode.raw_num != s_placeholder_number)
            largest = std::max(largest, electrode.raw_num);
    }
    return largest + 1;
}

template <class Value>
Value ElectrodeTable::readMember(std::uint64_t id, const h5::CompoundType& view) const {
    // Reads a single row, so Value needs the same size and member offsets as `view`.
    return dataSet().read<Value>(getIdIndex(id), 1, view).at(0);
}

const Project_Electrode_t& ElectrodeTable::cachedElectrode(std::uint64_t id) const {
    // Cache entries are indexed by row, not by ID. The reference points into the cache, so callers
    // copy what they need before the cache can change.
    return cacheEntries().at(getIdIndex(id));
}

Project_Electrode_t ElectrodeTable::getElectrode(std::uint64_t id) const {
    if (isCaching())
        return cachedElectrode(id);
    return readMember<Project_Electrode_t>(id, recordType());
}

std::uint64_t ElectrodeTable::getElectrodeDeviceId(std::uint64_t id) const {
    if (isCaching())
        return cachedElectrode(id).deviceID;
    return readMember<std::uint64_t>(id, deviceView());
}

bool ElectrodeTable::getInfinity(std::uint64_t id) const {
    if (isCaching())
        return cachedElectrode(id).infinity;
    return readMember<std::uint8_t>(id, infinityView()) != 0;
}

// Shared by getLocation and getRawLocation, so both give the same numbers whether or not the cache
// is on.
ElectrodeLocation ElectrodeTable::locationColumns(std::uint64_t id) const {
    if (isCaching())
        return locationColumnsOf(cachedElectrode(id));
    return readMember<ElectrodeLocation>(id, locationView());
}

GeographicPoint ElectrodeTable::getLocation(std::uint64_t id) const {
    const ElectrodeLocation location = locationColumns(id);
    return {location.latitude, location.longitude, location.altitude, location.depth};
}

std::array<double, 4> ElectrodeTable::getRawLocation(std::uint64_t id) const {
    const ElectrodeLocation location = locationColumns(id);
    return {location.latitude, location.longitude, location.altitude, location.depth};
}

void ElectrodeTable::setLocation(std::uint64_t id, const GeographicPoint& location) {
    const std::uint64_t row = getIdIndex(id);
    const std::vector<ElectrodeLocation> locations{locationColumnsOf(location)};
    // File before cache: if the write throws, cacheLocations is not reached and the cache keeps
    // the old location.
    writeLocations(row, locations);
    cacheLocations(row, locations);
}

void ElectrodeTable::setLocation(const std::map<std::uint64_t, GeographicPoint>& locations) {
    std::vector<LocationBlock> blocks;
    // The map yields IDs in ascending order and rows follow the same order, which gives
    // addToBlocks the rising rows it needs. All IDs are mapped before the first write.
    for (const auto& [id, location] : locations)
        addToBlocks(blocks, getIdIndex(id), locationColumnsOf(location));
    // After a failed write the cache is read again from the file, so that it
    // holds what the file holds.
    try {
        // Blocks written before a failing one stay in the file, as nothing rolls them back; the
        // old cache entries would then be wrong for those rows.
        for (const LocationBlock& block : blocks)
            writeLocations(block.firstRow, block.locations);
    } catch (...) {
        refreshCache();
        throw;
    }
    // Reached only once every block is in the file.
    for (const LocationBlock& block : blocks)
        cacheLocations(block.firstRow, block.locations);
}

void ElectrodeTable::writeLocations(std::uint64_t firstRow,
                                    const std::vector<ElectrodeLocation>& locations) {
    h5::DataSet rows = dataSet();
    rows.write<ElectrodeLocation>(firstRow, locations, locationView());
}

void ElectrodeTable::cacheLocations(std::uint64_t firstRow,
                                    const std::vector<ElectrodeLocation>& locations) {
    if (!isCaching())
        return;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        // The whole entry is copied, changed and put back, so the columns outside the location
        // keep their cached values.
        Project_Electrode_t electrode = cacheEntries().at(firstRow + i);
        setLocationColumns(electrode, locations[i]);
        setCachedEntry(firstRow + i, electrode);
    }
}

void ElectrodeTable::refreshCache() {
    // The check keeps a failed write from starting a cache that was not in use.
    if (isCaching())
        initCaching();
}

// With the cache on, `rows` stays untouched and the result refers to the cache; otherwise it
// refers to `rows`. The caller must therefore keep `rows` alive, and leave the table unchanged,
// while using the result.
const std::vector<Project_Electrode_t>&
ElectrodeTable::allElectrodes(std::vector<Project_Electrode_t>& rows) const {
    if (isCaching())
        return cacheEntries();
    rows = dataSet().read<Project_Electrode_t>(0, dataSet().rows(), recordType());
    return rows;
}

std::vector<ElectrodeNumbering> ElectrodeTable::allNumberings() const {
    // Both branches give one entry per row in row order, so callers need not know where the data
    // came from.
    if (!isCaching())
        return dataSet().read<ElectrodeNumbering>(0, dataSet().rows(), deviceNumberView());
    std::vector<ElectrodeNumbering> numberings;
    numberings.reserve(cacheEntries().size());
    for (const Project_Electrode_t& electrode : cacheEntries())
        numberings.push_back({electrode.ID, electrode.deviceID, electrode.raw_num});
    return numberings;
}

std::vector<Project_Electrode_t> ElectrodeTable::getByDevice(std::uint64_t deviceId) const {
    std::vector<Project_Electrode_t> rows;
    std::vector<Project_Electrode_t> ofDevice;
    for (const Project_Electrode_t& electrode : allElectrodes(rows)) {
        if (electrode.deviceID == deviceId)
            ofDevice.push_back(electrode);
    }
    return ofDevice;
}

std::map<std::uint64_t, std::set<std::uint64_t>> ElectrodeTable::getIdByDevice() const {
    std::map<std::uint64_t, std::set<std::uint64_t>> ids;
    // A device gets a key only through one of its electrodes, so devices without electrodes are
    // absent from the result.
    for (const ElectrodeNumbering& electrode : allNumberings())
        ids[electrode.deviceID].insert(electrode.ID);
    return ids;
}

std::set<std::uint64_t> ElectrodeTable::getIdByDevice(std::uint64_t deviceId) const {
    std::set<std::uint64_t> ids;
    for (const ElectrodeNumbering& electrode : allNumberings()) {
        if (electrode.deviceID == deviceId)
            ids.insert(electrode.ID);
    }
    return ids;
}

std::map<std::uint64_t, std::multimap<std::uint64_t, std::uint64_t>>
ElectrodeTable::getIdByDeviceByNum() const {
    std::map<std::uint64_t, std::multimap<std::uint64_t, std::uint64_t>> ids;
    // Several electrodes of a device may share a raw number, hence the multimap: number 5 on IDs
    // 10 and 12 gives two entries, which stay in row order.
    for (const ElectrodeNumbering& electrode : allNumberings())
        ids[electrode.deviceID].emplace(electrode.raw_num, electrode.ID);
    return ids;
}

std::set<std::uint64_t> ElectrodeTable::getIdByDeviceByNum(std::uint64_t deviceId,
                                                           std::uint64_t rawNum) const {
    std::set<std::uint64_t> ids;
    for (const ElectrodeNumbering& electrode : allNumberings()) {
        // Placeholders are not left out here, unlike in nextRawNumber: asking for
        // s_placeholder_number finds them.
        if (electrode.deviceID == deviceId && electrode.raw_num == rawNum)
            ids.insert(electrode.ID);
    }
    return ids;
}

std::map<std::uint64_t, std::uint64_t> ElectrodeTable::getIdToDeviceId() const {
    std::map<std::uint64_t, std::uint64_t> devices;
    // The end hint makes each insertion cheap while IDs ascend; an ID out of order would still
    // land in its place, only more slowly.
    for (const ElectrodeNumbering& electrode : allNumberings())
        devices.emplace_hint(devices.end(), electrode.ID, electrode.deviceID);
    return devices;
}

std::vector<std::set<std::uint64_t>>
ElectrodeTable::getCoincidentElectrodes(double distance) const {
    // Backs the result of allElectrodes until the search returns; the search takes a span, so the
    // rows are not copied again.
    std::vector<Project_Electrode_t> rows;
    return coincidentElectrodes(allElectrodes(rows), distance);
}

std::vector<ElectrodeMatch>
ElectrodeTable::getEquivalentElectrodes(const std::vector<ElectrodePoint>& points,
                                        std::uint64_t deviceId, double tolerance) const {
    std::vector<Project_Electrode_t> rows;
    // The result at index i belongs to points[i], and unmatched points keep their slot.
    return equivalentElectrodes(allElectrodes(rows), points, deviceId, tolerance);
}

std::vector<ElectrodeMatch>
ElectrodeTable::getEquivalentElectrodes(const std::vector<Project_Electrode_t>& electrodes,
                                        double tolerance, bool sameRawNumber) const {
    std::vector<Project_Electrode_t> rows;
    return equivalentElectrodes(allElectrodes(rows), electrodes, tolerance, sameRawNumber);
}

// Relies on known IDs and rows sharing one ascending order: with IDs 2, 5 and 9, row 1 gives 5 and
// row 3 throws.
std::uint64_t ElectrodeTable::getIndexId(std::uint64_t row) const {
    const auto& ids = getKnownIds();
    // Has to come before std::next, since stepping beyond the end of the set is undefined.
    if (row >= ids.size())
        throw std::out_of_range("electrode row out of range");
    return *std::next(ids.begin(), static_cast<std::ptrdiff_t>(row));
}

// Creation and opening both go through IndexedTableFiles, which the class names as a friend so
// that it can reach the non-public members.
ElectrodeTable createElectrodeTable(h5::Location& location, const std::string& name) {
    return IndexedTableFiles::create<ElectrodeTable>(location, name);
}

ElectrodeTable openElectrodeTable(const h5::Location& location, const std::string& name) {
    return IndexedTableFiles::open<ElectrodeTable>(location, name);
}
