/*
 * The tests drive a table of results in an HDF5 file through appending, reading, rewriting,
 * deleting and lookup by channel. Appending hands out IDs from a counter, and deleting closes the
 * gap between rows, so row numbers and IDs drift apart; much of the checking is about keeping the
 * two in step. Many tests give result k the V channel 100 + k, which shows whether a record still
 * belongs to its ID. Others make calls fail and check that IDs, counter and rows are as before.
 * The last test reads the file with h5py, independently of the C++ record type.
 */
#include "projectstore/storage/ResultTable.h"

#include "StorageTestFiles.h"
#include "platform/h5/Exceptions.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using storagetest::storedRows;

using Ids = std::set<std::uint64_t>;
using Reads = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

constexpr std::uint64_t s_all_ones = std::numeric_limits<std::uint64_t>::max();

// A result table with its row lookups and its run reading in view.
class ResultProbe : public ResultTable {
public:
    // Takes over a table passed by value, so probing a test's table works on a copy. The tests
    // create the probe once their appends and deletions are done.
    explicit ResultProbe(ResultTable table) : ResultTable(std::move(table)) {}

    using ResultTable::getIdIndexes;

    // getResults, noting the (first row, row count) of every read.
    std::vector<Project_Result_t> getResultsNotingReads(const Ids& ids, Reads& reads) const {
        // readResults decides on the runs and calls back once for each. The callback notes the run
        // and then does the real read, so the returned results can be checked together with the
        // reads.
        return readResults(ids, [&](std::uint64_t first, std::uint64_t count) {
            reads.emplace_back(first, count);
            return dataSet().read<Project_Result_t>(first, count, recordType());
        });
    }
};

// Leaves the ID out, because appending assigns it.
Project_Result_t channelsResult(std::uint64_t vChanID, std::uint64_t iChanID) {
    return {.VchanID = vChanID, .IchanID = iChanID};
}

// Keeps the order of the results, so comparing with a vector also checks that they come back in
// the expected order.
std::vector<std::uint64_t> idsOf(const std::vector<Project_Result_t>& results) {
    std::vector<std::uint64_t> ids;
    for (const Project_Result_t& result : results)
        ids.push_back(result.ID);
    return ids;
}

// Both records were read from the file through the record type into
// value-initialised buffers, so even their padding is comparable.
bool sameBytes(const Project_Result_t& a, const Project_Result_t& b) {
    // Comparing bytes also treats two NaNs with the same bits as equal, which comparing the
    // doubles would not.
    return std::memcmp(&a, &b, sizeof(Project_Result_t)) == 0;
}

// A new file with one empty table, whose counter gives the first result the ID 1.
class ResultTableTest : public testing::Test {
protected:
    // Each of these members is initialised from the one before it: the path from the folder, the
    // file from the path, the table from the file. Reordering them would use a member before it
    // exists.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "results.h5";
    h5::File m_file = h5::File::create(m_path, h5::FileCreationProperties());
    ResultTable m_table = createResultTable(m_file, "results");

    // Appends the results 1 .. count, result k with V channel 100 + k.
    void appendNumbered(std::uint64_t count) {
        // The channel equals 100 plus the ID only while the counter is untouched, so this belongs
        // on a new table. It lets a test recognise a record after deletions have moved its row.
        for (std::uint64_t k = 1; k <= count; ++k)
            m_table.appendResult(channelsResult(100 + k, 0));
    }
};

// getResults on a table of the results 1 .. rows without `deleted`.
struct RunReadCase {
    // The deletion happens after all the rows are appended and before the request.
    const char* name;
    std::uint64_t rows;
    Ids deleted;
    Ids requested;
    // The expected reads as first row and row count. Rows count from 0 in the file as it is after
    // the deletion, whereas the requests are IDs that start at 1.
    Reads reads;
};

// GoogleTest finds this by argument-dependent lookup and shows the name of the case in its
// messages instead of the raw bytes of the struct.
void PrintTo(const RunReadCase& c, std::ostream* out) {
    *out << c.name;
}

class RunReadTest : public ResultTableTest, public testing::WithParamInterface<RunReadCase> {};

