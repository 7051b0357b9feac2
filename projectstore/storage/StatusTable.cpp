/*
 * Answers questions about stored statuses from the row cache when it is on, and otherwise from the
 * file through views of a few columns. Apart from getStatus and getRxVersionTxUsed, the readers
 * pass a small function to answerForRow or answerForRows, which pick the source and hand over the
 * rows. Such a function must give the same result for cache entries and for view rows. Whole-table
 * readers walk the rows in table order, which settles ties between rows.
 */
#include "projectstore/storage/StatusTable.h"

#include "projectstore/storage/StatusOverlapGroups.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>

const h5::CompoundType StatusTable::s_indexed_status_type = createStatusType();

// The names must equal those of the stored record, because HDF5 pairs compound members by name
// when it converts. Order and offsets may differ: start_time_s comes before sample_time_s here but
// after it in Project_Status_t. The same type describes the cache entries, so a new summary field
// needs a member here, in ids_time_t and in cacheEntryOf.
const h5::CompoundType StatusTable::s_ids_time_type(
    {{"ID", h5::DataType::uint64(), offsetof(ids_time_t, ID)},
     {"deviceID", h5::DataType::uint64(), offsetof(ids_time_t, deviceID)},
     {"startIndex", h5::DataType::uint64(), offsetof(ids_time_t, startIndex)},
     {"gps_lat", h5::DataType::float64(), offsetof(ids_time_t, gps_lat)},
     {"gps_long", h5::DataType::float64(), offsetof(ids_time_t, gps_long)},
     {"gps_alt", h5::DataType::float64(), offsetof(ids_time_t, gps_alt)},
     {"start_time_s", h5::DataType::int64(), offsetof(ids_time_t, start_time_s)},
     {"start_time_ns", h5::DataType::int32(), offsetof(ids_time_t, start_time_ns)},
     {"sample_time_s", h5::DataType::int64(), offsetof(ids_time_t, sample_time_s)},
     {"sample_time_ns", h5::DataType::int32(), offsetof(ids_time_t, sample_time_ns)},
     {"n_sample", h5::DataType::uint64(), offsetof(ids_time_t, n_sample)},
     {"continuousSurvey", h5::DataType::uint8(), offsetof(ids_time_t, continuousSurvey)}},
    sizeof(ids_time_t));

const h5::CompoundType StatusTable::s_ids_device_type(
    {{"ID", h5::DataType::uint64(), offsetof(ids_device_t, ID)},
     {"deviceID", h5::DataType::uint64(), offsetof(ids_device_t, deviceID)},
     {"startIndex", h5::DataType::uint64(), offsetof(ids_device_t, startIndex)}},
    sizeof(ids_device_t));

const h5::CompoundType StatusTable::s_ids_gps_type(
    {{"ID", h5::DataType::uint64(), offsetof(ids_gps_t, ID)},
     {"gps_lat", h5::DataType::float64(), offsetof(ids_gps_t, gps_lat)},
     {"gps_long", h5::DataType::float64(), offsetof(ids_gps_t, gps_long)},
     {"gps_alt", h5::DataType::float64(), offsetof(ids_gps_t, gps_alt)}},
    sizeof(ids_gps_t));

// TXused is described as the file's boolean but lands in a one-byte integer, so it becomes a C++
// bool only when getRxVersionTxUsed compares it with 0.
const h5::CompoundType StatusTable::s_ids_version_type(
    {{"ID", h5::DataType::uint64(), offsetof(ids_version_t, ID)},
     {"RXVersion", h5::DataType::int32(), offsetof(ids_version_t, RXVersion)},
     {"TXused", h5::DataType::boolean(), offsetof(ids_version_t, TXused)}},
    sizeof(ids_version_t));

