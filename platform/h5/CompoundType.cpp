/*
 * Builds HDF5 compound types from member lists and answers questions about their layout.
 * naturallyAligned() works out the offsets itself and then builds through the same constructor
 * that takes explicit ones. The byte-level queries start from members() and recurse into nested
 * compounds: memberBytes() turns the members into ranges, and clearedRecords() copies just those
 * ranges. Lookups by name ask HDF5 for the member's index instead.
 */
#include "platform/h5/CompoundType.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"

#include <algorithm>
#include <cstring>

namespace h5 {
namespace {

hid_t createCompound(std::size_t size) {
    return checked<DataTypeException>("cannot create a compound type",
                                      [&] { return H5Tcreate(H5T_COMPOUND, size); });
}

// Integer division drops the remainder, so offset 5 with alignment 4 gives (5 + 3) / 4 * 4 = 8,
// while 8 stays 8. The alignment must not be 0.
std::size_t alignedUp(std::size_t offset, std::size_t alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

// members() calls this with the library lock already held, so one thread must be able to take the
// lock twice.
std::string memberName(hid_t type, unsigned index) {
    const auto lock = lockLibrary();
    char* name = H5Tget_member_name(type, index);
    if (name == nullptr)
        throw DataTypeException(failureText("cannot read the name of a compound member"));
    // HDF5 allocated the name, so it is copied first and then given back to HDF5's own allocator.
    std::string text(name);
    H5free_memory(name);
    return text;
}

} // namespace

// H5Tinsert refuses a member that overlaps an earlier one or ends beyond `size`, so a bad layout
// throws here.
CompoundType::CompoundType(const std::vector<CompoundMember>& members, std::size_t size)
    : DataType(createCompound(size)) {
    for (const CompoundMember& member : members) {
        checked<DataTypeException>(onName("cannot insert the compound member", member.name), [&] {
            return H5Tinsert(id(), member.name.c_str(), member.offset, member.type.id());
        });
    }
}

// The class is asked of the base, which has already taken over the handle; a throw from the body
// still destroys that base.
CompoundType::CompoundType(DataType type) : DataType(std::move(type)) {
    if (typeClass() != TypeClass::Compound)
        throw DataTypeException("the type is not a compound");
}

CompoundType
CompoundType::naturallyAligned(const std::vector<std::pair<std::string, DataType>>& members) {
    // Members of 1, 8 and 2 bytes land at offsets 0, 8 and 16. They end at 18, which the largest
    // size, 8, rounds up to a record of 24, so that in an array of records each member stays
    // aligned.
    std::vector<CompoundMember> placed;
    std::size_t offset = 0;
    std::size_t largest = 1;
    for (const auto& [name, type] : members) {
        const std::size_t size = type.size();
        if (size != 1 && size != 2 && size != 4 && size != 8)
            throw DataTypeException(onName("no natural alignment for the member", name));
        offset = alignedUp(offset, size);
        placed.push_back({name, type, offset});
        offset += size;
        largest = std::max(largest, size);
    }
    // HDF5 creates no compound of 0 bytes, so an empty member list gives a record of 1 byte.
    return CompoundType(placed, alignedUp(std::max<std::size_t>(offset, 1), largest));
}

std::vector<CompoundMember> CompoundType::members() const {
    const int count = checked<DataTypeException>("cannot count the compound members",
                                                 [&] { return H5Tget_nmembers(id()); });
    std::vector<CompoundMember> result;
    for (unsigned index = 0; index < static_cast<unsigned>(count); ++index) {
        DataType type(checked<DataTypeException>("cannot read the type of a compound member",
                                                 [&] { return H5Tget_member_type(id(), index); }));
        const auto lock = lockLibrary();
        result.push_back(
            {memberName(id(), index), std::move(type), H5Tget_member_offset(id(), index)});
    }
    return result;
}

namespace {

// `base` is where the enclosing record starts within the outermost one: a nested compound at 8
// with a 2-byte member at 4 adds [12, 14).
void addMemberBytes(const CompoundType& type, std::size_t base,
                    std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
    for (const CompoundMember& member : type.members()) {
        const std::size_t begin = base + member.offset;
        if (member.type.typeClass() == TypeClass::Compound)
            addMemberBytes(CompoundType(member.type), begin, ranges);
        else
            ranges.emplace_back(begin, begin + member.type.size());
    }
}

} // namespace

std::vector<std::pair<std::size_t, std::size_t>> CompoundType::memberBytes() const {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    addMemberBytes(*this, 0, ranges);
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<std::size_t, std::size_t>> merged;
    for (const auto& range : ranges) {
        // Sorted by begin, a range can only touch or overlap the last merged one. [0, 4), [4, 8),
        // [16, 18) become [0, 8), [16, 18); the maximum keeps the end right when a range lies
        // inside the previous one.
        if (!merged.empty() && range.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    return merged;
}

// Starts from zeros and copies only what members hold. `records` must span count * size() bytes,
// and members must lie within the record, or the copy would leave the row.
std::vector<std::uint8_t> CompoundType::clearedRecords(const void* records,
                                                      std::size_t count) const {
    const std::size_t recordSize = size();
    const auto held = memberBytes();
    const auto* source = static_cast<const std::uint8_t*>(records);
    std::vector<std::uint8_t> cleared(count * recordSize, 0);
    for (std::size_t row = 0; row < count; ++row) {
        for (const auto& [begin, end] : held)
            std::memcpy(&cleared[row * recordSize + begin], &source[row * recordSize + begin],
                        end - begin);
    }
    return cleared;
}

bool CompoundType::membersWithinRecord() const {
    const std::size_t record = size();
    for (const CompoundMember& member : members()) {
        const std::size_t memberSize = member.type.size();
        // Subtracting after the first test avoids a sum that could wrap around. In a record of 16,
        // a member at 12 with 8 bytes fails because 8 > 16 - 12.
        if (member.offset > record || memberSize > record - member.offset)
            return false;
        if (member.type.typeClass() == TypeClass::Compound &&
            !CompoundType(member.type).membersWithinRecord())
            return false;
    }
    return true;
}

bool CompoundType::hasMember(const std::string& name) const {
    const auto lock = lockLibrary();
    const bool found = H5Tget_member_index(id(), name.c_str()) >= 0;
    // A missing name is an ordinary answer here, so the error that the lookup left on HDF5's stack
    // is dropped.
    H5Eclear2(H5E_DEFAULT);
    return found;
}

DataType CompoundType::memberType(const std::string& name) const {
    const int index = checked<DataTypeException>(onName("no compound member", name), [&] {
        return H5Tget_member_index(id(), name.c_str());
    });
    return DataType(
        checked<DataTypeException>(onName("cannot read the type of the member", name), [&] {
            return H5Tget_member_type(id(), static_cast<unsigned>(index));
        }));
}

} // namespace h5
