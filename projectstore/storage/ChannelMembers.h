#pragma once

#include "platform/h5/CompoundType.h"
#include "projectstore/storage/DecimalName.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The members of a start's time-series compounds that hold one channel
// each: "chan_" followed by the channel index in decimal, as chan_0, chan_12.

inline std::string channelMemberName(std::uint64_t channel) {
    return "chan_" + std::to_string(channel);
}

// The member names of the channels, in their order.
template <class Channels> std::vector<std::string> channelMemberNames(const Channels& channels) {
    std::vector<std::string> names;
    for (const std::uint64_t channel : channels)
        names.push_back(channelMemberName(channel));
    return names;
}

// Columns read for the channels in ascending index, each by its channel.
template <class Value>
std::map<std::uint64_t, std::vector<Value>>
columnsByChannel(const std::set<std::uint64_t>& channels, std::vector<std::vector<Value>> columns) {
    std::map<std::uint64_t, std::vector<Value>> byChannel;
    auto column = columns.begin();
    for (const std::uint64_t channel : channels)
        byChannel.emplace(channel, std::move(*column++));
    return byChannel;
}

// The channel index of a member name: the decimal digits that follow its
// first five characters, read as leadingDecimal reads them. A name shorter
// than five characters throws std::out_of_range "invalid string position".
inline std::uint64_t channelOfMember(const std::string& name) {
    constexpr std::size_t prefixLength = 5;
    if (name.size() < prefixLength)
        throw std::out_of_range("invalid string position");
    return leadingDecimal(std::string_view(name).substr(prefixLength));
}

// The channel index of each member, in member order.
inline std::vector<std::uint64_t>
channelsOfMembers(const std::vector<h5::CompoundMember>& channelMembers) {
    std::vector<std::uint64_t> channels;
    channels.reserve(channelMembers.size());
    for (const h5::CompoundMember& member : channelMembers)
        channels.push_back(channelOfMember(member.name));
    return channels;
}

// Where the columns of a whole-dataset buffer lie in its rows: column k,
// which holds the channel of rank k in ascending index, starts at
// first + k * width.
struct ChannelColumns {
    std::size_t first = 0;
    std::size_t width = 0;
};

// The memory members that put each channel member of a stored compound at
// the buffer column of its channel, whatever the stored member order. Two
// members of one channel would overlap, which the compound refuses.
inline std::vector<h5::CompoundMember>
ascendingColumnMembers(const std::vector<h5::CompoundMember>& channelMembers,
                       const h5::DataType& columnType, ChannelColumns columns) {
    const std::vector<std::uint64_t> channels = channelsOfMembers(channelMembers);
    std::vector<std::uint64_t> ascending = channels;
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    std::vector<h5::CompoundMember> placed;
    for (std::size_t j = 0; j < channelMembers.size(); ++j) {
        const auto rank = static_cast<std::size_t>(
            std::lower_bound(ascending.begin(), ascending.end(), channels[j]) - ascending.begin());
        placed.push_back(
            {channelMembers[j].name, columnType, columns.first + rank * columns.width});
    }
    return placed;
}

// Checks the columns that a whole-dataset write takes, elements
// [first, last) of each, against the channels stored: the same channels
// (std::out_of_range "out of range channel" at the first that differs) and
// no column shorter than `last` (std::length_error "incorrect data length"),
// whichever comes first in ascending index.
template <class Value>
void checkChannelColumns(const std::map<std::uint64_t, std::vector<Value>>& columns,
                         const std::set<std::uint64_t>& stored, std::uint64_t last) {
    if (columns.size() != stored.size())
        throw std::out_of_range("out of range channel");
    auto channel = stored.begin();
    for (const auto& [index, values] : columns) {
        if (index != *channel++)
            throw std::out_of_range("out of range channel");
        if (values.size() < last)
            throw std::length_error("incorrect data length");
    }
}
