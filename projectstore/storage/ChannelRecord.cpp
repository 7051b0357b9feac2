/*
 * Pins the memory layout of a channel row at compile time and builds the HDF5 compound that maps
 * each member name to its place in that struct. The compound takes its offsets and total size from
 * the struct, so rows move between a dataset and Project_Channel_t without a conversion step of
 * their own. A field that is added, moved or resized has to change in the struct, the asserts and
 * the member list together.
 */
#include "projectstore/storage/ChannelRecord.h"

#include <cstddef>

// The last member ends at byte 100, and the 8-byte alignment of the struct rounds that up to 104.
// One more bool after gapFiller would still give 104, so this check alone does not notice it.
static_assert(sizeof(Project_Channel_t) == 104);
static_assert(offsetof(Project_Channel_t, ID) == 0);
static_assert(offsetof(Project_Channel_t, statusID) == 8);
static_assert(offsetof(Project_Channel_t, channelIndex) == 16);
static_assert(offsetof(Project_Channel_t, AID) == 24);
static_assert(offsetof(Project_Channel_t, BID) == 32);
static_assert(offsetof(Project_Channel_t, MID) == 40);
static_assert(offsetof(Project_Channel_t, NID) == 48);
static_assert(offsetof(Project_Channel_t, type) == 56);
static_assert(offsetof(Project_Channel_t, rsCheck) == 64);
static_assert(offsetof(Project_Channel_t, maxRx) == 72);
static_assert(offsetof(Project_Channel_t, gain) == 80);
static_assert(offsetof(Project_Channel_t, offset) == 88);
static_assert(offsetof(Project_Channel_t, gainIndex) == 96);
static_assert(offsetof(Project_Channel_t, ABUsed) == 97);
static_assert(offsetof(Project_Channel_t, MNUsed) == 98);
static_assert(offsetof(Project_Channel_t, gapFiller) == 99);

h5::CompoundType createChannelType() {
    using h5::DataType;
    using C = Project_Channel_t;
    // HDF5 matches compound members by name, so these names are what the column views of
    // ChannelTable must repeat exactly. The kind goes out as a plain uint8, which is the
    // underlying type of Channel_Data_t.
    return h5::CompoundType({{"ID", DataType::uint64(), offsetof(C, ID)},
                             {"statusID", DataType::uint64(), offsetof(C, statusID)},
                             {"channelIndex", DataType::uint64(), offsetof(C, channelIndex)},
                             {"AID", DataType::uint64(), offsetof(C, AID)},
                             {"BID", DataType::uint64(), offsetof(C, BID)},
                             {"MID", DataType::uint64(), offsetof(C, MID)},
                             {"NID", DataType::uint64(), offsetof(C, NID)},
                             {"type", DataType::uint8(), offsetof(C, type)},
                             {"rsCheck", DataType::float64(), offsetof(C, rsCheck)},
                             {"maxRx", DataType::float64(), offsetof(C, maxRx)},
                             {"gain", DataType::float64(), offsetof(C, gain)},
                             {"offset", DataType::float64(), offsetof(C, offset)},
                             {"gainIndex", DataType::uint8(), offsetof(C, gainIndex)},
                             {"ABUsed", DataType::boolean(), offsetof(C, ABUsed)},
                             {"MNUsed", DataType::boolean(), offsetof(C, MNUsed)},
                             {"gapFiller", DataType::boolean(), offsetof(C, gapFiller)}},
                            sizeof(C));
}
