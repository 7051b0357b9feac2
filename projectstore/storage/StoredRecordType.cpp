/*
 * Decides whether a stored row type can be read as a given record by comparing members by name,
 * and throws if it cannot.
 */
#include "projectstore/storage/StoredRecordType.h"

#include <stdexcept>

namespace {

// The stored member holds the same kind of value as the record's.
bool sameKind(const h5::DataType& stored, const h5::DataType& expected) {
    if (expected.isVariableLengthString())
        return stored.isVariableLengthString();
    if (stored.typeClass() != expected.typeClass())
        return false;
    // For a nested compound only the class is compared, not its size or members. Otherwise sizes
    // must agree: a 4-byte integer stored for an 8-byte one is refused.
    return expected.typeClass() == h5::TypeClass::Compound || stored.size() == expected.size();
}

bool holdsRecord(const h5::DataType& stored, const h5::CompoundType& record, bool everyMember) {
    if (stored.typeClass() != h5::TypeClass::Compound)
        return false;
    // The class check above must come first, since only a compound type can be viewed as one.
    const h5::CompoundType storedRecord(stored);
    if (!storedRecord.membersWithinRecord())
        return false;
    // The loop runs over the expected members, so extra stored members are ignored.
    for (const h5::CompoundMember& member : record.members()) {
        if (!storedRecord.hasMember(member.name)) {
            if (everyMember)
                return false;
        } else if (!sameKind(storedRecord.memberType(member.name), member.type)) {
            return false;
        }
    }
    return true;
}

} // namespace

void checkStoredRecord(const h5::DataType& stored, const h5::CompoundType& record,
                       bool everyMember) {
    if (!holdsRecord(stored, record, everyMember))
        throw std::runtime_error("corrupted file");
}
