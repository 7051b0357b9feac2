#pragma once

#include "platform/h5/DataSet.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/DataSetTable.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The overload flags of one start, the dataset "overload" of its
// time-series group: one row per sample, the flag of each channel in a
// one-byte boolean member "chan_" + index. A column is read or written
// alone by name. A whole-dataset write takes its channels in ascending
// index and puts each into the member of its name, whatever the order the
// members are stored in; every check runs before anything is written, so a
// failed call leaves the dataset as it was.
//
// Copies share the dataset; a moved-from table holds none.
class ChannelOverloadTable : public DataSetTable {
public:
    std::uint64_t getNsample() const { return rowCount(); }

    // The channel indices of all members. A member name that carries no
    // channel index throws (see channelOfMember).
    std::set<std::uint64_t> getNchannel() const;

    // The flags of the channel, one per row; std::out_of_range "out of range
    // channel" for a channel that the dataset lacks, `flags` untouched.
    void getChannel(std::uint64_t channel, std::vector<bool>& flags) const;
    // The flags of each of the channels, read with one pass over the
    // dataset; std::out_of_range "out of range channel" for a channel that
    // the dataset lacks, before anything is read.
    std::map<std::uint64_t, std::vector<bool>>
    getChannels(const std::set<std::uint64_t>& channels) const;

    // What readChannels read, decoded once by decode() on any thread into
    // what getChannels gives, calling nothing of HDF5.
    class HeldFlags {
    public:
        std::map<std::uint64_t, std::vector<bool>> decode() &&;

    private:
        friend class ChannelOverloadTable;
        HeldFlags(HeldColumns<std::uint8_t> columns, std::set<std::uint64_t> channels)
            : m_columns(std::move(columns)), m_channels(std::move(channels)) {}

        HeldColumns<std::uint8_t> m_columns;
        std::set<std::uint64_t> m_channels;
    };
    // getChannels in two steps: the rows are read now, with the same checks
    // and refusals, and decoded later.
    HeldFlags readChannels(const std::set<std::uint64_t>& channels) const;

    // One column, one flag per row: std::out_of_range "out of range channel"
    // for a channel that the dataset lacks, std::length_error "incorrect
    // channel data length" for a vector that is not one flag per row.
    void setChannel(std::uint64_t channel, const std::vector<bool>& flags);

    // The whole dataset from elements [first, last) of the flags of every
    // stored channel: std::length_error "incorrect data length" unless
    // first <= last, the dataset has last - first rows and every vector at
    // least last elements; std::out_of_range "out of range channel" unless
    // the map holds exactly the stored channels.
    void setChannels(const std::map<std::uint64_t, std::vector<bool>>& channels,
                     std::uint64_t first, std::uint64_t last);
    // The same with first 0 and last the length of the first vector; an
    // empty map writes nothing.
    void setChannels(const std::map<std::uint64_t, std::vector<bool>>& channels);

protected:
    explicit ChannelOverloadTable(h5::DataSet dataSet) : DataSetTable(std::move(dataSet)) {}

private:
    friend ChannelOverloadTable
    createChannelOverloadTable(h5::Location& location, const std::string& name,
                               const std::vector<std::uint64_t>& channels, std::uint64_t nSample);
    friend ChannelOverloadTable openChannelOverloadTable(const h5::Location& location,
                                                         const std::string& name);

    std::vector<h5::CompoundMember> channelMembers() const;
    void checkChannel(std::uint64_t channel) const;
};
