/*
 * Moves rows between memory and a one-dimensional HDF5 dataset. Public reads first check the row
 * range and whether the stored bytes can back the size, then end in readInto(); writes end in
 * writeFrom(). Both hold the library lock throughout, take the stored type from a per-handle cache
 * that admits no compound with members beyond its record, and pair a row selection in the file
 * with an equally long memory space. Strings travel as records of a single char pointer. Writing
 * does not grow a dataset: resize() has to come first.
 */
#include "platform/h5/DataSet.h"

#include "platform/h5/CompoundType.h"
#include "platform/h5/LibraryCall.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace h5 {
namespace {

constexpr std::uint64_t s_largest_deflate_ratio = 1032;

// Saturates instead of wrapping: 2^40 * 2^30 would wrap to 0 and slip under the limits in
// checkReadable(), but gives the largest value here. The test for 0 guards the division.
std::uint64_t multiplied(std::uint64_t a, std::uint64_t b) {
    if (b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b)
        return std::numeric_limits<std::uint64_t>::max();
    return a * b;
}

// Whether a type holds strings or variable-length sequences anywhere, whose
// stored elements HDF5 sizes otherwise than their types say.
bool holdsStringsOrSequences(const DataType& type) {
    // H5Tdetect_class also searches nested members; it returns a positive value when the class
    // occurs and 0 when it does not.
    for (const H5T_class_t typeClass : {H5T_STRING, H5T_VLEN}) {
        if (checked<DataTypeException>("cannot inspect a type",
                                       [&] { return H5Tdetect_class(type.id(), typeClass); }) > 0)
            return true;
    }
    return false;
}

// The transfer of `count` rows between `memoryType` and the stored type
// (which holds strings or sequences, or not), with a conversion buffer no
// larger than the rows need; HDF5's default one for rows that hold strings
// or sequences.
DataTransferProperties transferOf(std::uint64_t count, const DataType& memoryType,
                                  const DataType& storedType, bool storedHoldsStrings) {
    DataTransferProperties transfer;
    // A row has to fit in the buffer both before and after conversion, so the larger size counts:
    // 24 bytes in memory and 40 stored are sized as 40.
    if (!holdsStringsOrSequences(memoryType) && !storedHoldsStrings)
        transfer.setConversionBytes(
            conversionBytesFor(count, std::max(memoryType.size(), storedType.size())));
    return transfer;
}

// A record of one variable-length string member, as HDF5 reads and writes it.
CompoundType stringMemberType(const std::string& member) {
    // With its one member at offset 0 and the size of a pointer, an array of char* is at the same
    // time an array of these records.
    return CompoundType({{member, DataType::utf8String(), 0}}, sizeof(char*));
}

// The strings that HDF5 allocates when it reads into `texts`, freed when
// this goes (also after a failed read: HDF5 only sets what it allocated).
class AllocatedStrings {
public:
    // Keeps references to both arguments, so they must outlive this object; the space is built now
    // because the destructor needs it to describe the array.
    AllocatedStrings(std::vector<char*>& texts, const CompoundType& type)
        : m_texts(texts), m_type(type), m_space(DataSpace::fixedRows(texts.size())) {}
    AllocatedStrings(const AllocatedStrings&) = delete;
    AllocatedStrings& operator=(const AllocatedStrings&) = delete;
    ~AllocatedStrings() {
        if (m_texts.empty())
            return;
        const auto lock = lockLibrary();
        // Reclaiming walks the pointers as the type describes them and skips null ones. A
        // destructor must not throw, so a failure is only cleared from the error stack.
        if (H5Dvlen_reclaim(m_type.id(), m_space.id(), H5P_DEFAULT, m_texts.data()) < 0)
            H5Eclear2(H5E_DEFAULT);
    }

private:
    std::vector<char*>& m_texts;
    const CompoundType& m_type;
    DataSpace m_space;
};

// Refuses a stored compound with a member beyond its record before HDF5
// converts rows of it.
void checkStoredRecord(const DataType& stored) {
    // The class is tested first because constructing a CompoundType from any other class throws.
    if (stored.typeClass() == TypeClass::Compound && !CompoundType(stored).membersWithinRecord())
        throw DataTypeException("a member of the stored record lies beyond its " +
                                std::to_string(stored.size()) + " bytes");
}

// 50 bytes in rows of 24 leave 2 over and are refused; an empty block passes, since 0 divides
// evenly.
void checkWholeRows(std::size_t bytes, std::size_t rowSize) {
    if (bytes % rowSize != 0)
        throw DataTypeException("a block of " + std::to_string(bytes) +
                                " bytes is no whole number of rows of " + std::to_string(rowSize));
}

} // namespace