// Checks the reads, then the order and content of the results. The set of requested IDs iterates
// in ascending order, so the results must come back sorted by ID.
TEST_P(RunReadTest, ReadsEachRunOfAdjacentRowsInOneRead) {
    appendNumbered(GetParam().rows);
    m_table.deleteResult(GetParam().deleted);
    const ResultProbe probe(m_table);

    Reads reads;
    const std::vector<Project_Result_t> results =
        probe.getResultsNotingReads(GetParam().requested, reads);

    EXPECT_EQ(reads, GetParam().reads);
    const std::vector<std::uint64_t> requested(GetParam().requested.begin(),
                                               GetParam().requested.end());
    EXPECT_EQ(idsOf(results), requested);
    for (const Project_Result_t& result : results)
        EXPECT_EQ(result.VchanID, 100 + result.ID);
    // The public getResults must agree with the probe, which supplied its own callback.
    EXPECT_EQ(idsOf(m_table.getResults(GetParam().requested)), requested);
}

// In the first case the IDs 2, 3 and 7 lie on rows 1, 2 and 6, giving one read of two rows and one
// of a single row. Deleting 3 from six results moves ID 4 up to row 2, next to ID 2 on row 1, so
// one read covers both although the IDs are not adjacent. An empty request must not read at all.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunReadTest,
    testing::Values(RunReadCase{"TwoThreeSeven", 8, {}, {2, 3, 7}, {{1, 2}, {6, 1}}},
                    RunReadCase{"EveryRow", 5, {}, {1, 2, 3, 4, 5}, {{0, 5}}},
                    RunReadCase{"IdsAroundADeletedOneOnAdjacentRows", 6, {3}, {2, 4}, {{1, 2}}},
                    RunReadCase{"FirstAndLastRows", 6, {}, {1, 6}, {{0, 1}, {5, 1}}},
                    RunReadCase{"SingleRowTable", 1, {}, {1}, {{0, 1}}},
                    RunReadCase{"NoIds", 3, {}, {}, {}}),
    [](const testing::TestParamInfo<RunReadCase>& info) { return std::string(info.param.name); });

// A table whose IDs start at firstId, with about a third of its rows
// deleted at random, and records holding NaN, infinities and the extreme
// integers.
struct ResultModelCase {
    const char* name;
    // The sum of firstId and rows must stay below the largest 64-bit integer, because the loop
    // over unknown IDs runs up to that sum and then increments once more.
    std::uint64_t firstId;
    std::uint64_t rows;
};

void PrintTo(const ResultModelCase& c, std::ostream* out) {
    *out << c.name;
}

