#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/DataSetTable.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

class SignalCoreContainer;

// The samples of one start, the dataset "data" of its time-series group:
// one row per sample, the PPS flag of the sample in the first member
// ("pps") and the value of each channel in a member "chan_" + index. A
// column is read or written alone by name. A whole-dataset write takes its
// channels in ascending index and puts each into the member of its name,
// whatever the order the members are stored in; every check runs before
// anything is written, so a failed call leaves the dataset as it was.
//
// Copies share the dataset and the row type; a moved-from table holds none.
class ChannelDataTable : public DataSetTable {
public:
    std::uint64_t getNsample() const { return rowCount(); }

    // The channel indices of the members after the first. A member name that
    // carries no channel index throws (see channelOfMember).
    std::set<std::uint64_t> getNchannel() const;

    // The samples of the channel, one per row; std::out_of_range "out of
    // range channel" for a channel that the dataset lacks, `data` untouched.
    void getChannel(std::uint64_t channel, std::vector<double>& data) const;
    // The samples of each of the channels, read with one pass over the
    // dataset; std::out_of_range "out of range channel" for a channel that
    // the dataset lacks, before anything is read.
    std::map<std::uint64_t, std::vector<double>>
    getChannels(const std::set<std::uint64_t>& channels) const;
    void getPPS(std::vector<bool>& pps) const;
    // The PPS flags and the samples of each of the channels, all from one
    // pass over the dataset, each value as getPPS and getChannel give it;
    // std::out_of_range "out of range channel" for a channel that the
    // dataset lacks, before anything is read.
    struct Samples {
        std::vector<bool> pps;
        std::map<std::uint64_t, std::vector<double>> channels;
    };
    Samples getPPSAndChannels(const std::set<std::uint64_t>& channels) const;

    // What readPPSAndChannels read, decoded once by decode() on any thread
    // into what getPPSAndChannels gives, calling nothing of HDF5; a chunk
    // that does not inflate to its rows throws std::runtime_error there.
    class HeldSamples {
    public:
        Samples decode() &&;

    private:
        friend class ChannelDataTable;
        HeldSamples(HeldRowBlocks rows, h5::CompoundType rowType,
                    std::set<std::uint64_t> channels, std::uint64_t rowCount);

        HeldRowBlocks m_rows;
        h5::CompoundType m_row_type;
        std::set<std::uint64_t> m_channels;
        std::uint64_t m_row_count;
    };
    // getPPSAndChannels in two steps: the rows are read now, with the same
    // checks and refusals, and decoded later.
    HeldSamples readPPSAndChannels(const std::set<std::uint64_t>& channels) const;
    // The recording file the samples came from ("OriginalFile").
    std::string getOrigFile() const;

    // One column, one value per row: std::out_of_range "out of range
    // channel" for a channel that the dataset lacks, std::length_error
    // "incorrect channel data length" / "incorrect pps data length" for a
    // vector that is not one value per row.
    void setChannel(std::uint64_t channel, const std::vector<double>& data);
    void setPPS(const std::vector<bool>& pps);

    // The whole dataset from elements [first, last) of the PPS flags and of
    // the samples of every stored channel: std::length_error "incorrect
    // data length" unless first <= last, the dataset has last - first rows
    // and every vector at least last elements; std::out_of_range "out of
    // range channel" unless the map holds exactly the stored channels.
    void setData(const std::vector<bool>& pps,
                 const std::map<std::uint64_t, std::vector<double>>& channels, std::uint64_t first,
                 std::uint64_t last);
    // The same with first 0 and last the number of PPS flags.
    void setData(const std::vector<bool>& pps,
                 const std::map<std::uint64_t, std::vector<double>>& channels);
    // The whole dataset from a container whose column k holds channel k:
    // std::length_error "incorrect data length" unless it has one sample per
    // row, std::out_of_range "out of range channel" unless the stored
    // channels are exactly 0 .. its channel count - 1.
    void setData(const SignalCoreContainer& container);

    void setOrigFile(const std::string& path);

protected:
    // Takes the dataset's stored member names into the row type: the first
    // member a native boolean, every further one a double, laid out by
    // natural alignment.
    explicit ChannelDataTable(h5::DataSet dataSet);

private:
    friend ChannelDataTable createChannelDataTable(h5::Location& location, const std::string& name,
                                                   const std::vector<std::uint64_t>& channels,
                                                   std::uint64_t nSample);
    friend ChannelDataTable openChannelDataTable(const h5::Location& location,
                                                 const std::string& name);

    static h5::CompoundType rowType(const std::vector<std::string>& memberNames);
    // The row type of the PPS flags and of the channels, after checking that
    // each channel is stored and that every row can be read.
    h5::CompoundType ppsAndChannelsType(const std::set<std::uint64_t>& channels) const;
    std::vector<h5::CompoundMember> channelMembers() const;
    void checkChannel(std::uint64_t channel) const;
    // The memory type of a container's rows, each stored member at the cell
    // of its channel.
    h5::CompoundType containerRowType() const;
    // Writes rows laid out as a container's over the whole dataset.
    void writeRows(std::span<const std::uint8_t> rows);

    h5::CompoundType m_row_type;
};
