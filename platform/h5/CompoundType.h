#pragma once

#include "platform/h5/DataType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace h5 {

struct CompoundMember {
    std::string name;
    DataType type;
    std::size_t offset = 0;
};

// A compound datatype: named members at byte offsets in a record of a given
// size. Reading or writing through a compound converts the stored members to
// the members of the same name; a member that the other side lacks is left
// as the buffer held it.
class CompoundType : public DataType {
public:
    // The members at their offsets in a record of `size` bytes.
    CompoundType(const std::vector<CompoundMember>& members, std::size_t size);
    // A type read from a file (a dataset's stored type, a committed type);
    // throws DataTypeException when it is not a compound.
    explicit CompoundType(DataType type);

    // Members of 1, 2, 4 or 8 bytes laid out by natural alignment: each at
    // the next multiple of its own size, the record size rounded up to a
    // multiple of the largest member size.
    static CompoundType
    naturallyAligned(const std::vector<std::pair<std::string, DataType>>& members);

    // The members in the order of their index in the type.
    std::vector<CompoundMember> members() const;
    bool hasMember(const std::string& name) const;

    // The bytes of a record that members hold (members of nested compounds
    // counted one by one), as ascending, disjoint [begin, end) ranges; the
    // bytes between them are padding.
    std::vector<std::pair<std::size_t, std::size_t>> memberBytes() const;
    // `count` records laid out as this type, copied with every byte between
    // their members 0, whatever the records held there.
    std::vector<std::uint8_t> clearedRecords(const void* records, std::size_t count) const;
    // Whether every member, and every member of a nested compound, ends
    // inside its record (offset + size at most the record's size). A type
    // read from a damaged file may place a member beyond its record, and
    // HDF5's conversion of such a type reads and writes past its buffers.
    bool membersWithinRecord() const;
    // The type of the member of that name; throws DataTypeException when
    // there is none.
    DataType memberType(const std::string& name) const;
};

} // namespace h5
