/*
 * Builds the two series datasets of a start from columns picked out of stored ones.
 * copySeriesColumns first joins the channel sets of all parts, because each table is created with
 * its whole channel list, then has the helpers carry the columns over part by part, one channel in
 * memory at a time.
 */
#include "projectstore/project/editing/StartSeriesColumns.h"

#include "projectstore/storage/TimeSeriesFiles.h"

namespace {

std::vector<std::uint64_t> channelsOf(const std::vector<SeriesColumns>& parts) {
    std::set<std::uint64_t> channels;
    // The set sorts the indices and drops repeats: parts with {2, 5} and {1, 2} give 1, 2, 5.
    for (const SeriesColumns& part : parts)
        channels.insert(part.channels.begin(), part.channels.end());
    return {channels.begin(), channels.end()};
}

void copySamples(const SeriesColumns& part, ChannelDataTable& data) {
    std::vector<double> samples;
    for (const std::uint64_t channel : part.channels) {
        part.data.getChannel(channel, samples);
        data.setChannel(channel, samples);
    }
}

void copyFlags(const SeriesColumns& part, ChannelOverloadTable& overload) {
    std::vector<bool> flags;
    for (const std::uint64_t channel : part.channels) {
        part.overload.getChannel(channel, flags);
        overload.setChannel(channel, flags);
    }
}

} // namespace

void copySeriesColumns(h5::Group& start, const std::string& dataName,
                       const std::string& overloadName, const std::vector<SeriesColumns>& parts,
                       std::uint64_t dataRows, std::uint64_t overloadRows) {
    const std::vector<std::uint64_t> channels = channelsOf(parts);
    ChannelDataTable data = createChannelDataTable(start, dataName, channels, dataRows);
    // The file name and the PPS flags exist once per table, not per channel, so one part supplies
    // them.
    data.setOrigFile(parts.front().data.getOrigFile());
    std::vector<bool> pps;
    parts.front().data.getPPS(pps);
    data.setPPS(pps);
    for (const SeriesColumns& part : parts)
        copySamples(part, data);
    ChannelOverloadTable overload =
        createChannelOverloadTable(start, overloadName, channels, overloadRows);
    for (const SeriesColumns& part : parts)
        copyFlags(part, overload);
}
