#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/imports/StartSamples.h"
#include "projectstore/project/imports/UndoStep.h"
#include "projectstore/storage/TimeSeriesFiles.h"

#include <string>
#include <vector>

namespace {

// A dataset, the name it is written under until it is whole, and the name
// the one it replaces is kept under meanwhile: the names the repair takes
// back a replacement cut short from.
struct SeriesLinks {
    const char* name;
    const char* written;
    const char* setAside;
};

constexpr SeriesLinks s_series_links[] = {{"data", "data_new", "temp"},
                                          {"overload", "overload_new", "temp2"}};

void removeWritten(h5::Group& start) {
    for (const SeriesLinks& links : s_series_links)
        if (start.exists(links.written))
            start.unlink(links.written);
}

// The new datasets take their names; the old ones are set aside first, so
// that the start has a whole "data" and "overload" at every moment.
void putInPlace(h5::Group& start) {
    for (const SeriesLinks& links : s_series_links)
        if (start.exists(links.name)) {
            start.link(start.dataSet(links.name), links.setAside);
            start.unlink(links.name);
        }
    for (const SeriesLinks& links : s_series_links) {
        start.link(start.dataSet(links.written), links.name);
        start.unlink(links.written);
    }
    for (const SeriesLinks& links : s_series_links)
        if (start.exists(links.setAside))
            start.unlink(links.setAside);
}

} // namespace

void ProjectFile::writeStartSeries(std::uint64_t statusId, const StartSeriesWrite& write) {
    const std::string name = std::to_string(statusId);
    const bool made = !m_timeseries.exists(name);
    h5::Group start = made ? m_timeseries.createGroup(name) : m_timeseries.group(name);
    try {
        write(start, s_series_links[0].written, s_series_links[1].written);
    } catch (...) {
        const std::string what = "the unfinished time series of start " + name;
        undoStep(what, [&] { removeWritten(start); });
        if (made)
            undoStep(what, [&] { m_timeseries.unlink(name); });
        throw;
    }
    putInPlace(start);
    m_timeseries_ids.insert(statusId);
}

void ProjectFile::writeStartSeries(std::uint64_t statusId, std::uint64_t nSample,
                                   const StartSamples& samples, const std::string& origFile) {
    if (samples.samples.empty())
        return;
    std::vector<std::uint64_t> channels;
    for (const auto& [channel, values] : samples.samples)
        channels.push_back(channel);
    writeStartSeries(statusId, [&](h5::Group& start, const std::string& dataName,
                                   const std::string& overloadName) {
        ChannelDataTable data = createChannelDataTable(start, dataName, channels, nSample);
        data.setOrigFile(origFile);
        data.setData(samples.pps, samples.samples);
        ChannelOverloadTable overload =
            createChannelOverloadTable(start, overloadName, channels, nSample);
        overload.setChannels(samples.overloads);
    });
}
