/*
 * Reads and writes a compound dataset whose first member is a flag and whose further members each
 * hold one channel as doubles. Single columns go by member name through the helpers inherited from
 * DataSetTable. Combined reads ask for a row type with the flag first and the channels ascending,
 * then scatter the row blocks into columns, at once or later through HeldSamples. Whole-dataset
 * writes lay out rows as equal cells in that same order, and containerRowType ties each stored
 * member to its cell.
 */
#include "projectstore/storage/ChannelDataTable.h"

#include "projectstore/storage/ChannelMembers.h"
#include "projectstore/storage/ParallelDeflate.h"
#include "signalcore/model/SignalCoreContainer.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

namespace {

const char* const s_original_file = "OriginalFile";
const char* const s_pps = "pps";

std::vector<std::string> memberNames(const h5::CompoundType& type) {
    std::vector<std::string> names;
    for (const h5::CompoundMember& member : type.members())
        names.push_back(member.name);
    return names;
}

// Searches for a neighbouring pair that is equal or falls, so duplicates fail too: {0, 2, 5}
// passes, {0, 2, 2} does not. Empty and one-element lists pass.
bool ascendStrictly(const std::vector<std::uint64_t>& channels) {
    return std::adjacent_find(channels.begin(), channels.end(), std::greater_equal<>()) ==
           channels.end();
}

constexpr std::size_t s_cell = SignalCoreContainer::s_cell_size;

// Writes rows of a SignalCoreContainer, from element `first` of the columns
// on: the PPS flag in the first byte of cell 0 (the rest of it zero), the
// k-th channel of the map, in ascending index, in cell k + 1.
RowFiller containerRows(const std::vector<bool>& pps,
                        const std::map<std::uint64_t, std::vector<double>>& channels,
                        std::uint64_t first) {
    std::vector<const double*> columns;
    for (const auto& [channel, values] : channels)
        columns.push_back(values.data() + first);
    const std::size_t rowBytes = (columns.size() + 1) * s_cell;
    // The filler holds `pps` by reference and bare pointers into the channel vectors, so it must
    // not be used after the caller's data is gone.
    return [&pps, columns, rowBytes, first](std::uint64_t row, std::span<std::uint8_t> out) {
        // The row count follows from the span: with 2 channels a row is 3 cells, so a span of 30
        // cells takes 10 rows.
        const std::uint64_t count = out.size() / rowBytes;
        for (std::uint64_t r = 0; r < count; ++r) {
            std::uint8_t* cells = out.data() + r * rowBytes;
            std::fill_n(cells, s_cell, std::uint8_t{0});
            // `first` is added here but not for the columns, whose pointers were already advanced
            // by it. With first 100, row 20 and r 3 the flag is pps[123] and the sample is element
            // 123 of the channel's vector.
            cells[0] = pps[first + row + r] ? 1 : 0;
            for (std::size_t k = 0; k < columns.size(); ++k)
                std::memcpy(cells + (k + 1) * s_cell, columns[k] + row + r, s_cell);
        }
    };
}

// Whether the channels are exactly 0, 1, ..., count - 1.
bool areChannelsUpTo(const std::set<std::uint64_t>& channels, std::uint64_t count) {
    // A set has no duplicates, so the right size and the right maximum leave no room for a gap:
    // {0, 1, 3} has size 3 but ends in 3, not 2. The empty test keeps rbegin() from being
    // dereferenced when count is 0.
    return channels.size() == count && (channels.empty() || *channels.rbegin() == count - 1);
}

// Takes blocks of rows of the PPS flag and of the channels, in ascending
// index, laid out as `rowType`, into one vector per column. A column's
// memory is reserved whole and taken as the blocks come, so that the pages
// of rows not decoded yet are not in use.
class SampleScatter {
public:
    SampleScatter(const h5::CompoundType& rowType, const std::set<std::uint64_t>& channels,
                  std::uint64_t rows)
        : m_members(rowType.members()), m_row_bytes(rowType.size()), m_flags(rows) {
        for (const std::uint64_t channel : channels) {
            std::vector<double>& column = m_samples.channels[channel];
            column.reserve(rows);
            m_columns.push_back(&column);
        }
    }