namespace {

// The stored time (seconds, nanoseconds), or none when it lies beyond the
// time type (which only a damaged row holds): such a row starts at no time
// that can be asked for.
std::optional<HighPrecisionTime> storedTime(std::int64_t seconds, std::int32_t nanoseconds) {
    // Turning std::out_of_range into an empty optional keeps one damaged row from ending a search
    // over the whole table. Other exceptions still pass through.
    try {
        return HighPrecisionTime(seconds, nanoseconds);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

bool startsAt(const ids_time_t& status, std::uint64_t deviceID, const HighPrecisionTime& start) {
    // The device is compared first, so times are converted only for rows of that device. An empty
    // optional equals no time, so a row without a usable start time never matches.
    return status.deviceID == deviceID &&
           storedTime(status.start_time_s, status.start_time_ns) == start;
}

} // namespace

ids_time_t StatusTable::cacheEntryOf(const Project_Status_t& status) {
    // The values fill ids_time_t by position. Exchanging the start and sample times would still
    // compile, since their types agree, so this order must follow the struct.
    return {status.ID,
            status.deviceID,
            status.startIndex,
            status.gps_lat,
            status.gps_long,
            status.gps_alt,
            status.start_time_s,
            status.start_time_ns,
            status.sample_time_s,
            status.sample_time_ns,
            status.n_sample,
            status.continuousSurvey};
}

// The ID is resolved first for both sources, so an unknown one throws before a row is fetched.
// With the cache on, View and viewType play no part and the answer function receives an
// ids_time_t, otherwise a View, which is why callers with a narrower View take const auto&. Both
// calls must return the same type for the deduction to work. Plain auto drops references, so the
// result is a copy that outlives the temporary row.
template <class View, class Answer>
auto StatusTable::answerForRow(std::uint64_t id, const h5::CompoundType& viewType,
                               Answer answer) const {
    const std::uint64_t row = getIdIndex(id);
    if (isCaching())
        return answer(cacheEntries()[row]);
    return answer(dataSet().read<View>(row, 1, viewType).front());
}

// The function gets all rows at once, so it can build a result across them. Rows read from the
// file live only during the call, so it must return values, not pointers or iterators into them.
template <class View, class Answer>
auto StatusTable::answerForRows(const h5::CompoundType& viewType, Answer answer) const {
    if (isCaching())
        return answer(cacheEntries());
    return answer(dataSet().read<View>(0, dataSet().rows(), viewType));
}

template <class Match> std::uint64_t StatusTable::firstIdWhere(Match match) const {
    // The View is the cache entry type itself, so the match function sees ids_time_t from either
    // source. If rows with IDs 9 and 4 both match, in that order, the result is 9.
    return answerForRows<ids_time_t>(s_ids_time_type, [&](const std::vector<ids_time_t>& rows) {
        const auto found = std::find_if(rows.begin(), rows.end(), match);
        return found == rows.end() ? s_not_found : found->ID;
    });
}

std::uint64_t StatusTable::appendStatus(Project_Status_t& status) {
    // The append works on a copy, so an exception leaves the caller's record untouched. Only the
    // new ID is carried back afterwards.
    Project_Status_t appended = status;
    status.ID = appendRecord(appended);
    return status.ID;
}

Project_Status_t StatusTable::getStatus(std::uint64_t id) const {
    // A cache entry lacks most members of the record, so the full row is read from the file even
    // when caching is on.
    return dataSet().read<Project_Status_t>(getIdIndex(id), 1, s_indexed_status_type).front();
}

ids_time_t StatusTable::getStatusTrimmed(std::uint64_t id) const {
    return answerForRow<ids_time_t>(id, s_ids_time_type, [](const ids_time_t& row) { return row; });
}

std::array<double, 3> StatusTable::getStatusGps(std::uint64_t id) const {
    return answerForRow<ids_gps_t>(id, s_ids_gps_type, [](const auto& row) {
        return std::array<double, 3>{row.gps_lat, row.gps_long, row.gps_alt};
    });
}

std::uint64_t StatusTable::getDevice(std::uint64_t id) const {
    return answerForRow<ids_device_t>(id, s_ids_device_type,
                                      [](const auto& row) { return row.deviceID; });
}

std::uint64_t StatusTable::getStartIndex(std::uint64_t id) const {
    return answerForRow<ids_device_t>(id, s_ids_device_type,
                                      [](const auto& row) { return row.startIndex; });
}

std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>> StatusTable::getByDevice() const {
    return answerForRows<ids_device_t>(s_ids_device_type, [](const auto& rows) {
        std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>> byDevice;
        // emplace keeps an existing key. If device 7 has start index 2 in a row with ID 10 and
        // again in a later row with ID 15, the result holds 7 -> (2 -> 10) and ID 15 does not
        // appear.
        for (const auto& row : rows)
            byDevice[row.deviceID].emplace(row.startIndex, row.ID);
        return byDevice;
    });
}

std::map<std::uint64_t, std::uint64_t> StatusTable::getByDevice(std::uint64_t deviceID) const {
    return answerForRows<ids_device_t>(s_ids_device_type, [&](const auto& rows) {
        std::map<std::uint64_t, std::uint64_t> byStartIndex;
        for (const auto& row : rows) {
            if (row.deviceID == deviceID)
                byStartIndex.emplace(row.startIndex, row.ID);
        }
        return byStartIndex;
    });
}

std::map<std::uint64_t, std::uint64_t> StatusTable::getDeviceByStatus() const {
    return answerForRows<ids_device_t>(s_ids_device_type, [](const auto& rows) {
        std::map<std::uint64_t, std::uint64_t> deviceByStatus;
        for (const auto& row : rows)
            deviceByStatus.emplace(row.ID, row.deviceID);
        return deviceByStatus;
    });
}

std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>
StatusTable::getDeviceNsampleByStatus() const {
    return answerForRows<ids_time_t>(s_ids_time_type, [](const std::vector<ids_time_t>& rows) {
        std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> byStatus;
        for (const ids_time_t& row : rows)
            byStatus.emplace(row.ID, std::pair(row.deviceID, row.n_sample));
        return byStatus;
    });
}

std::map<std::uint64_t, std::pair<int, bool>> StatusTable::getRxVersionTxUsed() const {
    std::map<std::uint64_t, std::pair<int, bool>> byStatus;
    // The cache entry has neither RXVersion nor TXused, hence the direct read of every row.
    for (const ids_version_t& row :
         dataSet().read<ids_version_t>(0, dataSet().rows(), s_ids_version_type))
        byStatus.emplace(row.ID, std::pair(int{row.RXVersion}, row.TXused != 0));
    return byStatus;
}

std::pair<bool, std::uint64_t> StatusTable::getLastStartIndex(std::uint64_t deviceID) const {
    return answerForRows<ids_device_t>(s_ids_device_type, [&](const auto& rows) {
        // The flag tells a device without statuses, {false, 0}, from one whose only start index is
        // 0, {true, 0}. Start indices 3, 5 and 1 give {true, 5}, whatever the row order.
        std::pair<bool, std::uint64_t> last{false, 0};
        for (const auto& row : rows) {
            if (row.deviceID == deviceID)
                last = {true, std::max(last.second, row.startIndex)};
        }
        return last;
    });
}

std::uint64_t StatusTable::findByStartTime(std::uint64_t deviceID,
                                           const HighPrecisionTime& start) const {
    return firstIdWhere(
        [&](const ids_time_t& status) { return startsAt(status, deviceID, start); });
}

std::uint64_t StatusTable::findByNsampleStartTime(std::uint64_t deviceID, std::uint64_t nSample,
                                                  const HighPrecisionTime& start) const {
    // The sample count is a plain integer comparison, so it goes first and spares the time
    // conversion for rows that differ in it.
    return firstIdWhere([&](const ids_time_t& status) {
        return status.n_sample == nSample && startsAt(status, deviceID, start);
    });
}

std::vector<std::set<std::uint64_t>> StatusTable::getOverlappingStatus() const {
    // Unlike the searches by start time, this does not skip a row whose time is out of range: the
    // exception from statusOverlapGroups reaches the caller.
    return answerForRows<ids_time_t>(s_ids_time_type, [](const std::vector<ids_time_t>& rows) {
        return statusOverlapGroups(rows);
    });
}

StatusTable createStatusTable(h5::Location& location, const std::string& name) {
    return IndexedTableFiles::create<StatusTable>(location, name);
}

StatusTable openStatusTable(const h5::Location& location, const std::string& name) {
    return IndexedTableFiles::open<StatusTable>(location, name);
}

StatusTable copyStatusTable(const StatusTable& source, h5::Location& location,
                            const std::string& name) {
    return IndexedTableFiles::copy(source, location, name);
}
