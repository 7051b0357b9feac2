/*
 * Wraps the HDF5 datatype calls behind one handle class. The factories pass a predefined type
 * through copyOf, and the queries and commit then work on the identifier the handle holds. Calls
 * go through checked, which takes the library lock and turns a negative result into
 * DataTypeException. size does this by hand, because H5Tget_size reports failure by zero.
 */
#include "platform/h5/DataType.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"
#include "platform/h5/Location.h"

namespace h5 {
namespace {

// The predefined types belong to the library and cannot be modified or closed, so the handle takes
// over a fresh copy that it may change and release.
DataType copyOf(hid_t predefined) {
    return DataType(checked<DataTypeException>("cannot copy a native type",
                                               [&] { return H5Tcopy(predefined); }));
}

} // namespace

DataType DataType::uint64() {
    return copyOf(H5T_NATIVE_ULLONG);
}

DataType DataType::int64() {
    return copyOf(H5T_NATIVE_LLONG);
}

DataType DataType::int32() {
    return copyOf(H5T_NATIVE_INT);
}

DataType DataType::uint32() {
    return copyOf(H5T_NATIVE_UINT);
}

DataType DataType::uint16() {
    return copyOf(H5T_NATIVE_USHORT);
}

DataType DataType::uint8() {
    return copyOf(H5T_NATIVE_UCHAR);
}

DataType DataType::float64() {
    return copyOf(H5T_NATIVE_DOUBLE);
}

DataType DataType::boolean() {
    return copyOf(H5T_NATIVE_HBOOL);
}

DataType DataType::utf8String() {
    DataType type = copyOf(H5T_C_S1);
    // H5T_C_S1 starts as a string of one byte; with H5T_VARIABLE each element becomes a pointer to
    // a terminated string.
    checked<DataTypeException>("cannot make a variable-length string type",
                               [&] { return H5Tset_size(type.id(), H5T_VARIABLE); });
    // The copied type is marked ASCII until this call. HDF5 treats types with different character
    // sets as unequal.
    checked<DataTypeException>("cannot set the UTF-8 character set",
                               [&] { return H5Tset_cset(type.id(), H5T_CSET_UTF8); });
    return type;
}

std::size_t DataType::size() const {
    // Held until the throw below, so that failureText reads the error stack of this very call; the
    // mutex is recursive, so it can lock again.
    const auto lock = lockLibrary();
    const std::size_t size = H5Tget_size(id());
    if (size == 0)
        throw DataTypeException(failureText("cannot read the size of a type"));
    return size;
}

TypeClass DataType::typeClass() const {
    switch (checked<DataTypeException>("cannot read the class of a type",
                                       [&] { return H5Tget_class(id()); })) {
    case H5T_INTEGER:
        return TypeClass::Integer;
    case H5T_FLOAT:
        return TypeClass::Float;
    case H5T_STRING:
        return TypeClass::String;
    case H5T_COMPOUND:
        return TypeClass::Compound;
    // Arrays, enumerations, opaque types and variable-length sequences, among others, end here.
    default:
        return TypeClass::Other;
    }
}

bool DataType::isSigned() const {
    // H5Tget_sign fails for a type not based on an integer, so asking this of a float throws
    // instead of returning false.
    return checked<DataTypeException>("cannot read the sign of a type",
                                      [&] { return H5Tget_sign(id()); }) == H5T_SGN_2;
}

bool DataType::isVariableLengthString() const {
    // Other classes stop at the first test. The second answer has three states: positive is yes,
    // zero is no, and negative throws inside checked.
    return typeClass() == TypeClass::String &&
           checked<DataTypeException>("cannot read the length of a string type",
                                      [&] { return H5Tis_variable_str(id()); }) > 0;
}

bool DataType::isCommitted() const {
    return checked<DataTypeException>("cannot tell whether a type is committed",
                                      [&] { return H5Tcommitted(id()); }) > 0;
}

bool DataType::operator==(const DataType& other) const {
    return checked<DataTypeException>("cannot compare types",
                                      [&] { return H5Tequal(id(), other.id()); }) > 0;
}

void DataType::commit(Location& location, const std::string& name) {
    checked<DataTypeException>(onName("cannot commit the type", name), [&] {
        // With default link properties the groups on the path must already exist, unlike in
        // Location::createGroup. The call fails if the name is taken or the type is already
        // committed.
        return H5Tcommit2(location.id(), name.c_str(), id(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    });
}

} // namespace h5