    // The returned function captures `this`, so the scatter must stay in place and alive until the
    // last block is taken.
    RowBlockTaker taker() {
        return [this](std::uint64_t first, const std::uint8_t* rows, std::uint64_t count) {
            std::vector<double*> cells;
            for (std::vector<double>* column : m_columns) {
                // Blocks must come in ascending order without gaps, as resizing to an earlier end
                // would cut off decoded rows. For 1000 rows in blocks of 400 the size goes 400,
                // 800, 1000, within the reserved memory, so nothing is reallocated.
                column->resize(first + count);
                cells.push_back(column->data() + first);
            }
            for (std::uint64_t row = 0; row < count; ++row) {
                const std::uint8_t* record = rows + row * m_row_bytes;
                m_flags[first + row] = record[m_members[0].offset];
                // Member k + 1 belongs to column k because the flag is member 0; this needs a row
                // type built with the channels in the set's order. memcpy reads the double without
                // requiring the record to be aligned.
                for (std::size_t k = 0; k < cells.size(); ++k)
                    std::memcpy(cells[k] + row, record + m_members[k + 1].offset, sizeof(double));
            }
        };
    }

    // Turns each flag byte into a bool, nonzero being true, and gives the columns away, so no
    // block may be taken afterwards.
    ChannelDataTable::Samples samples() && {
        m_samples.pps.assign(m_flags.begin(), m_flags.end());
        return std::move(m_samples);
    }

private:
    std::vector<h5::CompoundMember> m_members;
    std::size_t m_row_bytes;
    std::vector<std::uint8_t> m_flags;
    ChannelDataTable::Samples m_samples;
    // Point at the vectors inside m_samples.channels. std::map leaves its elements where they are
    // on insertion, so pointers taken while the map is still being filled stay valid.
    std::vector<std::vector<double>*> m_columns;
};

} // namespace

// The base is initialised first and takes over the parameter, so the stored type must be asked of
// this->dataSet(), not of the moved-from `dataSet`.
ChannelDataTable::ChannelDataTable(h5::DataSet dataSet)
    : DataSetTable(std::move(dataSet)),
      m_row_type(rowType(memberNames(h5::CompoundType(this->dataSet().storedType())))) {}

// Only the position decides a member's type: the list is empty just for the first name, which
// becomes the boolean. With 8-byte doubles, pps, chan_0, chan_1 lie at offsets 0, 8 and 16.
h5::CompoundType ChannelDataTable::rowType(const std::vector<std::string>& memberNames) {
    std::vector<std::pair<std::string, h5::DataType>> members;
    for (const std::string& name : memberNames)
        members.emplace_back(name,
                             members.empty() ? h5::DataType::boolean() : h5::DataType::float64());
    return h5::CompoundType::naturallyAligned(members);
}

// Drops the first member whatever its name; a type without members gives an empty list.
std::vector<h5::CompoundMember> ChannelDataTable::channelMembers() const {
    std::vector<h5::CompoundMember> members = m_row_type.members();
    if (!members.empty())
        members.erase(members.begin());
    return members;
}

std::set<std::uint64_t> ChannelDataTable::getNchannel() const {
    const std::vector<std::uint64_t> channels = channelsOfMembers(channelMembers());
    return {channels.begin(), channels.end()};
}

void ChannelDataTable::checkChannel(std::uint64_t channel) const {
    if (!getNchannel().contains(channel))
        throw std::out_of_range("out of range channel");
}

void ChannelDataTable::getChannel(std::uint64_t channel, std::vector<double>& data) const {
    checkChannel(channel);
    data = readColumn<double>(channelMemberName(channel), h5::DataType::float64());
}

std::map<std::uint64_t, std::vector<double>>
ChannelDataTable::getChannels(const std::set<std::uint64_t>& channels) const {
    for (const std::uint64_t channel : channels)
        checkChannel(channel);
    // Names and results are matched by position alone, both following the ascending order of the
    // set.
    return columnsByChannel(
        channels, readColumns<double>(channelMemberNames(channels), h5::DataType::float64()));
}

void ChannelDataTable::getPPS(std::vector<bool>& pps) const {
    pps = readFlagColumn(s_pps);
}

h5::CompoundType
ChannelDataTable::ppsAndChannelsType(const std::set<std::uint64_t>& channels) const {
    for (const std::uint64_t channel : channels)
        checkChannel(channel);
    std::vector<std::string> names = channelMemberNames(channels);
    // The flag has to go in front, since rowType makes the first name the boolean and
    // SampleScatter reads member 0 as the flag.
    names.insert(names.begin(), s_pps);
    h5::CompoundType type = rowType(names);
    // Checked here so that a refusal comes before SampleScatter allocates columns of rowCount()
    // elements.
    dataSet().checkReadable(0, rowCount(), type.size());
    return type;
}

ChannelDataTable::Samples
ChannelDataTable::getPPSAndChannels(const std::set<std::uint64_t>& channels) const {
    const h5::CompoundType type = ppsAndChannelsType(channels);
    SampleScatter scatter(type, channels, rowCount());
    forEachRowBlock(type, scatter.taker());
    return std::move(scatter).samples();
}