DataSpace DataSet::space() const {
    return DataSpace(checked<DataSetException>("cannot read the dataspace of a dataset",
                                               [&] { return H5Dget_space(id()); }));
}

std::uint64_t DataSet::rows() const {
    return space().extent();
}

std::uint64_t DataSet::maximumRows() const {
    return space().maximumExtent();
}

// Sets the total number of rows rather than adding to it; rows beyond a smaller total are lost.
// HDF5 allows this for chunked datasets, up to their maximum extent.
void DataSet::resize(std::uint64_t rows) {
    const hsize_t extent = rows;
    checked<DataSetException>("cannot resize a dataset",
                              [&] { return H5Dset_extent(id(), &extent); });
}

DataType DataSet::storedType() const {
    return DataType(checked<DataSetException>("cannot read the type of a dataset",
                                              [&] { return H5Dget_type(id()); }));
}

// The returned reference points into the cache of this handle, so readInto() and writeFrom() keep
// the lock for as long as they use it.
const DataSet::StoredRecord& DataSet::storedRecord() const {
    const auto lock = lockLibrary();
    if (!m_stored.record) {
        DataType type = storedType();
        // Runs before the cache is filled, so a refused type is never stored and each later
        // transfer is refused again.
        checkStoredRecord(type);
        const bool strings = holdsStringsOrSequences(type);
        m_stored.record = StoredRecord{.type = std::move(type), .holdsStringsOrSequences = strings};
    }
    return *m_stored.record;
}

DataSetCreationProperties DataSet::creationProperties() const {
    return DataSetCreationProperties(
        checked<DataSetException>("cannot read the creation properties of a dataset",
                                  [&] { return H5Dget_create_plist(id()); }));
}

DataSetAccessProperties DataSet::accessProperties() const {
    return DataSetAccessProperties(
        checked<DataSetException>("cannot read the access properties of a dataset",
                                  [&] { return H5Dget_access_plist(id()); }));
}

// HDF5 steps through the buffer by the memory type's size: a 20-byte type over 24-byte records
// would misplace every row after the first.
void DataSet::checkRecordSize(const DataType& memoryType, std::size_t recordSize) {
    if (memoryType.size() != recordSize)
        throw DataTypeException("the memory type is " + std::to_string(memoryType.size()) +
                                " bytes for records of " + std::to_string(recordSize));
}

void DataSet::checkReadable(std::uint64_t first, std::uint64_t count,
                            std::size_t recordSize) const {
    const std::uint64_t available = rows();
    // Comparing against the rows left avoids overflow in first + count: with 100 rows, first 90
    // and count 20 fail because 20 > 10. The first test keeps the subtraction from wrapping.
    if (first > available || count > available - first)
        throw DataSetException("rows " + std::to_string(first) + " + " + std::to_string(count) +
                               " beyond the " + std::to_string(available) + " rows of the dataset");
    if (multiplied(count, recordSize) <= s_unchecked_read_bytes)
        return;
    // Measured in the stored row size, not the caller's, because that is what the file's bytes
    // decode to. The stored bytes are those of the whole dataset: 1 MiB stored allows up to 1032
    // MiB decoded, and 0 stored refuses any such large read.
    const std::uint64_t decoded = multiplied(count, storedType().size());
    const auto lock = lockLibrary();
    const std::uint64_t stored = H5Dget_storage_size(id());
    if (decoded > multiplied(stored, s_largest_deflate_ratio))
        throw DataSetException("the dataset claims " + std::to_string(available) +
                               " rows but stores only " + std::to_string(stored) + " bytes");
}

// `buffer` must hold `count` rows of the memory type; callers check the row range beforehand. With
// no rows it returns before even the stored type is looked at.
void DataSet::readInto(std::uint64_t first, std::uint64_t count, const DataType& memoryType,
                       void* buffer) const {
    if (count == 0)
        return;
    const auto lock = lockLibrary();
    const StoredRecord& stored = storedRecord();
    DataSpace selection = space();
    selection.selectRows(first, count);
    const DataSpace memory = DataSpace::fixedRows(count);
    const DataTransferProperties transfer =
        transferOf(count, memoryType, stored.type, stored.holdsStringsOrSequences);
    checked<DataSetException>("cannot read rows of a dataset", [&] {
        return H5Dread(id(), memoryType.id(), memory.id(), selection.id(), transfer.id(), buffer);
    });
}