class ResultModelTest : public ResultTableTest,
                        public testing::WithParamInterface<ResultModelCase> {
protected:
    // Fills a new table; returns the results it holds, by ID.
    std::map<std::uint64_t, Project_Result_t> fill(ResultTable& table, std::mt19937_64& random) {
        // Has to come before the first append, which then receives exactly firstId.
        table.setNextId(GetParam().firstId);
        std::map<std::uint64_t, Project_Result_t> written;
        for (std::uint64_t k = 0; k < GetParam().rows; ++k) {
            Project_Result_t result = hostileResult(random);
            // Stores the ID that the table assigned, so the map holds the record as the file
            // should.
            result.ID = table.appendResult(result);
            written.emplace(result.ID, result);
        }
        Ids deleted;
        for (const auto& [id, result] : written) {
            // The size check keeps the only row of the SingleRow case. With no rows left, someOf
            // would dereference the ends of an empty map.
            if (written.size() > 1 && random() % 3 == 0)
                deleted.insert(id);
        }
        table.deleteResult(deleted);
        // Repeats the deletion in the map, which from here on serves as the model the table is
        // compared with.
        for (const std::uint64_t id : deleted)
            written.erase(id);
        return written;
    }

    // Builds a record whose fields would be damaged by a numeric conversion on the way to the file
    // or back. The draws are made in a fixed order, so a seed reproduces the same records.
    static Project_Result_t hostileResult(std::mt19937_64& random) {
        Project_Result_t result{};
        result.VchanID = random();
        result.IchanID = random() % 2 == 0 ? s_all_ones : random();
        // All exponent bits are set and the xor touches only the low 16 bits, so the result stays
        // a NaN while its payload varies from row to row.
        result.Sp = std::bit_cast<double>(0x7ff8'0000'dead'beefULL ^ (random() & 0xffff));
        result.stderr_Sp = random() % 2 == 0 ? std::numeric_limits<double>::infinity()
                                             : -std::numeric_limits<double>::infinity();
        result.Vend = s_all_ones;
        result.PPSdesync = std::numeric_limits<std::int32_t>::min();
        // Any bit pattern can come up here, NaNs included, so the tests compare this field by its
        // bits.
        result.pos.asc.M = std::bit_cast<double>(random());
        // The smallest positive double would become zero if it passed through a float.
        result.neg.desc.stderr_colecole_tau = std::numeric_limits<double>::denorm_min();
        return result;
    }

    // A random subset of the IDs, always with the smallest and the largest.
    static Ids someOf(const std::map<std::uint64_t, Project_Result_t>& written,
                      std::mt19937_64& random) {
        // Needs a map that is not empty. The two ends make every request include the first and the
        // last row of the table.
        Ids ids{written.begin()->first, written.rbegin()->first};
        for (const auto& [id, result] : written) {
            // Taking about a quarter of the IDs leaves gaps and also some neighbours, so the draws
            // mix single rows with longer runs.
            if (random() % 4 == 0)
                ids.insert(id);
        }
        return ids;
    }
};

// Compares a bulk read with single reads and with the model, for several random tables and many
// random requests on each.
TEST_P(ResultModelTest, GetResultsEqualsReadingOneRowAtATime) {
    for (const std::uint64_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // All the seeds share one file, so each needs a table name of its own.
        ResultTable table = createResultTable(m_file, "seed " + std::to_string(seed));
        std::mt19937_64 random(seed);
        const std::map<std::uint64_t, Project_Result_t> written = fill(table, random);
        ASSERT_EQ(table.getKnownIdsN(), written.size());
        // A deletion must shrink the data set as well as the set of known IDs.
        ASSERT_EQ(table.getKnownIdsN(), table.dataSet().rows());
        const ResultProbe probe(table);
        std::map<std::uint64_t, std::uint64_t> rowOf;
        // The map runs in ascending order of IDs, and so do the rows, so an ID's position here is
        // its row number. The size is taken before the insertion, which gives the smallest ID row
        // 0.
        for (const auto& [id, result] : written)
            rowOf.emplace(id, rowOf.size());

        for (int draw = 0; draw < 40; ++draw) {
            const Ids ids = someOf(written, random);
            const std::vector<Project_Result_t> results = table.getResults(ids);
            // Must stop the test on a mismatch, because the loop below advances an iterator over
            // the results once per ID.
            ASSERT_EQ(results.size(), ids.size());
            Ids rows;
            auto result = results.begin();
            for (const std::uint64_t id : ids) {
                const Project_Result_t& expected = written.at(id);
                ASSERT_TRUE(sameBytes(*result, table.getResult(id))) << "id " << id;
                EXPECT_EQ(result->ID, id);
                EXPECT_EQ(result->VchanID, expected.VchanID);
                EXPECT_EQ(result->IchanID, expected.IchanID);
                // Sp holds a NaN, which is unequal even to itself, so the bits are compared.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(result->Sp),
                          std::bit_cast<std::uint64_t>(expected.Sp));
                EXPECT_EQ(std::bit_cast<std::uint64_t>(result->pos.asc.M),
                          std::bit_cast<std::uint64_t>(expected.pos.asc.M));
                rows.insert(rowOf.at(id));
                ++result;
            }
            // The row numbers from the lookup must be those of the model, not merely lead to the
            // right records.
            EXPECT_EQ(probe.getIdIndexes(ids), rows);
        }
    }
}

// Walks over every ID in the range, with one extra on either side, and checks both the deleted IDs
// and those that were not handed out.
TEST_P(ResultModelTest, AnIdThatTheTableDoesNotHoldIsUnknown) {
    std::mt19937_64 random(11);
    const std::map<std::uint64_t, Project_Result_t> written = fill(m_table, random);
    const ResultProbe probe(m_table);
    const std::uint64_t first = GetParam().firstId;
    // Begins one below the first ID, except when that is 0, where the subtraction would wrap to
    // the largest integer. The upper end, firstId + rows, is the next ID the counter would give.
    for (std::uint64_t id = first == 0 ? 0 : first - 1; id <= first + GetParam().rows; ++id) {
        const bool known = written.count(id) != 0;
        EXPECT_EQ(m_table.isKnownId(id), known) << "id " << id;
        if (known)
            continue;
        // Puts the unknown ID beside two known ones. One bad entry must refuse the whole request
        // instead of being left out of the answer.
        Ids ids{written.begin()->first, written.rbegin()->first, id};
        expectMessage<std::out_of_range>([&] { probe.getIdIndexes(ids); }, "unknown result id");
        expectMessage<std::out_of_range>([&] { m_table.getResults(ids); }, "unknown result id");
    }
}