ChannelDataTable::HeldSamples
ChannelDataTable::readPPSAndChannels(const std::set<std::uint64_t>& channels) const {
    h5::CompoundType type = ppsAndChannelsType(channels);
    // Must run before `type` is moved into the result. The type, channels and row count travel
    // with the blocks because decode() has no dataset to ask.
    HeldRowBlocks rows = readRowBlocks(type);
    return {std::move(rows), std::move(type), channels, rowCount()};
}

ChannelDataTable::HeldSamples::HeldSamples(HeldRowBlocks rows, h5::CompoundType rowType,
                                           std::set<std::uint64_t> channels,
                                           std::uint64_t rowCount)
    : m_rows(std::move(rows)), m_row_type(std::move(rowType)), m_channels(std::move(channels)),
      m_row_count(rowCount) {}

ChannelDataTable::Samples ChannelDataTable::HeldSamples::decode() && {
    SampleScatter scatter(m_row_type, m_channels, m_row_count);
    std::move(m_rows).forEachBlock(scatter.taker());
    return std::move(scatter).samples();
}

std::string ChannelDataTable::getOrigFile() const {
    return dataSet().attribute(s_original_file).read<std::string>();
}

void ChannelDataTable::setChannel(std::uint64_t channel, const std::vector<double>& data) {
    checkChannel(channel);
    if (data.size() != rowCount())
        throw std::length_error("incorrect channel data length");
    writeColumn<double>(channelMemberName(channel), h5::DataType::float64(), data);
}

void ChannelDataTable::setPPS(const std::vector<bool>& pps) {
    if (pps.size() != rowCount())
        throw std::length_error("incorrect pps data length");
    writeFlagColumn(s_pps, pps);
}

void ChannelDataTable::setData(const std::vector<bool>& pps,
                               const std::map<std::uint64_t, std::vector<double>>& channels) {
    // The flags set the length: channel vectors may be longer, and their surplus is ignored.
    setData(pps, channels, 0, pps.size());
}

void ChannelDataTable::setData(const std::vector<bool>& pps,
                               const std::map<std::uint64_t, std::vector<double>>& channels,
                               std::uint64_t first, std::uint64_t last) {
    // `first > last` is tested before the subtraction, which would wrap around for unsigned
    // values. Elements [100, 400) need 300 rows and at least 400 flags.
    if (first > last || pps.size() < last || rowCount() != last - first)
        throw std::length_error("incorrect data length");
    checkChannelColumns(channels, getNchannel(), last);
    writeAllRows(writableDataSet(), containerRows(pps, channels, first), containerRowType());
}

void ChannelDataTable::setData(const SignalCoreContainer& container) {
    if (rowCount() != container.getNSample())
        throw std::length_error("incorrect data length");
    // A container's columns carry no channel index, only a position. With channels 0 and 2 stored,
    // its column 1 would land in channel 2.
    if (!areChannelsUpTo(getNchannel(), container.getNChan()))
        throw std::out_of_range("out of range channel");
    const std::size_t bytes = container.getNSample() * (container.getNChan() + 1) * s_cell;
    writeRows({container.getData(), bytes});
}

void ChannelDataTable::setOrigFile(const std::string& path) {
    writableDataSet().attribute(s_original_file).write<std::string>(path);
}

// Channels stored in ascending index lie where a container has them: the
// row type is the container's layout, which HDF5 writes as it stands.
// Otherwise each stored member is mapped to its channel's cell by name.
h5::CompoundType ChannelDataTable::containerRowType() const {
    const std::vector<h5::CompoundMember> channels = channelMembers();
    // Must be strict: a repeated channel goes on to the mapping below, where its two members
    // overlap and the compound refuses them.
    if (!channels.empty() && ascendStrictly(channelsOfMembers(channels)))
        return m_row_type;
    // Stored as chan_5, chan_2, channel 2 has rank 0 and goes to cell 1, channel 5 has rank 1 and
    // goes to cell 2.
    std::vector<h5::CompoundMember> members =
        ascendingColumnMembers(channels, h5::DataType::float64(), {s_cell, s_cell});
    const std::vector<h5::CompoundMember> stored = m_row_type.members();
    // Uses the stored name of the first member, so the flag is matched even if it is not called
    // "pps".
    if (!stored.empty())
        members.insert(members.begin(), {stored.front().name, h5::DataType::boolean(), 0});
    return h5::CompoundType(members, s_cell * (1 + getNchannel().size()));
}

void ChannelDataTable::writeRows(std::span<const std::uint8_t> rows) {
    writeAllRows(writableDataSet(), rows, containerRowType());
}