// Makes no range check of its own: H5Dwrite fails when the selection reaches beyond the current
// extent.
void DataSet::writeFrom(std::uint64_t first, std::uint64_t count, const DataType& memoryType,
                        const void* buffer) {
    if (count == 0)
        return;
    const auto lock = lockLibrary();
    const StoredRecord& stored = storedRecord();
    DataSpace selection = space();
    selection.selectRows(first, count);
    const DataSpace memory = DataSpace::fixedRows(count);
    const DataTransferProperties transfer =
        transferOf(count, memoryType, stored.type, stored.holdsStringsOrSequences);
    checked<DataSetException>("cannot write rows of a dataset", [&] {
        return H5Dwrite(id(), memoryType.id(), memory.id(), selection.id(), transfer.id(),
                        buffer);
    });
}

void DataSet::writeRecords(std::uint64_t first, std::uint64_t count, const DataType& memoryType,
                           const void* records) {
    if (count == 0 || memoryType.typeClass() != TypeClass::Compound) {
        writeFrom(first, count, memoryType, records);
        return;
    }
    const CompoundType record(memoryType);
    const auto held = record.memberBytes();
    // One range over the whole record means there is no padding, so the copy is spared. Members at
    // [0, 4) and [8, 16) give two ranges, and a lone [0, 12) in a record of 16 leaves a padded
    // tail; both take the copy below.
    if (held.size() == 1 && held.front() == std::pair<std::size_t, std::size_t>(0, record.size())) {
        writeFrom(first, count, memoryType, records);
        return;
    }
    // The temporary copy lives until the end of this statement, so its pointer stays valid for the
    // whole write.
    writeFrom(first, count, memoryType, record.clearedRecords(records, count).data());
}

void DataSet::readRowBlock(std::uint64_t first, std::span<std::uint8_t> rows,
                           const DataType& memoryType) const {
    const std::size_t rowSize = memoryType.size();
    // Comes before the divisions, which would silently drop a partial row; 96 bytes in rows of 24
    // are then read as 4 rows.
    checkWholeRows(rows.size(), rowSize);
    checkReadable(first, rows.size() / rowSize, rowSize);
    readInto(first, rows.size() / rowSize, memoryType, rows.data());
}

// Hands the block on as it stands; unlike writeRecords(), it does not clear the padding between
// members.
void DataSet::writeRowBlock(std::uint64_t first, std::span<const std::uint8_t> rows,
                            const DataType& memoryType) {
    const std::size_t rowSize = memoryType.size();
    checkWholeRows(rows.size(), rowSize);
    writeFrom(first, rows.size() / rowSize, memoryType, rows.data());
}

void DataSet::checkStringMember(const std::string& member) const {
    const DataType stored = storedType();
    if (stored.typeClass() == TypeClass::Compound) {
        const CompoundType record(stored);
        // Asking hasMember() first lets a missing member end in the same message as one of the
        // wrong type, since memberType() would throw its own.
        if (record.hasMember(member) && record.memberType(member).isVariableLengthString())
            return;
    }
    throw DataTypeException(onName("the rows hold no variable-length string member", member));
}

std::vector<std::string> DataSet::readStrings(std::uint64_t first, std::uint64_t count,
                                              const std::string& member) const {
    checkStringMember(member);
    checkReadable(first, count, sizeof(char*));
    const CompoundType type = stringMemberType(member);
    // Null marks a row for which HDF5 allocated nothing, which both the cleanup and the copy below
    // rely on.
    std::vector<char*> texts(count, nullptr);
    // Declared after `texts` and `type`, so it is destroyed before them, and ahead of the read, so
    // strings from a read that fails midway are freed too.
    const AllocatedStrings allocated(texts, type);
    readInto(first, count, type, texts.data());
    std::vector<std::string> strings;
    strings.reserve(texts.size());
    for (const char* text : texts)
        strings.emplace_back(text ? text : "");
    return strings;
}

void DataSet::writeStrings(std::uint64_t first, std::span<const std::string> strings,
                           const std::string& member) {
    checkStringMember(member);
    // Holds pointers into the caller's strings, which must stay unchanged until writeFrom()
    // returns. The loop checks every string before the single write, so a refusal leaves the file
    // untouched.
    std::vector<const char*> texts;
    texts.reserve(strings.size());
    for (const std::string& text : strings) {
        if (text.find('\0') != std::string::npos)
            throw DataTypeException(onName("a string with a NUL character for the member", member));
        texts.push_back(text.c_str());
    }
    writeFrom(first, texts.size(), stringMemberType(member), texts.data());
}

} // namespace h5