// With N as the largest 64-bit integer, LargestIds hands out the IDs N - 301 to N - 2 and leaves
// the counter at N - 1. SmallIds checks the IDs 0 to 301, of which 0 and 301 lie outside the
// table.
INSTANTIATE_TEST_SUITE_P(Tables, ResultModelTest,
                         testing::Values(ResultModelCase{"SmallIds", 1, 300},
                                         ResultModelCase{"LargestIds", s_all_ones - 301, 300},
                                         ResultModelCase{"SingleRow", 1, 1}),
                         [](const testing::TestParamInfo<ResultModelCase>& info) {
                             return std::string(info.param.name);
                         });

// Every call with an ID that a table of the results 2, 3, 5, 6 does not hold.
struct UnknownIdCase {
    const char* name;
    std::uint64_t id;
};

void PrintTo(const UnknownIdCase& c, std::ostream* out) {
    *out << c.name;
}

class UnknownResultIdTest : public ResultTableTest,
                            public testing::WithParamInterface<UnknownIdCase> {};

// All the calls run in turn on the same table, so each must leave it intact for the next one as
// well as for the checks after it.
TEST_P(UnknownResultIdTest, FailsAndLeavesTheTableAsItWas) {
    appendNumbered(6);
    // Leaves the results 2, 3, 5 and 6 on rows 0 to 3, with a gap below them and one in the
    // middle.
    m_table.deleteResult(Ids{1, 4});
    const std::uint64_t id = GetParam().id;
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"getResult", [&] { m_table.getResult(id); }},
        {"getResults", [&] { m_table.getResults({id}); }},
        {"getResults among known",
         [&] {
             m_table.getResults({2, id, 6});
         }},
        {"writeResult", [&] { m_table.writeResult({.ID = id, .VchanID = 1}); }},
        {"deleteResult set",
         [&] {
             // A set is visited in ascending order, so with the unknown ID 4 a deletion done one
             // by one would already have removed 3 before failing.
             m_table.deleteResult(Ids{3, id, 5});
         }},
        {"deleteResult one", [&] { m_table.deleteResult(id); }}};

    EXPECT_FALSE(m_table.isKnownId(id));
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        expectMessage<std::out_of_range>(call, "unknown result id");
        EXPECT_EQ(m_table.getKnownIds(), (Ids{2, 3, 5, 6}));
        EXPECT_EQ(m_table.getKnownIdsN(), 4u);
        // The counter stays at 7: a refused call uses up no ID, and the earlier deletions did not
        // give any back.
        EXPECT_EQ(m_table.viewNextId(), 7u);
        const auto rows =
            storedRows<Project_Result_t>(m_table.dataSet(), ResultTable::recordType());
        ASSERT_EQ(rows.size(), 4u);
        // Looks at the rows in the data set itself, since the known IDs alone would not reveal a
        // record that was overwritten or moved.
        for (std::size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(rows[row].VchanID, 100 + rows[row].ID) << "row " << row;
        EXPECT_EQ(idsOf(rows), (std::vector<std::uint64_t>{2, 3, 5, 6}));
    }
}

// ID 1 existed and was deleted, as was 4, whereas 7 is the next one to be handed out. A check
// against only the smallest and largest known IDs would let 4 through.
INSTANTIATE_TEST_SUITE_P(
    Ids, UnknownResultIdTest,
    testing::Values(UnknownIdCase{"Zero", 0}, UnknownIdCase{"BelowTheKnownIds", 1},
                    UnknownIdCase{"BetweenTheKnownIds", 4}, UnknownIdCase{"AboveTheKnownIds", 7},
                    UnknownIdCase{"AllOnes", s_all_ones}),
    [](const testing::TestParamInfo<UnknownIdCase>& info) { return std::string(info.param.name); });

// How many results the table holds beforehand, and how many the one call appends.
struct AppendCase {
    const char* name;
    std::uint64_t before;
    std::uint64_t appended;
};

class AppendResultsTest : public ResultTableTest,
                          public testing::WithParamInterface<AppendCase> {};

