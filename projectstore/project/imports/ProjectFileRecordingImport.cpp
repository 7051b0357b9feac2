#include "commonkit/ProgressCallback.h"
#include "electrodegeometry/Electrode.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/imports/StartImportRules.h"
#include "projectstore/project/imports/StartSamples.h"
#include "projectstore/project/imports/StatusRunFields.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "signalcore/model/IV_File_Reader.h"

#include <algorithm>
#include <climits>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr ElectrodeName s_electrode_names[] = {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M,
                                               ElectrodeName::N};

// One step for the device, then per start one for its status, one per
// channel and one for its samples; kept within the range a bar takes.
int progressSteps(const IV_File_Reader& reader, const std::vector<std::uint64_t>& starts) {
    std::uint64_t steps = 1;
    for (const std::uint64_t start : starts)
        steps += std::min<std::uint64_t>(reader.getNChannels(start), INT_MAX) + 2;
    return static_cast<int>(std::min<std::uint64_t>(steps, INT_MAX));
}

GeographicPoint newStartGps(const IV_File_Reader& reader, std::uint64_t start) {
    return startGpsPoint(reader.isGpsEnabled(start), reader.hasSexagesimalGpsLatLong(), [&] {
        return GpsReading{reader.getGpsSpec(start), reader.getGpsX(start), reader.getGpsY(start),
                          reader.getGpsZ(start)};
    });
}

// The status row of a new start, but for its device, start index and
// injection number.
Project_Status_t newStatusRow(const IV_File_Reader& reader, std::uint64_t start,
                              const GeographicPoint& gps) {
    Project_Status_t row;
    fillStatusRun(row, reader, start);
    fillStartConditions(row, reader, start, gps);
    row.n_sample = reader.getNsample(start);
    row.TXused = reader.isTxUsed(start);
    return row;
}

bool sameChannels(const std::set<std::uint64_t>& stored,
                  const std::vector<std::uint64_t>& recorded) {
    return stored == std::set<std::uint64_t>(recorded.begin(), recorded.end());
}

} // namespace

class ProjectFile::RecordingImport {
public:
    RecordingImport(ProjectFile& project, IV_File_Reader& reader,
                    const std::array<double, 3>& offsets, ProgressCallback& callback)
        : m_project(project), m_reader(reader), m_offsets(offsets), m_callback(callback) {}

    void run();

private:
    // A start of the recording as the project stores it: its status, the
    // point and the angle (degrees) its new electrodes are located from,
    // whether it has a time-series group, and its stored channels (channel
    // index -> channel id).
    struct Start {
        std::uint64_t number = 0;
        std::uint64_t id = 0;
        GeographicPoint gps;
        double angle = 0.0;
        bool hasSeries = false;
        std::map<std::uint64_t, std::uint64_t> channels;
    };

    void beginProgress(const std::vector<std::uint64_t>& starts);
    void importStarts(const std::vector<std::uint64_t>& starts, ImportedRecords& pending);
    void importStart(std::uint64_t number, ImportedRecords& records);
    Start settleStart(std::uint64_t number, ImportedRecords& records);
    Start storedStart(std::uint64_t number, std::uint64_t statusId) const;
    Start newStart(std::uint64_t number, ImportedRecords& records);
    std::uint64_t importChannel(const Start& start, std::uint64_t channel,
                                ImportedRecords& records);
    std::uint64_t importElectrode(const Start& start, std::uint64_t channel, ElectrodeName name,
                                  bool hasElecNum, ImportedRecords& records);
    void importSamples(const Start& start, ImportedRecords& records);

    ProjectFile& m_project;
    IV_File_Reader& m_reader;
    std::array<double, 3> m_offsets;
    ProgressCallback& m_callback;
    ImportedDevice m_device;
};

