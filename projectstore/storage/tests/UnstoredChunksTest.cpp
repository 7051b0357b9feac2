// A start whose datasets claim more rows than their stored chunks hold: a
// chunk never written would read as zeros, so the one-pass reads of the
// start's PPS flags and channels, and of its overload flags, refuse it with
// the rows claimed and the chunks stored.

#include "TimeSeriesTestFiles.h"
#include "platform/h5/DataSet.h"
#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"
#include "projectstore/storage/TimeSeriesFiles.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace timeseriestest;

// Chunks of 1000 rows (the chunks of every start).
struct DamageCase {
    const char* name;
    std::uint64_t claimedRows;
    std::uint64_t writtenRows;
    std::string refusal;
};

const std::vector<DamageCase> s_damages{
    {"NoChunkStored", 2500, 0,
     "the dataset claims 2500 rows in 3 chunks but stores only 0 of them"},
    {"OnlyTheFirstChunkStored", 5000, 1000,
     "the dataset claims 5000 rows in 5 chunks but stores only 1 of them"},
    {"TheShortLastChunkMissing", 4500, 4000,
     "the dataset claims 4500 rows in 5 chunks but stores only 4 of them"},
};

// Writes zeros into the first rows of the dataset, as stored; the chunks
// past them stay unwritten.
void writeFirstRows(h5::Group& start, const std::string& name, std::uint64_t rows) {
    h5::DataSet dataSet = start.dataSet(name);
    const h5::DataType stored = dataSet.storedType();
    const std::vector<std::uint8_t> zeros(rows * stored.size(), 0);
    if (rows != 0)
        dataSet.writeRowBlock(0, zeros, stored);
}

class UnstoredChunksTest : public StartGroupTest<testing::TestWithParam<DamageCase>> {
protected:
    void SetUp() override {
        const DamageCase& c = GetParam();
        createChannelDataTable(m_start, "data", {0, 1, 2}, c.claimedRows);
        createChannelOverloadTable(m_start, "overload", {0, 1, 2}, c.claimedRows);
        writeFirstRows(m_start, "data", c.writtenRows);
        writeFirstRows(m_start, "overload", c.writtenRows);
    }

    // The message of what `read` threw; fails when it throws nothing.
    static std::string refusalOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        ADD_FAILURE() << "read without a refusal";
        return {};
    }
};

TEST_P(UnstoredChunksTest, ThePPSAndChannelsAreRefused) {
    EXPECT_EQ(refusalOf([&] {
                  openChannelDataTable(m_start, "data").getPPSAndChannels({0, 2});
              }),
              GetParam().refusal);
}

TEST_P(UnstoredChunksTest, TheChannelsTogetherAreRefused) {
    EXPECT_EQ(refusalOf([&] {
                  openChannelDataTable(m_start, "data").getChannels({1, 2});
              }),
              GetParam().refusal);
}

TEST_P(UnstoredChunksTest, TheOverloadFlagsTogetherAreRefused) {
    EXPECT_EQ(refusalOf([&] {
                  openChannelOverloadTable(m_start, "overload").getChannels({0, 1});
              }),
              GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(Damages, UnstoredChunksTest, testing::ValuesIn(s_damages),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
