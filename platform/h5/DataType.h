#pragma once

#include "platform/h5/Object.h"

#include <cstddef>
#include <string>

namespace h5 {

class Location;

enum class TypeClass { Integer, Float, String, Compound, Other };

// An HDF5 datatype: the native types that records are made of, the
// variable-length UTF-8 string, compounds (CompoundType) and the types
// stored with datasets or committed in a file.
class DataType : public Object {
public:
    using Object::Object;

    // Each returns a new copy of the native type, which the caller owns.
    static DataType uint64();  // native unsigned long long
    static DataType int64();   // native long long
    static DataType int32();   // native int
    static DataType uint32();  // native unsigned int
    static DataType uint16();  // native unsigned short
    static DataType uint8();   // native unsigned char
    static DataType float64(); // native double
    static DataType boolean(); // native hbool_t, one byte
    // A C string of variable length in UTF-8.
    static DataType utf8String();

    std::size_t size() const;
    TypeClass typeClass() const;
    // For integers: whether the type is signed.
    bool isSigned() const;
    bool isVariableLengthString() const;
    bool isCommitted() const;

    // HDF5's type equality.
    bool operator==(const DataType& other) const;

    // Stores the type under `name` in `location`; the type becomes that
    // committed type.
    void commit(Location& location, const std::string& name);
};

} // namespace h5
