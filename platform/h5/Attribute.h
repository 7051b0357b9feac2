#pragma once

#include "platform/h5/DataSpace.h"
#include "platform/h5/DataType.h"

#include <array>
#include <cstdint>
#include <string>

namespace h5 {

// One attribute of a group or dataset. The values it carries are scalars of
// std::uint64_t, std::uint8_t or double, three doubles in one dimension
// (std::array<double, 3>), or a variable-length UTF-8 string
// (std::string). A read first checks that the attribute holds exactly the
// number of values asked for, and a string read that it is a
// variable-length string; HDF5 converts numbers between native types.
class Attribute : public Object {
public:
    using Object::Object;

    template <class Value> Value read() const;
    template <class Value> void write(const Value& value);

    DataType type() const;
    DataSpace space() const;
};

extern template std::uint64_t Attribute::read<std::uint64_t>() const;
extern template std::uint8_t Attribute::read<std::uint8_t>() const;
extern template double Attribute::read<double>() const;
extern template std::array<double, 3> Attribute::read<std::array<double, 3>>() const;
extern template std::string Attribute::read<std::string>() const;
extern template void Attribute::write<std::uint64_t>(const std::uint64_t&);
extern template void Attribute::write<std::uint8_t>(const std::uint8_t&);
extern template void Attribute::write<double>(const double&);
extern template void Attribute::write<std::array<double, 3>>(const std::array<double, 3>&);
extern template void Attribute::write<std::string>(const std::string&);

// What owns attributes: groups, files (their root group) and datasets.
class AttributeOwner : public Object {
public:
    using Object::Object;

    bool hasAttribute(const std::string& name) const;
    Attribute attribute(const std::string& name) const;
    // Removes the attribute; throws AttributeException when there is none of that name.
    void deleteAttribute(const std::string& name);
    // Creates the attribute with the type and shape of Value and writes it.
    template <class Value> Attribute createAttribute(const std::string& name, const Value& value);
};

extern template Attribute AttributeOwner::createAttribute<std::uint64_t>(const std::string&,
                                                                         const std::uint64_t&);
extern template Attribute AttributeOwner::createAttribute<std::uint8_t>(const std::string&,
                                                                        const std::uint8_t&);
extern template Attribute AttributeOwner::createAttribute<double>(const std::string&,
                                                                  const double&);
extern template Attribute
AttributeOwner::createAttribute<std::array<double, 3>>(const std::string&,
                                                       const std::array<double, 3>&);
extern template Attribute AttributeOwner::createAttribute<std::string>(const std::string&,
                                                                       const std::string&);

} // namespace h5
