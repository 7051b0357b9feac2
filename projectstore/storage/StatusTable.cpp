#include "projectstore/storage/StatusTable.h"

#include <cstddef>

const h5::CompoundType StatusTable::s_indexed_status_type = createStatusType();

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

ids_time_t StatusTable::cacheEntryOf(const Project_Status_t& status) {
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
