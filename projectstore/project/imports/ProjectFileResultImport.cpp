#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/imports/ResultRecordData.h"
#include "projectstore/project/imports/ResultRecordSide.h"
#include "projectstore/project/imports/StartImportRules.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "signalcore/model/Result_Reader.h"

#include <stdexcept>
#include <string>

namespace {

// A step after the device, the start and the channel of each side, and one
// after the data group.
constexpr int s_steps_of_both_sides = 7;

// One step of the import: a cancelled callback misses it, the import goes on.
void step(ProgressCallback& callback) {
    if (!callback.IsCancelled())
        callback.Step();
}

} // namespace

void ProjectFile::copy(Result_Reader& record) {
    DummyProgressCallback callback;
    copy(record, callback);
}

void ProjectFile::copy(Result_Reader& record, ProgressCallback& callback) {
    copy(record, 0.0, 0.0, 0.0, callback);
}

void ProjectFile::copy(Result_Reader& record, double xOffset, double yOffset, double zOffset,
                       ProgressCallback& callback) {
    callback.SetBarText("copying data...");
    callback.SetRange(0, s_steps_of_both_sides, 1);
    callback.SetPos(0);
    ImportedRecords records;
    try {
        importResultRecord(record, {xOffset, yOffset, zOffset}, callback, records);
    } catch (const std::exception& error) {
        removeImported(records);
        throw std::runtime_error(std::string("error while copying result (") + error.what() +
                                 "), file cleaned.");
    } catch (...) {
        removeImported(records);
        throw;
    }
    commitChange();
}

// A record without V side would give a result without V channel, which no
// project holds: it is refused with the other faults, before any write.
void ProjectFile::importResultRecord(const Result_Reader& record,
                                     const std::array<double, 3>& offsets,
                                     ProgressCallback& callback, ImportedRecords& records) {
    if (record.getPeriod(true) == 0)
        throw std::invalid_argument("result record without V side");
    const bool hasIChannel = record.getPeriod(false) != 0;
    ResultRecordData data = readResultRecord(record, hasIChannel);
    data.row.IchanID = hasIChannel ? importResultSide(record, false, offsets, callback, records)
                                   : ResultTable::s_no_i_channel;
    data.row.VchanID = importResultSide(record, true, offsets, callback, records);
    storeImportedResult(data, records);
    step(callback);
}

std::uint64_t ProjectFile::importResultSide(const Result_Reader& record, bool isV,
                                            const std::array<double, 3>& offsets,
                                            ProgressCallback& callback, ImportedRecords& records) {
    const ImportedDevice device = importDevice(
        record.getSerialNumber(isV), record.getUserSerialNumber(isV), record.getType(isV), records);
    step(callback);
    const ResultSideStart start = importResultStart(record, isV, device, records);
    step(callback);
    const std::uint64_t channel =
        importResultChannel(record, isV, device.id, start, offsets, records);
    step(callback);
    return channel;
}

// A stored start of the device that begins at the same instant is the
// side's start; its electrodes are located from its stored GPS point.
ProjectFile::ResultSideStart ProjectFile::importResultStart(const Result_Reader& record, bool isV,
                                                            const ImportedDevice& device,
                                                            ImportedRecords& records) {
    const HighPrecisionTime startTime = record.getStartTime(isV);
    if (device.hasStarts) {
        const std::uint64_t stored = m_statuses->findByStartTime(device.id, startTime);
        if (stored != StatusTable::s_not_found) {
            const auto [latitude, longitude, altitude] = m_statuses->getStatusGps(stored);
            return {.id = stored,
                    .gps = GeographicPoint(latitude, longitude, altitude, 0.0),
                    .angle = 0.0,
                    .channels = m_channels->getByStatus(stored)};
        }
    }
    const GeographicPoint gps =
        startGpsPoint(record.isGpsEnabled(), record.hasSexagesimalGpsLatLong(),
                      [&] { return gpsReadingOf(record, isV); });
    Project_Status_t row = startRowOf(record, isV, device.id, device.nextStartIndex, gps);
    if (row.injectionN < 0)
        row.injectionN = injectionNumberFor(startTime, record.getSampleTime(isV), row.n_sample);
    const std::uint64_t id = m_statuses->appendStatus(row);
    records.statuses.insert(id);
    return {.id = id, .gps = gps, .angle = row.raw_orientation, .channels = {}};
}

// A stored channel of the start at the record's index is the side's channel,
// unless it is of the other kind: a record whose I and V channels would be
// one channel is refused.
std::uint64_t ProjectFile::importResultChannel(const Result_Reader& record, bool isV,
                                               std::uint64_t deviceId, const ResultSideStart& start,
                                               const std::array<double, 3>& offsets,
                                               ImportedRecords& records) {
    const auto stored = start.channels.find(record.getChan(isV));
    if (stored != start.channels.end()) {
        if (m_channels->getChannel(stored->second).type != channelKindOf(isV))
            throw std::invalid_argument("result record with a channel stored as the other kind");
        return stored->second;
    }
    std::array<std::uint64_t, 4> electrodes{};
    for (const ElectrodeName name :
         {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M, ElectrodeName::N})
        electrodes[electrodeIndex(name)] =
            importResultElectrode(record, isV, name, deviceId, start, offsets, records);
    const std::uint64_t id =
        m_channels->appendChannel(channelRowOf(record, isV, start.id, electrodes));
    records.channels.insert(id);
    return id;
}

std::uint64_t ProjectFile::importResultElectrode(const Result_Reader& record, bool isV,
                                                 ElectrodeName name, std::uint64_t deviceId,
                                                 const ResultSideStart& start,
                                                 const std::array<double, 3>& offsets,
                                                 ImportedRecords& records) {
    if (record.getElectrodeOfV(name) != isV)
        return devicePlaceholder(deviceId, records);
    const auto [origin, angle] = electrodeFrame(start.gps, start.angle);
    const Project_Electrode_t candidate =
        candidateElectrode(deviceId, electrodeReadingOf(record, isV, name, offsets), origin, angle);
    return importElectrode(candidate, !record.hasElecNum(isV), records);
}

std::uint64_t ProjectFile::devicePlaceholder(std::uint64_t deviceId, ImportedRecords& records) {
    const std::set<std::uint64_t> placeholders =
        m_electrodes->getIdByDeviceByNum(deviceId, ElectrodeTable::s_placeholder_number);
    if (!placeholders.empty())
        return *placeholders.begin();
    Project_Electrode_t placeholder{};
    placeholder.deviceID = deviceId;
    placeholder.raw_num = ElectrodeTable::s_placeholder_number;
    placeholder.infinity = false;
    const std::uint64_t id = m_electrodes->appendElectrode(placeholder, false);
    records.electrodes.insert(id);
    return id;
}

void ProjectFile::storeImportedResult(const ResultRecordData& data, ImportedRecords& records) {
    const std::uint64_t id = m_results->appendResult(data.row);
    records.results.insert(id);
    ResultDataGroup group = createResultDataGroup(*m_vector_data, id, data.setup);
    writeDataGroupRows(group, data);
}
