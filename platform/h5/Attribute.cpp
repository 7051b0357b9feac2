/*
 * Reads, writes, creates and deletes HDF5 attributes for a fixed set of value types.
 * AttributeValue tells the templates, per C++ type, the HDF5 type, the dataspace and the element
 * count, and does the raw transfer. createAttribute makes the attribute from that description and
 * then calls write; read and write compare the element count before they touch memory. Library
 * calls run through checked with AttributeException and a message; the templates are instantiated
 * at the end for the supported types.
 */
#include "platform/h5/Attribute.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"

namespace h5 {
namespace {

// How a value of each supported kind is laid out in memory and in the file.
template <class Value> struct AttributeValue;

// Shared by the single-number kinds, which add only type(). That type describes Number's memory,
// since the library reads and writes through the bare pointer; it converts if the file stores
// another numeric type.
template <class Number> struct NumberValue {
    static constexpr std::uint64_t s_count = 1;
    static DataSpace space() { return DataSpace::scalar(); }
    static void read(const Attribute& attribute, const DataType& type, Number& value) {
        checked<AttributeException>("cannot read an attribute",
                                    [&] { return H5Aread(attribute.id(), type.id(), &value); });
    }
    static void write(Attribute& attribute, const DataType& type, const Number& value) {
        checked<AttributeException>("cannot write an attribute",
                                    [&] { return H5Awrite(attribute.id(), type.id(), &value); });
    }
};

template <> struct AttributeValue<std::uint64_t> : NumberValue<std::uint64_t> {
    static DataType type() { return DataType::uint64(); }
};

template <> struct AttributeValue<std::uint8_t> : NumberValue<std::uint8_t> {
    static DataType type() { return DataType::uint8(); }
};

template <> struct AttributeValue<double> : NumberValue<double> {
    static DataType type() { return DataType::float64(); }
};

// Three doubles form one attribute of three elements, not three attributes. The type is that of
// one element, and the count comes from the dataspace.
template <> struct AttributeValue<std::array<double, 3>> {
    static constexpr std::uint64_t s_count = 3;
    static DataType type() { return DataType::float64(); }
    static DataSpace space() { return DataSpace::fixedRows(s_count); }
    static void read(const Attribute& attribute, const DataType& type,
                     std::array<double, 3>& value) {
        checked<AttributeException>("cannot read an attribute", [&] {
            return H5Aread(attribute.id(), type.id(), value.data());
        });
    }
    static void write(Attribute& attribute, const DataType& type,
                      const std::array<double, 3>& value) {
        checked<AttributeException>("cannot write an attribute", [&] {
            return H5Awrite(attribute.id(), type.id(), value.data());
        });
    }
};

template <> struct AttributeValue<std::string> {
    static constexpr std::uint64_t s_count = 1;
    static DataType type() { return DataType::utf8String(); }
    static DataSpace space() { return DataSpace::scalar(); }
    static void read(const Attribute& attribute, const DataType& type, std::string& value) {
        // The library stores a pointer for a variable-length string but the characters themselves
        // for a fixed-length one, so text below would not receive a pointer from the latter.
        if (!attribute.type().isVariableLengthString())
            throw AttributeException("the attribute is not a variable-length string");
        // The library allocates the characters and puts their address here; they are copied into
        // value and then given back by the reclaim call.
        char* text = nullptr;
        checked<AttributeException>("cannot read an attribute",
                                    [&] { return H5Aread(attribute.id(), type.id(), &text); });
        // A null pointer, as for a string never written, becomes an empty string.
        value = text ? text : "";
        // The reclaim call needs the dataspace to know how many strings to free. It is fetched
        // before the lock is taken, and being declared first it is destroyed after the lock is
        // released.
        const DataSpace space = attribute.space();
        const auto lock = lockLibrary();
        H5Dvlen_reclaim(type.id(), space.id(), H5P_DEFAULT, &text);
    }
    static void write(Attribute& attribute, const DataType& type, const std::string& value) {
        // The library expects the address of a char pointer, not the characters. The text ends at
        // the first zero character, as in any C string.
        const char* text = value.c_str();
        checked<AttributeException>("cannot write an attribute",
                                    [&] { return H5Awrite(attribute.id(), type.id(), &text); });
    }
};

} // namespace

// The library returns a new identifier for the type, which goes straight into a DataType.
DataType Attribute::type() const {
    return DataType(checked<AttributeException>("cannot read the type of an attribute",
                                                [&] { return H5Aget_type(id()); }));
}

DataSpace Attribute::space() const {
    return DataSpace(checked<AttributeException>("cannot read the dataspace of an attribute",
                                                 [&] { return H5Aget_space(id()); }));
}

template <class Value> Value Attribute::read() const {
    // H5Aread fills in the whole attribute, however many elements it has: four doubles read into a
    // single one would write 32 bytes into 8. The count must match exactly, so fewer elements are
    // refused as well.
    if (space().elementCount() != AttributeValue<Value>::s_count)
        throw AttributeException("the attribute does not hold " +
                                 std::to_string(AttributeValue<Value>::s_count) + " value(s)");
    Value value{};
    AttributeValue<Value>::read(*this, AttributeValue<Value>::type(), value);
    return value;
}

template <class Value> void Attribute::write(const Value& value) {
    // H5Awrite takes as many elements from memory as the attribute has, so a larger one would read
    // past the end of value.
    if (space().elementCount() != AttributeValue<Value>::s_count)
        throw AttributeException("the attribute does not hold " +
                                 std::to_string(AttributeValue<Value>::s_count) + " value(s)");
    AttributeValue<Value>::write(*this, AttributeValue<Value>::type(), value);
}

// H5Aexists has three outcomes: positive for found, 0 for absent and negative for failure. The
// comparison separates the first two; absence is not an error.
bool AttributeOwner::hasAttribute(const std::string& name) const {
    return checked<AttributeException>(onName("cannot look for the attribute", name),
                                       [&] { return H5Aexists(id(), name.c_str()); }) > 0;
}

Attribute AttributeOwner::attribute(const std::string& name) const {
    return Attribute(checked<AttributeException>(onName("cannot open the attribute", name), [&] {
        return H5Aopen(id(), name.c_str(), H5P_DEFAULT);
    }));
}

void AttributeOwner::deleteAttribute(const std::string& name) {
    checked<AttributeException>(onName("cannot delete the attribute", name),
                                [&] { return H5Adelete(id(), name.c_str()); });
}

// The name must be new, as H5Acreate2 fails on an existing one; to replace an attribute, delete it
// first. Type and space come from the same AttributeValue that write consults, so its count check
// matches.
template <class Value>
Attribute AttributeOwner::createAttribute(const std::string& name, const Value& value) {
    const DataType type = AttributeValue<Value>::type();
    const DataSpace space = AttributeValue<Value>::space();
    Attribute attribute(
        checked<AttributeException>(onName("cannot create the attribute", name), [&] {
            return H5Acreate2(id(), name.c_str(), type.id(), space.id(), H5P_DEFAULT, H5P_DEFAULT);
        }));
    attribute.write(value);
    return attribute;
}

// The template bodies are visible only in this source file, so other code can link to just the
// types listed here. A new kind needs an AttributeValue specialization and a line in each of the
// three groups.
template std::uint64_t Attribute::read<std::uint64_t>() const;
template std::uint8_t Attribute::read<std::uint8_t>() const;
template double Attribute::read<double>() const;
template std::array<double, 3> Attribute::read<std::array<double, 3>>() const;
template std::string Attribute::read<std::string>() const;
template void Attribute::write<std::uint64_t>(const std::uint64_t&);
template void Attribute::write<std::uint8_t>(const std::uint8_t&);
template void Attribute::write<double>(const double&);
template void Attribute::write<std::array<double, 3>>(const std::array<double, 3>&);
template void Attribute::write<std::string>(const std::string&);
// createAttribute has to cover the same types as write, which it calls.
template Attribute AttributeOwner::createAttribute<std::uint64_t>(const std::string&,
                                                                  const std::uint64_t&);
template Attribute AttributeOwner::createAttribute<std::uint8_t>(const std::string&,
                                                                 const std::uint8_t&);
template Attribute AttributeOwner::createAttribute<double>(const std::string&, const double&);
template Attribute
AttributeOwner::createAttribute<std::array<double, 3>>(const std::string&,
                                                       const std::array<double, 3>&);
template Attribute AttributeOwner::createAttribute<std::string>(const std::string&,
                                                                const std::string&);

} // namespace h5