// With 3 stored and 4 appended, the new IDs are 4 to 7 and the counter ends at 8. Appending none
// to two stored results returns no IDs and leaves the counter at 3.
TEST_P(AppendResultsTest, AppendsUnderConsecutiveNewIdsInOneGrowth) {
    const AppendCase& c = GetParam();
    appendNumbered(c.before);
    std::vector<Project_Result_t> results;
    // Channels from 500 upwards cannot be confused with the 100 + k of the rows stored before.
    for (std::uint64_t k = 0; k < c.appended; ++k)
        results.push_back(channelsResult(500 + k, 7));
    const std::vector<std::uint64_t> ids = m_table.appendResults(results);

    std::vector<std::uint64_t> expected;
    for (std::uint64_t k = 1; k <= c.appended; ++k)
        expected.push_back(c.before + k);
    EXPECT_EQ(ids, expected);
    // appendResults also writes the new IDs into the records of the caller, besides returning
    // them.
    EXPECT_EQ(idsOf(results), expected);
    EXPECT_EQ(m_table.viewNextId(), c.before + c.appended + 1);
    EXPECT_EQ(m_table.getKnownIdsN(), c.before + c.appended);
    const auto rows = storedRows<Project_Result_t>(m_table.dataSet(), ResultTable::recordType());
    ASSERT_EQ(rows.size(), c.before + c.appended);
    for (std::uint64_t k = 0; k < c.appended; ++k) {
        // Nothing has been deleted, so row r holds ID r + 1 and the new records start right after
        // the stored ones.
        const Project_Result_t& row = rows[c.before + k];
        EXPECT_EQ(row.ID, c.before + k + 1) << "row " << c.before + k;
        EXPECT_EQ(row.VchanID, 500 + k) << "row " << c.before + k;
        EXPECT_EQ(row.IchanID, 7u) << "row " << c.before + k;
        EXPECT_TRUE(sameBytes(m_table.getResult(c.before + k + 1), row)) << "row " << c.before + k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Appends, AppendResultsTest,
    testing::Values(AppendCase{"OneIntoAnEmptyTable", 0, 1},
                    AppendCase{"ManyIntoAnEmptyTable", 0, 5},
                    AppendCase{"ManyAfterStoredRows", 3, 4}, AppendCase{"NoneAtAll", 2, 0}),
    [](const testing::TestParamInfo<AppendCase>& info) { return std::string(info.param.name); });

// Starting from the largest integer less one, two results would take the last two 64-bit numbers
// and the counter would have no next value. The call must refuse before it grows the data set or
// moves the counter.
TEST_F(ResultTableTest, ACounterThatCannotGiveEveryIdRefusesTheFile) {
    appendNumbered(2);
    m_table.setNextId(s_all_ones - 1);
    std::vector<Project_Result_t> results{channelsResult(1, 2), channelsResult(3, 4)};
    expectMessage<std::runtime_error>([&] { m_table.appendResults(results); },
                                      "corrupted file");
    EXPECT_EQ(m_table.viewNextId(), s_all_ones - 1);
    EXPECT_EQ(m_table.getKnownIds(), (Ids{1, 2}));
    EXPECT_EQ(m_table.dataSet().rows(), 2u);
}

// The requests are valid in themselves, with IDs that exist, so it is the read-only file that
// makes them fail.
TEST(ResultTableReadOnlyTest, FailedChangesLeaveTheRowsAsTheyWere) {
    testsupport::TemporaryDirectory folder;
    const std::filesystem::path path = folder.path() / "results.h5";
    {
        // The inner scope destroys the table and the file, which closes the file before it is
        // opened again for reading.
        h5::File file = h5::File::create(path, h5::FileCreationProperties());
        ResultTable table = createResultTable(file, "results");
        for (std::uint64_t k = 1; k <= 4; ++k)
            table.appendResult(channelsResult(100 + k, 0));
    }
    const h5::File file = h5::File::open(path, h5::File::Access::ReadOnly);
    ResultTable table = openResultTable(file, "results");
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"appendResult", [&] { table.appendResult(channelsResult(1, 2)); }},
        {"appendResults",
         [&] {
             std::vector<Project_Result_t> results{channelsResult(1, 2), channelsResult(3, 4)};
             table.appendResults(results);
         }},
        {"writeResult", [&] { table.writeResult({.ID = 2, .VchanID = 1}); }},
        {"deleteResult set",
         [&] {
             table.deleteResult(Ids{1, 3});
         }},
        {"deleteResult one", [&] { table.deleteResult(std::uint64_t{2}); }}};

    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_THROW(call(), h5::Exception);
        // The table must not take up a new ID or forget a deleted one before the file has accepted
        // the change, or its list of IDs would no longer match the rows.
        EXPECT_EQ(table.getKnownIds(), (Ids{1, 2, 3, 4}));
        const auto rows = storedRows<Project_Result_t>(table.dataSet(), ResultTable::recordType());
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // No row may have moved either: row 0 still holds ID 1 with channel 101, and so on up
            // to row 3.
            EXPECT_EQ(rows[row].ID, row + 1);
            EXPECT_EQ(rows[row].VchanID, 101 + row);
        }
    }
}