void ProjectFile::RecordingImport::run() {
    // What a failure takes back: the failing start's records, and the
    // device while no start of it is complete.
    ImportedRecords pending;
    try {
        const std::vector<std::uint64_t> starts = m_reader.getNStart();
        beginProgress(starts);
        m_device =
            m_project.importDevice(m_reader.getSerialNumber(), m_reader.getUserSerialNumber(),
                                   m_reader.getType(), pending);
        m_callback.Step();
        importStarts(starts, pending);
    } catch (const std::exception& error) {
        m_project.removeImported(pending);
        throw std::runtime_error(std::string("error while copying data (") + error.what() +
                                 "), file cleaned.");
    }
}

void ProjectFile::RecordingImport::beginProgress(const std::vector<std::uint64_t>& starts) {
    const int steps = progressSteps(m_reader, starts);
    m_callback.SetBarText("copying data...");
    m_callback.SetRange(0, steps, 1);
    m_callback.SetPos(0);
}

void ProjectFile::RecordingImport::importStarts(const std::vector<std::uint64_t>& starts,
                                                ImportedRecords& pending) {
    for (std::size_t position = 0; position < starts.size(); ++position) {
        if (position > 0 && m_callback.IsCancelled())
            return;
        importStart(starts[position], pending);
        pending = {};
    }
}

void ProjectFile::RecordingImport::importStart(std::uint64_t number, ImportedRecords& records) {
    Start start = settleStart(number, records);
    m_callback.Step();
    for (const std::uint64_t channel : m_reader.getNChannel(number)) {
        // A channel index that the reader repeats is stored once.
        if (!start.channels.contains(channel))
            start.channels.emplace(channel, importChannel(start, channel, records));
        m_callback.Step();
    }
    importSamples(start, records);
    m_callback.Step();
}

ProjectFile::RecordingImport::Start
ProjectFile::RecordingImport::settleStart(std::uint64_t number, ImportedRecords& records) {
    if (m_device.hasStarts) {
        const std::uint64_t stored = m_project.m_statuses->findByNsampleStartTime(
            m_device.id, m_reader.getNsample(number), m_reader.getStartTime(number));
        if (stored != StatusTable::s_not_found)
            return storedStart(number, stored);
    }
    return newStart(number, records);
}

ProjectFile::RecordingImport::Start
ProjectFile::RecordingImport::storedStart(std::uint64_t number, std::uint64_t statusId) const {
    const auto [latitude, longitude, altitude] = m_project.m_statuses->getStatusGps(statusId);
    return {number,
            statusId,
            GeographicPoint(latitude, longitude, altitude, 0.0),
            0.0,
            m_project.m_timeseries.exists(std::to_string(statusId)),
            m_project.m_channels->getByStatus(statusId)};
}

ProjectFile::RecordingImport::Start
ProjectFile::RecordingImport::newStart(std::uint64_t number, ImportedRecords& records) {
    const GeographicPoint gps = newStartGps(m_reader, number);
    Project_Status_t row = newStatusRow(m_reader, number, gps);
    row.deviceID = m_device.id;
    row.startIndex = m_device.nextStartIndex + number;
    if (row.injectionN < 0)
        row.injectionN = m_project.injectionNumberFor(m_reader.getStartTime(number),
                                                      m_reader.getSampleTime(number), row.n_sample);
    const std::uint64_t id = m_project.m_statuses->appendStatus(row);
    records.statuses.insert(id);
    // A start that the reader repeats is found again rather than stored twice.
    m_device.hasStarts = true;
    return {number, id, gps, row.raw_orientation, m_project.m_timeseries.exists(std::to_string(id)),
            {}};
}

