#pragma once

#include "platform/h5/Attribute.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/PropertyLists.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace h5 {

// An open one-dimensional dataset of records. Rows are read and written
// through a memory type (a whole record, or a compound of some of its
// members), which HDF5 converts to and from the stored type by member name.
class DataSet : public AttributeOwner {
public:
    using AttributeOwner::AttributeOwner;

    // A read of up to this many bytes of records needs no stored data
    // behind it (see checkReadable).
    static constexpr std::uint64_t s_unchecked_read_bytes = 64ull << 20;

    // The current and the maximum number of rows; a dataset that is not
    // one-dimensional throws DataSpaceException.
    std::uint64_t rows() const;
    std::uint64_t maximumRows() const;
    void resize(std::uint64_t rows);

    DataType storedType() const;
    DataSetCreationProperties creationProperties() const;
    DataSetAccessProperties accessProperties() const;

    // Rows first .. first + count - 1 as records of the memory type, which
    // must be as large as Record. Checked before anything is allocated: the
    // rows must lie inside the dataset, and a large read must be backed by
    // stored data (see checkReadable). Records start value-initialised, so
    // members that the stored type lacks read as 0. A stored compound with
    // a member beyond its record (a damaged file) throws DataTypeException
    // before HDF5 converts anything; so does every write into it.
    template <class Record>
    std::vector<Record> read(std::uint64_t first, std::uint64_t count,
                             const DataType& memoryType) const {
        static_assert(std::is_trivially_copyable_v<Record>);
        checkRecordSize(memoryType, sizeof(Record));
        checkReadable(first, count, sizeof(Record));
        std::vector<Record> records(count);
        readInto(first, count, memoryType, records.data());
        return records;
    }

    // Writes the records over rows first .. first + records.size() - 1.
    // Through a compound memory type, the bytes between its members go to
    // the file as zeros, whatever the records' padding holds.
    template <class Record>
    void write(std::uint64_t first, std::span<const Record> records, const DataType& memoryType) {
        static_assert(std::is_trivially_copyable_v<Record>);
        checkRecordSize(memoryType, sizeof(Record));
        writeRecords(first, records.size(), memoryType, records.data());
    }

    // Reads rows first .. first + rows.size() / memoryType.size() - 1 into a
    // block of whole rows laid out as `memoryType`, in one call; HDF5
    // converts the members by name. Checked as read() checks its rows; a
    // block that holds no whole number of rows throws DataTypeException, an
    // empty block reads nothing.
    void readRowBlock(std::uint64_t first, std::span<std::uint8_t> rows,
                      const DataType& memoryType) const;

    // Refuses rows outside the dataset, and a read of more than 64 MiB whose
    // rows would decode from more than 1032 times the bytes stored for the
    // dataset (deflate's largest ratio): a file that claims far more rows
    // than it holds gives DataSetException instead of a huge allocation.
    // Every read checks its rows so; a caller that allocates for several
    // reads checks them all first.
    void checkReadable(std::uint64_t first, std::uint64_t count, std::size_t recordSize) const;

    // Writes a block of whole rows laid out as `memoryType` (one row every
    // memoryType.size() bytes) over rows first .. first + count - 1, in one
    // call; HDF5 converts the members by name, and does nothing per row when
    // the memory type equals the stored one. A block that holds no whole
    // number of rows throws DataTypeException; an empty block writes nothing.
    void writeRowBlock(std::uint64_t first, std::span<const std::uint8_t> rows,
                       const DataType& memoryType);

    // The variable-length UTF-8 string member `member` of rows first ..
    // first + count - 1, checked as read() checks its rows; a string never
    // written reads as empty. The strings HDF5 allocates are freed here.
    // Throws DataTypeException unless the stored type is a compound whose
    // member of that name is a variable-length string.
    std::vector<std::string> readStrings(std::uint64_t first, std::uint64_t count,
                                         const std::string& member) const;
    // Writes strings[i] into the member of row first + i, the other members
    // keeping their stored values. A string holding a NUL character, which
    // the stored C string would cut short, is refused (DataTypeException)
    // before anything is written.
    void writeStrings(std::uint64_t first, std::span<const std::string> strings,
                      const std::string& member);

private:
    // What every read and write needs of the stored type, learnt once per
    // handle: a dataset's type never changes. Filled and read under the
    // library lock; a copy of the handle, or a handle assigned another
    // dataset, learns it again.
    struct StoredRecord {
        DataType type;
        bool holdsStringsOrSequences = false;
    };
    class StoredRecordCache {
    public:
        StoredRecordCache() = default;
        StoredRecordCache(const StoredRecordCache&) {}
        StoredRecordCache& operator=(const StoredRecordCache&) {
            record.reset();
            return *this;
        }
        std::optional<StoredRecord> record;
    };

    // The stored record, checked as every transfer of rows checks it.
    const StoredRecord& storedRecord() const;
    static void checkRecordSize(const DataType& memoryType, std::size_t recordSize);
    void checkStringMember(const std::string& member) const;
    void readInto(std::uint64_t first, std::uint64_t count, const DataType& memoryType,
                  void* buffer) const;
    void writeFrom(std::uint64_t first, std::uint64_t count, const DataType& memoryType,
                   const void* buffer);
    void writeRecords(std::uint64_t first, std::uint64_t count, const DataType& memoryType,
                      const void* records);
    DataSpace space() const;

    mutable StoredRecordCache m_stored;
};

} // namespace h5
