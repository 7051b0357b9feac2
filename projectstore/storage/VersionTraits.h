#pragma once

#include "platform/h5/DataSet.h"

#include <cstdint>
#include <string>
#include <string_view>

// The format version of an indexed table, kept in the scalar u64 attribute
// "version" of the table's dataset. Table is the table class that derives
// from this mixin; its dataSet() gives the dataset.
template <class Table> class VersionTraits {
public:
    static constexpr std::string_view s_attribute_name = "version";

    void createVersion(std::uint64_t version) {
        h5::DataSet handle = dataSet();
        handle.createAttribute<std::uint64_t>(name(), version);
    }

    // Throws h5::AttributeException when the dataset has no "version".
    std::uint64_t getVersion() const {
        return dataSet().attribute(name()).template read<std::uint64_t>();
    }

    bool hasVersion() const { return dataSet().hasAttribute(name()); }

    void updateVersion(std::uint64_t version) {
        dataSet().attribute(name()).template write<std::uint64_t>(version);
    }

private:
    static std::string name() { return std::string(s_attribute_name); }
    const h5::DataSet& dataSet() const { return static_cast<const Table&>(*this).dataSet(); }
};