std::uint64_t ProjectFile::RecordingImport::importChannel(const Start& start, std::uint64_t channel,
                                                          ImportedRecords& records) {
    const std::uint64_t s = start.number;
    const bool hasElecNum = m_reader.hasElecNum(s);
    std::array<std::uint64_t, 4> electrodes{};
    for (const ElectrodeName name : s_electrode_names)
        electrodes[electrodeIndex(name)] =
            importElectrode(start, channel, name, hasElecNum, records);
    Project_Channel_t row;
    row.statusID = start.id;
    row.channelIndex = channel;
    row.AID = electrodes[electrodeIndex(ElectrodeName::A)];
    row.BID = electrodes[electrodeIndex(ElectrodeName::B)];
    row.MID = electrodes[electrodeIndex(ElectrodeName::M)];
    row.NID = electrodes[electrodeIndex(ElectrodeName::N)];
    row.type = m_reader.isV(s, channel) ? Channel_Data_t::V : Channel_Data_t::I;
    row.rsCheck = m_reader.getRsCheck(s, channel);
    row.maxRx = m_reader.getMaxRxV(s, channel);
    row.gain = m_reader.getGain(s, channel);
    row.offset = m_reader.getOffset(s, channel);
    row.gainIndex = m_reader.getGainIndex(s, channel);
    row.ABUsed = m_reader.isABused(s, channel);
    row.MNUsed = m_reader.isMNused(s, channel);
    row.gapFiller = m_reader.isGapFiller(s, channel);
    const std::uint64_t id = m_project.m_channels->appendChannel(row);
    records.channels.insert(id);
    return id;
}

std::uint64_t ProjectFile::RecordingImport::importElectrode(const Start& start,
                                                            std::uint64_t channel,
                                                            ElectrodeName name, bool hasElecNum,
                                                            ImportedRecords& records) {
    const std::uint64_t s = start.number;
    const GeoSpec geoSpec = m_reader.getElectrodeSpec(s, channel, name);
    const ElectrodeReading reading{geoSpec,
                                   {m_reader.getElectrodeX(s, channel, name) + m_offsets[0],
                                    m_reader.getElectrodeY(s, channel, name) + m_offsets[1],
                                    m_reader.getElectrodeZ(s, channel, name) + m_offsets[2],
                                    m_reader.getElectrodeDepth(s, channel, name)},
                                   {m_reader.getElectrodeRawX(s, channel, name) + m_offsets[0],
                                    m_reader.getElectrodeRawY(s, channel, name) + m_offsets[1],
                                    m_reader.getElectrodeRawZ(s, channel, name) + m_offsets[2],
                                    m_reader.getElectrodeRawDepth(s, channel, name)},
                                   Electrode::getDeviceElectrodeNum(geoSpec.get_elec_index(), name,
                                                                    static_cast<unsigned>(channel),
                                                                    hasElecNum)};
    const auto [origin, angle] = m_project.electrodeFrame(start.gps, start.angle);
    return m_project.importElectrode(candidateElectrode(m_device.id, reading, origin, angle),
                                     !hasElecNum, records);
}

void ProjectFile::RecordingImport::importSamples(const Start& start, ImportedRecords& records) {
    const std::uint64_t s = start.number;
    const std::vector<std::uint64_t> channels = m_reader.getNChannel(s);
    const std::uint64_t nSample = m_reader.getNsample(s);
    StartSamples samples;
    for (const std::uint64_t channel : channels) {
        m_reader.fillData(s, channel, samples.samples[channel]);
        m_reader.fillOverload(s, channel, samples.overloads[channel]);
    }
    m_reader.fillPPS(s, samples.pps);
    if (start.hasSeries) {
        const h5::Group group = m_project.m_timeseries.group(std::to_string(start.id));
        const ChannelDataTable data = openChannelDataTable(group, "data");
        if (sameChannels(data.getNchannel(), channels)) {
            Journal::debug() << "channel data is already in file (old start index: " << s << ")"
                             << std::endl;
            return;
        }
        carryOverChannels(data, openChannelOverloadTable(group, "overload"), nSample, samples);
    }
    m_project.writeStartSeries(start.id, nSample, samples, m_reader.getFileName());
    if (!start.hasSeries && !samples.samples.empty())
        records.timeSeries.insert(start.id);
}

void ProjectFile::copy(IV_File_Reader& reader) {
    DummyProgressCallback callback;
    copy(reader, callback);
}

void ProjectFile::copy(IV_File_Reader& reader, ProgressCallback& callback) {
    copy(reader, 0.0, 0.0, 0.0, callback);
}

void ProjectFile::copy(IV_File_Reader& reader, double xOffset, double yOffset, double zOffset,
                       ProgressCallback& callback) {
    RecordingImport(*this, reader, {xOffset, yOffset, zOffset}, callback).run();
    commitChange();
}
