#pragma once

#include "platform/h5/DataSet.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

// The record ids of an indexed table, handed out from the scalar u64
// attribute "next_id" of the table's dataset. Table is the table class that
// derives from this mixin; its dataSet() gives the dataset.
template <class Table> class UniquelyIndexedTraits {
public:
    static constexpr std::string_view s_attribute_name = "next_id";

    // Creates "next_id" with the value 1.
    void createId() {
        h5::DataSet handle = dataSet();
        handle.createAttribute<std::uint64_t>(name(), 1);
    }

    // The id for the next record. "next_id" advances before the record is
    // appended, so an id whose append then fails is lost, never given
    // twice. A counter at the largest value cannot advance: the file is
    // refused.
    std::uint64_t getNextId() { return getNextIds(1); }

    // The first of `count` consecutive ids for the next records, "next_id"
    // advancing past all of them at once as getNextId does past one; a
    // counter that cannot advance so far refuses the file.
    std::uint64_t getNextIds(std::uint64_t count) {
        h5::Attribute attribute = dataSet().attribute(name());
        const auto next = attribute.read<std::uint64_t>();
        if (next > std::numeric_limits<std::uint64_t>::max() - count)
            throw std::runtime_error("corrupted file");
        attribute.write<std::uint64_t>(next + count);
        return next;
    }

    std::uint64_t viewNextId() const {
        return dataSet().attribute(name()).template read<std::uint64_t>();
    }

    void setNextId(std::uint64_t next) {
        dataSet().attribute(name()).template write<std::uint64_t>(next);
    }

private:
    static std::string name() { return std::string(s_attribute_name); }
    const h5::DataSet& dataSet() const { return static_cast<const Table&>(*this).dataSet(); }
};
