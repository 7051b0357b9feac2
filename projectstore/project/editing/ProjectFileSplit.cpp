/*
 * Cuts one recorded start into several new starts and then erases the old one. splitStart turns
 * down a start whose channels have results, lets writeSplitPieces add the pieces, and calls
 * eraseByStart last, so that the old samples go after the new ones are written. Both methods share
 * one ImportedRecords, from which a failed split is undone. The limits of the pieces come from
 * planSplit, and the time series passes through memory as a SplitSeries.
 */
#include "projectstore/project/editing/SplitPlan.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/imports/StartSamples.h"
#include "projectstore/storage/TimeSeriesFiles.h"

#include <optional>
#include <string>
#include <vector>

namespace {

bool anyHasResults(const ResultTable& results, const std::set<std::uint64_t>& channels) {
    for (const std::uint64_t channel : channels)
        if (!results.getByChan(channel).empty())
            return true;
    return false;
}

HighPrecisionTime startTimeOf(const Project_Status_t& status) {
    return HighPrecisionTime(status.start_time_s, status.start_time_ns);
}

HighPrecisionTime sampleTimeOf(const Project_Status_t& status) {
    return HighPrecisionTime(status.sample_time_s, status.sample_time_ns);
}

// The whole time series of the start being split, held in memory.
struct SplitSeries {
    // The samples and overloads are kept by channel and share their positions with `pps`, so that
    // one range of positions cuts all of them alike.
    StartSamples samples;
    std::vector<std::uint64_t> channels;
    std::string origFile;
};

// The time series of the start, when it has samples of at least one channel.
std::optional<SplitSeries> readSplitSeries(const ProjectFile& project, std::uint64_t statusId,
                                           bool hasTimeSeries) {
    if (!hasTimeSeries)
        return std::nullopt;
    const auto data = project.getDataTable(statusId);
    const auto overload = project.getOverloadTable(statusId);
    SplitSeries series;
    data->getPPS(series.samples.pps);
    for (const std::uint64_t channel : data->getNchannel()) {
        series.channels.push_back(channel);
        data->getChannel(channel, series.samples.samples[channel]);
        overload->getChannel(channel, series.samples.overloads[channel]);
    }
    // The caller then still writes the status and channel rows of the pieces, but no tables.
    if (series.samples.pps.empty() || series.channels.empty())
        return std::nullopt;
    series.origFile = data->getOrigFile();
    return series;
}

Project_Status_t pieceStatus(Project_Status_t status, const SplitPiece& piece,
                             std::uint64_t startIndex) {
    status.startIndex = startIndex;
    status.start_time_s = piece.start.get_timestamp();
    status.start_time_ns = piece.start.get_nanoseconds();
    status.n_sample = piece.count;
    return status;
}

void writePieceSeries(const SplitSeries& series, const SplitPiece& piece, h5::Group& start,
                      const std::string& dataName, const std::string& overloadName) {
    // One past the piece's last position: first 60 and count 40 give 100, for positions 60 to 99.
    const std::uint64_t last = piece.first + piece.count;
    ChannelDataTable data = createChannelDataTable(start, dataName, series.channels, piece.count);
    data.setOrigFile(series.origFile);
    data.setData(series.samples.pps, series.samples.samples, piece.first, last);
    ChannelOverloadTable overload =
        createChannelOverloadTable(start, overloadName, series.channels, piece.count);
    overload.setChannels(series.samples.overloads, piece.first, last);
}

} // namespace

bool ProjectFile::splitStart(std::uint64_t statusId, std::map<HighPrecisionTime, bool> cuts) {
    if (anyHasResults(*m_results, listChannelsByStatus(statusId)))
        return false;
    // Noted before the erase, which can take the id out of m_timeseries_ids. An id that was there
    // and is gone in the handler means that the pieces hold the remaining copy of the samples, so
    // they stay.
    const bool hadTimeSeries = m_timeseries_ids.contains(statusId);
    ImportedRecords pieces;
    try {
        writeSplitPieces(statusId, cuts, pieces);
        // When no cut is marked as kept, the plan has no pieces, and this erases the start without
        // a replacement.
        eraseByStart(statusId);
    } catch (...) {
        // Until the start's samples are gone, the pieces would only repeat them.
        if (!hadTimeSeries || m_timeseries_ids.contains(statusId))
            removeImported(pieces);
        throw;
    }
    return true;
}

// Reads what it needs of the old start before the first append, so that cuts refused by planSplit
// or a failed read add nothing. `written` is an out-parameter because the caller needs it
// precisely when this throws.
void ProjectFile::writeSplitPieces(std::uint64_t statusId,
                                   const std::map<HighPrecisionTime, bool>& cuts,
                                   ImportedRecords& written) {
    const Project_Status_t status = m_statuses->getStatus(statusId);
    // The flag of a cut tells whether the samples up to the next cut are kept. With 100 samples 1
    // s apart and cuts at 0 s (true), 40 s (false) and 60 s (true) from the start, the pieces are
    // samples 0 to 39 and 60 to 99.
    const std::vector<SplitPiece> pieces =
        planSplit(startTimeOf(status), sampleTimeOf(status), status.n_sample, cuts);
    std::vector<Project_Channel_t> channels;
    for (const std::uint64_t channelId : listChannelsByStatus(statusId))
        channels.push_back(m_channels->getChannel(channelId));
    const std::optional<SplitSeries> series =
        readSplitSeries(*this, statusId, m_timeseries_ids.contains(statusId));
    // The pieces are numbered on from the device's last start: after index 7, three pieces get 8,
    // 9 and 10.
    std::uint64_t startIndex = m_statuses->getLastStartIndex(status.deviceID).second + 1;
    for (const SplitPiece& piece : pieces) {
        Project_Status_t record = pieceStatus(status, piece, startIndex++);
        const std::uint64_t pieceId = m_statuses->appendStatus(record);
        written.statuses.insert(pieceId);
        for (Project_Channel_t channel : channels) {
            channel.statusID = pieceId;
            written.channels.insert(m_channels->appendChannel(channel));
        }
        if (!series)
            continue;
        // Noted before the tables are written, so that a half-written series is undone too.
        written.timeSeries.insert(pieceId);
        writeStartSeries(pieceId, [&](h5::Group& start, const std::string& dataName,
                                      const std::string& overloadName) {
            writePieceSeries(*series, piece, start, dataName, overloadName);
        });
    }
}

std::map<std::uint64_t, std::uint64_t> ProjectFile::statusToDevice() const {
    return m_statuses->getDeviceByStatus();
}