// 1: V 10, I 20; 2: V 20, I 10 (the channels of 1 swapped); 3: V 11, I 20;
// 4: V 10, I 20 (as 1); 5: V 12 without an I channel.
class ResultChannelsTest : public ResultTableTest {
protected:
    // The IDs 1 to 5 come from the order of the appends, and the expected answers below refer to
    // them, so new pairs belong at the end.
    void SetUp() override {
        for (const auto& [v, i] : std::vector<std::pair<std::uint64_t, std::uint64_t>>{
                 {10, 20}, {20, 10}, {11, 20}, {10, 20}, {12, s_all_ones}})
            m_table.appendResult(channelsResult(v, i));
    }
};

struct ChannelQuestion {
    const char* name;
    // Receives a table it may change, so a case can write a result before asking its question.
    std::function<Ids(ResultTable&)> ask;
    Ids expected;
};

void PrintTo(const ChannelQuestion& c, std::ostream* out) {
    *out << c.name;
}

class ChannelQuestionTest : public ResultChannelsTest,
                            public testing::WithParamInterface<ChannelQuestion> {};

TEST_P(ChannelQuestionTest, FindsTheResultsOfTheChannels) {
    EXPECT_EQ(GetParam().ask(m_table), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, ChannelQuestionTest,
    testing::Values(
        ChannelQuestion{"ByChanOfAChannelUsedAsVAndAsI",
                        [](ResultTable& t) { return t.getByChan(10); },
                        {1, 2, 4}},
        ChannelQuestion{"ByChanOfAnotherChannelUsedAsVAndAsI",
                        [](ResultTable& t) { return t.getByChan(20); },
                        {1, 2, 3, 4}},
        ChannelQuestion{
            "ByChanOfAnUnusedChannel", [](ResultTable& t) { return t.getByChan(99); }, {}},
        ChannelQuestion{"ByChanOfTheMissingIChannel",
                        [](ResultTable& t) { return t.getByChan(s_all_ones); },
                        {5}},
        ChannelQuestion{"ByChanFollowsAWrite",
                        [](ResultTable& t) {
                            // Result 2 changes from V 20 to V 30, so channel 20 must no longer
                            // find it. The lookup has to drop the old channels of a rewritten
                            // result as well as add the new ones.
                            t.writeResult({.ID = 2, .VchanID = 30, .IchanID = 10});
                            return t.getByChan(20);
                        },
                        {1, 3, 4}},
        ChannelQuestion{
            "ByIVChanTakesVThenI", [](ResultTable& t) { return t.getByIVChan(10, 20); }, {1, 4}},
        ChannelQuestion{
            "ByIVChanDoesNotSwapVAndI", [](ResultTable& t) { return t.getByIVChan(20, 10); }, {2}},
        ChannelQuestion{
            "ByIVChanNeedsBothChannels", [](ResultTable& t) { return t.getByIVChan(11, 10); }, {}}),
    [](const testing::TestParamInfo<ChannelQuestion>& info) {
        return std::string(info.param.name);
    });

TEST_F(ResultChannelsTest, ChansIdToIdNestsByIChannelFirst) {
    EXPECT_EQ(m_table.getChansIdToId(),
              (std::map<std::uint64_t, std::map<std::uint64_t, Ids>>{
                  {10, {{20, {2}}}}, {20, {{10, {1, 4}}, {11, {3}}}}, {s_all_ones, {{12, {5}}}}}));
}

TEST_F(ResultChannelsTest, IdToChansIdGivesVThenI) {
    EXPECT_EQ(
        m_table.getIdToChansId(),
        (std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>{
            {1, {10, 20}}, {2, {20, 10}}, {3, {11, 20}}, {4, {10, 20}}, {5, {12, s_all_ones}}}));
}

// Channel 0 must match nothing when there are no rows, and an empty request gives an empty answer
// instead of an exception.
TEST_F(ResultTableTest, ChannelQuestionsOnAnEmptyTableGiveEmptyAnswers) {
    EXPECT_TRUE(m_table.getByChan(0).empty());
    EXPECT_TRUE(m_table.getByIVChan(0, 0).empty());
    EXPECT_TRUE(m_table.getChansIdToId().empty());
    EXPECT_TRUE(m_table.getIdToChansId().empty());
    EXPECT_TRUE(m_table.getResults({}).empty());
    EXPECT_EQ(m_table.getKnownIdsN(), 0u);
    EXPECT_FALSE(m_table.isKnownId(1));
}

// Checks the names, nesting and types of the stored members from outside. A mistake made alike in
// writing and reading would cancel out in the C++ round trips but shows here.
TEST(ResultTableOutsideClientTest, H5pyReadsTheWrittenValuesByMemberName) {
    testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "results.h5").string();
    {
        // The scope ends before Python starts, so the file is closed and complete when the other
        // process opens it.
        h5::File file = h5::File::create(path, h5::FileCreationProperties());
        ResultTable table = createResultTable(file, "results");
        // The values sit where a wrong width or sign would show, such as a negative PPSdesync, a
        // Voverload beyond 32 bits and 65535 in DelayBeforeAcq.
        Project_Result_t first{.VchanID = 4,
                               .IchanID = s_all_ones,
                               .PPSdesync = -7,
                               .RXOnly = true,
                               .Voverload = 123'456'789'012,
                               .DelayBeforeAcq = 65535};
        first.pos.Vp = 0.5;
        first.pos.asc.M = -3.5;
        first.neg.In = 2.75;
        first.neg.desc.stderr_colecole_tau = 0.125;
        table.appendResult(first);
        table.appendResult(channelsResult(1, 1));
        Project_Result_t second{.ID = 2, .VchanID = 5, .IchanID = 6, .PPSdesync = 9};
        second.pos.desc.colecole_c = 1e-300;
        second.neg.desc.stderr_colecole_tau = -8.0;
        // Replaces the whole record of ID 2, so its channels change from 1 and 1 to 5 and 6, and
        // the members not set here read as zero.
        table.writeResult(second);
    }
    // The script follows a path such as pos/asc/M one member at a time through the nested compound
    // type. It prints repr of each value, which keeps doubles like 1e-300 exact.
    const testsupport::ProgramOutput values = testsupport::runProgram(
        {"/usr/bin/python3", "-c",
         "import h5py, sys\n"
         "r = h5py.File(sys.argv[1], 'r')['results']\n"
         "for path in ['ID', 'VchanID', 'IchanID', 'PPSdesync', 'RXOnly', 'Voverload',\n"
         "             'DelayBeforeAcq', 'pos/Vp', 'pos/asc/M', 'pos/desc/colecole_c', 'neg/In',\n"
         "             'neg/desc/stderr_colecole_tau']:\n"
         "    column = r[:]\n"
         "    for name in path.split('/'):\n"
         "        column = column[name]\n"
         "    print(path, *[repr(v.item()) for v in column])\n",
         path});
    // Stops with the error output of the script, so a missing interpreter module is not mistaken
    // for wrong data.
    ASSERT_EQ(values.exitCode, 0) << values.err;
    // Each line has the member path, then the value of the appended record and that of the
    // rewritten one. RXOnly appears as 1 and 0, so h5py reads it as a number and not as a Python
    // bool.
    EXPECT_EQ(values.out, "ID 1 2\n"
                          "VchanID 4 5\n"
                          "IchanID 18446744073709551615 6\n"
                          "PPSdesync -7 9\n"
                          "RXOnly 1 0\n"
                          "Voverload 123456789012 0\n"
                          "DelayBeforeAcq 65535 0\n"
                          "pos/Vp 0.5 0.0\n"
                          "pos/asc/M -3.5 0.0\n"
                          "pos/desc/colecole_c 0.0 1e-300\n"
                          "neg/In 2.75 0.0\n"
                          "neg/desc/stderr_colecole_tau 0.125 -8.0\n");
}

} // namespace
