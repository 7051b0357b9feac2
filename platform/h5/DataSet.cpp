#include "platform/h5/DataSet.h"

#include "platform/h5/LibraryCall.h"

#include <limits>

namespace h5 {
namespace {

constexpr std::uint64_t s_unchecked_read_bytes = 64ull << 20;
constexpr std::uint64_t s_largest_deflate_ratio = 1032;

std::uint64_t multiplied(std::uint64_t a, std::uint64_t b) {
    if (b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b)
        return std::numeric_limits<std::uint64_t>::max();
    return a * b;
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

void DataSet::resize(std::uint64_t rows) {
    const hsize_t extent = rows;
    checked<DataSetException>("cannot resize a dataset",
                              [&] { return H5Dset_extent(id(), &extent); });
}

DataType DataSet::storedType() const {
    return DataType(checked<DataSetException>("cannot read the type of a dataset",
                                              [&] { return H5Dget_type(id()); }));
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

void DataSet::checkRecordSize(const DataType& memoryType, std::size_t recordSize) {
    if (memoryType.size() != recordSize)
        throw DataTypeException("the memory type is " + std::to_string(memoryType.size()) +
                                " bytes for records of " + std::to_string(recordSize));
}

void DataSet::checkReadable(std::uint64_t first, std::uint64_t count,
                            std::size_t recordSize) const {
    const std::uint64_t available = rows();
    if (first > available || count > available - first)
        throw DataSetException("rows " + std::to_string(first) + " + " + std::to_string(count) +
                               " beyond the " + std::to_string(available) + " rows of the dataset");
    if (multiplied(count, recordSize) <= s_unchecked_read_bytes)
        return;
    const std::uint64_t decoded = multiplied(count, storedType().size());
    const auto lock = lockLibrary();
    const std::uint64_t stored = H5Dget_storage_size(id());
    if (decoded > multiplied(stored, s_largest_deflate_ratio))
        throw DataSetException("the dataset claims " + std::to_string(available) +
                               " rows but stores only " + std::to_string(stored) + " bytes");
}

void DataSet::readInto(std::uint64_t first, std::uint64_t count, const DataType& memoryType,
                       void* buffer) const {
    if (count == 0)
        return;
    DataSpace selection = space();
    selection.selectRows(first, count);
    const DataSpace memory = DataSpace::fixedRows(count);
    checked<DataSetException>("cannot read rows of a dataset", [&] {
        return H5Dread(id(), memoryType.id(), memory.id(), selection.id(), H5P_DEFAULT, buffer);
    });
}

void DataSet::writeFrom(std::uint64_t first, std::uint64_t count, const DataType& memoryType,
                        const void* buffer) {
    if (count == 0)
        return;
    DataSpace selection = space();
    selection.selectRows(first, count);
    const DataSpace memory = DataSpace::fixedRows(count);
    checked<DataSetException>("cannot write rows of a dataset", [&] {
        return H5Dwrite(id(), memoryType.id(), memory.id(), selection.id(), H5P_DEFAULT, buffer);
    });
}

} // namespace h5
