#include "projectstore/storage/ChannelTable.h"

#include <cstddef>

const h5::CompoundType ChannelTable::s_indexed_channel_type = createChannelType();

const h5::CompoundType ChannelTable::s_start_view_type(
    {{"ID", h5::DataType::uint64(), offsetof(ids_start_t, ID)},
     {"statusID", h5::DataType::uint64(), offsetof(ids_start_t, statusID)},
     {"channelIndex", h5::DataType::uint64(), offsetof(ids_start_t, channelIndex)}},
    sizeof(ids_start_t));

ChannelTable createChannelTable(h5::Location& location, const std::string& name) {
    return IndexedTableFiles::create<ChannelTable>(location, name);
}

ChannelTable openChannelTable(const h5::Location& location, const std::string& name) {
    return IndexedTableFiles::open<ChannelTable>(location, name);
}
