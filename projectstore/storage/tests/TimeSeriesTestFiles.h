#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ChunkedDataSet.h"
#include "projectstore/storage/ProjectFileLayout.h"
#include "testsupport/TemporaryDirectory.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Samples, flags and files that the time-series tests start from.
namespace timeseriestest {

// A sample that tells its channel and its element apart, exact in a float.
inline double sample(std::uint64_t channel, std::uint64_t element) {
    return static_cast<double>(channel) * 1000.0 + static_cast<double>(element) + 0.25;
}

inline std::vector<double> samples(std::uint64_t channel, std::uint64_t count) {
    std::vector<double> values;
    for (std::uint64_t element = 0; element < count; ++element)
        values.push_back(sample(channel, element));
    return values;
}

// Flags whose pattern differs from one channel to the next.
inline bool flag(std::uint64_t channel, std::uint64_t element) {
    return (element + channel) % 3 == 0;
}

inline std::vector<bool> flags(std::uint64_t channel, std::uint64_t count) {
    std::vector<bool> values;
    for (std::uint64_t element = 0; element < count; ++element)
        values.push_back(flag(channel, element));
    return values;
}

inline std::vector<bool> ppsFlags(std::uint64_t count) {
    std::vector<bool> values;
    for (std::uint64_t element = 0; element < count; ++element)
        values.push_back(element % 4 == 1);
    return values;
}

// The samples of a channel, hostile values among them.
inline double hostileSample(std::uint64_t channel, std::uint64_t element) {
    switch ((element * 7 + channel) % 11) {
    case 0:
        return std::numeric_limits<double>::quiet_NaN();
    case 1:
        return std::bit_cast<double>(std::uint64_t{0xfff0'0000'0000'0042});
    case 2:
        return -std::numeric_limits<double>::infinity();
    case 3:
        return -0.0;
    case 4:
        return std::numeric_limits<double>::max();
    default:
        return sample(channel, element) * 1e-3;
    }
}

inline std::map<std::uint64_t, std::vector<double>>
hostileColumns(const std::vector<std::uint64_t>& channels, std::uint64_t rows) {
    std::map<std::uint64_t, std::vector<double>> columns;
    for (const std::uint64_t channel : channels)
        for (std::uint64_t element = 0; element < rows; ++element)
            columns[channel].push_back(hostileSample(channel, element));
    return columns;
}

template <class Value>
std::vector<Value> slice(const std::vector<Value>& values, std::uint64_t first,
                         std::uint64_t last) {
    return {values.begin() + static_cast<std::ptrdiff_t>(first),
            values.begin() + static_cast<std::ptrdiff_t>(last)};
}

// Every stored member of every row, each read alone by name as a double:
// what a test compares to tell that a dataset did not change.
inline std::map<std::string, std::vector<double>> storedColumns(const h5::DataSet& dataSet) {
    std::map<std::string, std::vector<double>> columns;
    for (const h5::CompoundMember& member : h5::CompoundType(dataSet.storedType()).members()) {
        const h5::CompoundType column({{member.name, h5::DataType::float64(), 0}}, sizeof(double));
        columns[member.name] = dataSet.read<double>(0, dataSet.rows(), column);
    }
    return columns;
}

// A dataset of `rows` rows written by another writer: a compound of the
// given members laid out by natural alignment, holding zeros.
inline h5::DataSet foreignDataSet(h5::Location& location, const std::string& name,
                                  const std::vector<std::pair<std::string, h5::DataType>>& members,
                                  std::uint64_t rows) {
    return createChunkedDataSet(location, name, h5::CompoundType::naturallyAligned(members),
                                {.rows = rows});
}

// The exception class and the text of a failing call.
enum class Failure { Length, Range, Argument };

inline const char* describe(Failure failure) {
    switch (failure) {
    case Failure::Length:
        return "std::length_error";
    case Failure::Range:
        return "std::out_of_range";
    case Failure::Argument:
        return "std::invalid_argument";
    }
    return "";
}

inline const std::string s_range = describe(Failure::Range);
inline const std::string s_argument = describe(Failure::Argument);
inline const std::string s_length = describe(Failure::Length);
inline const std::string s_incorrect = "incorrect data length";
inline const std::string s_out_of_range = "out of range channel";

// A member name that another writer gave a channel, and what reading it
// throws.
struct HostileName {
    const char* name;
    std::string member;
    std::string thrown;
    std::string message;
};

// What `call` threw: its class (among the three) and its text; fails the
// test when it throws nothing or something else.
inline std::pair<std::string, std::string> thrownBy(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::length_error& error) {
        return {describe(Failure::Length), error.what()};
    } catch (const std::out_of_range& error) {
        return {describe(Failure::Range), error.what()};
    } catch (const std::invalid_argument& error) {
        return {describe(Failure::Argument), error.what()};
    } catch (const std::exception& error) {
        return {"another exception", error.what()};
    }
    return {"nothing", ""};
}

// A new project file with the group of start 7, /timeseries/7.
template <class Base = testing::Test> class StartGroupTest : public Base {
protected:
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "project.h5";
    h5::File m_file = h5::File::create(m_path, projectFileCreationProperties());
    h5::Group m_start = m_file.createGroup("timeseries/7");
};

} // namespace timeseriestest
