/*
 * Reads and writes a compound dataset in which every member is the one-byte flag of a channel,
 * with no separate leading member. Each request is checked against the channels parsed from the
 * stored member names, then passed by name to the column helpers of DataSetTable. Whole-dataset
 * writes interleave the caller's vectors into rows of one byte per channel, ascending, and map
 * those bytes to the stored members.
 */
#include "projectstore/storage/ChannelOverloadTable.h"

#include "platform/h5/CompoundType.h"
#include "projectstore/storage/ChannelMembers.h"
#include "projectstore/storage/ParallelDeflate.h"

#include <stdexcept>

// Takes the members from the dataset's stored type at each call; no row type is kept in the table.
std::vector<h5::CompoundMember> ChannelOverloadTable::channelMembers() const {
    return h5::CompoundType(dataSet().storedType()).members();
}

std::set<std::uint64_t> ChannelOverloadTable::getNchannel() const {
    const std::vector<std::uint64_t> channels = channelsOfMembers(channelMembers());
    return {channels.begin(), channels.end()};
}

void ChannelOverloadTable::checkChannel(std::uint64_t channel) const {
    if (!getNchannel().contains(channel))
        throw std::out_of_range("out of range channel");
}

void ChannelOverloadTable::getChannel(std::uint64_t channel, std::vector<bool>& flags) const {
    checkChannel(channel);
    flags = readFlagColumn(channelMemberName(channel));
}

std::map<std::uint64_t, std::vector<bool>>
ChannelOverloadTable::getChannels(const std::set<std::uint64_t>& channels) const {
    for (const std::uint64_t channel : channels)
        checkChannel(channel);
    return columnsByChannel(channels, readFlagColumns(channelMemberNames(channels)));
}

ChannelOverloadTable::HeldFlags
ChannelOverloadTable::readChannels(const std::set<std::uint64_t>& channels) const {
    for (const std::uint64_t channel : channels)
        checkChannel(channel);
    // The channel set is kept beside the columns because decode() pairs the two by position.
    return {readHeldColumns<std::uint8_t>(channelMemberNames(channels), h5::DataType::boolean()),
            channels};
}

std::map<std::uint64_t, std::vector<bool>> ChannelOverloadTable::HeldFlags::decode() && {
    return columnsByChannel(m_channels, flagColumns(std::move(m_columns).decode()));
}

void ChannelOverloadTable::setChannel(std::uint64_t channel, const std::vector<bool>& flags) {
    checkChannel(channel);
    if (flags.size() != rowCount())
        throw std::length_error("incorrect channel data length");
    writeFlagColumn(channelMemberName(channel), flags);
}

void ChannelOverloadTable::setChannels(const std::map<std::uint64_t, std::vector<bool>>& channels) {
    // Guards begin() on an empty map. The first vector sets the length, so later ones may be
    // longer but not shorter.
    if (!channels.empty())
        setChannels(channels, 0, channels.begin()->second.size());
}

void ChannelOverloadTable::setChannels(const std::map<std::uint64_t, std::vector<bool>>& channels,
                                       std::uint64_t first, std::uint64_t last) {
    // The order test comes first, as last - first would wrap around if first were larger.
    if (first > last || rowCount() != last - first)
        throw std::length_error("incorrect data length");
    checkChannelColumns(channels, getNchannel(), last);
    const std::size_t width = channels.size();
    // Past the checks, an empty map means that no channel is stored; returning here also keeps the
    // filler from dividing by zero.
    if (width == 0)
        return;
    std::vector<const std::vector<bool>*> columns;
    for (const auto& [channel, flags] : channels)
        columns.push_back(&flags);
    // Captures locals by reference, which holds because the filler is used only within this call.
    const RowFiller rows = [&](std::uint64_t row, std::span<std::uint8_t> out) {
        const std::uint64_t count = out.size() / width;
        for (std::size_t k = 0; k < width; ++k) {
            const std::vector<bool>& flags = *columns[k];
            // std::vector<bool> offers no pointer to its elements, so flags are copied one at a
            // time. With 3 channels, row 2 of column 1 goes to byte 7.
            for (std::uint64_t r = 0; r < count; ++r)
                out[r * width + k] = flags[first + row + r] ? 1 : 0;
        }
    };
    // Each stored member takes the byte of its channel, in whatever order
    // the members are stored; in ascending order this is the stored type.
    const std::vector<h5::CompoundMember> members =
        ascendingColumnMembers(channelMembers(), h5::DataType::boolean(), {0, 1});
    // `width` is also the number of distinct stored channels, as checkChannelColumns has matched
    // the two, so each rank falls inside the row.
    writeAllRows(writableDataSet(), rows, h5::CompoundType(members, width));
}
