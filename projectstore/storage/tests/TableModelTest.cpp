/*
 * Runs random appends, overwrites and deletes on each table and compares it after every step with
 * a plain vector of records. ModelRun holds the logic shared by the tables and reaches each one
 * through its Driver specialization, which names the record type, says which operations exist and
 * fills records. One generator supplies both the record contents and the choice of actions, so an
 * added or removed draw changes the whole sequence that follows. TableModelTest runs each listed
 * table and cache setting with three fixed seeds, each in a new file and for up to 250 steps.
 */
#include "StorageTestFiles.h"
#include "TableProbe.h"
#include "projectstore/storage/ChannelTable.h"
#include "projectstore/storage/DeviceTable.h"
#include "projectstore/storage/ElectrodeTable.h"
#include "projectstore/storage/ResultTable.h"
#include "projectstore/storage/StatusTable.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using storagetest::storedRows;

// How the model test drives each table. Records are made with random
// contents; the model is the vector of the rows the table should hold.
template <class Table> struct Driver;

template <> struct Driver<DeviceTable> {
    using Record = Project_Device_t;
    static constexpr bool s_appends = true;
    // Without overwrites, act() passes its draws of 40 to 59 on to deleteSet(), so this table sees
    // more deletions than the others.
    static constexpr bool s_writes = false;
    static DeviceTable create(h5::File& file) { return createDeviceTable(file, "devices"); }
    static DeviceTable reopen(const h5::File& file) { return openDeviceTable(file, "devices"); }
    // None of the fill functions touches record.ID. overwrite() depends on that: it refills a
    // record that is already in the model and writes it back under the same id.
    static void fill(Record& record, std::mt19937_64& random) {
        record.serial = static_cast<std::uint16_t>(random());
        // Limits the type to the values 0 to 22.
        record.type = static_cast<DeviceType_t>(random() % 23);
    }
    static std::uint64_t append(DeviceTable& table, Record& record) {
        return table.appendDevice(record);
    }
    // ModelRun calls erase with a set or with a single id, and the overload picks the matching
    // table method.
    static void erase(DeviceTable& table, const std::set<std::uint64_t>& ids) {
        table.deleteDevice(ids);
    }
    static void erase(DeviceTable& table, std::uint64_t id) { table.deleteDevice(id); }
};

template <> struct Driver<ChannelTable> {
    using Record = Project_Channel_t;
    static constexpr bool s_appends = true;
    static constexpr bool s_writes = true;
    static ChannelTable create(h5::File& file) { return createChannelTable(file, "channels"); }
    static ChannelTable reopen(const h5::File& file) { return openChannelTable(file, "channels"); }
    static void fill(Record& record, std::mt19937_64& random) {
        record.statusID = random() % 50;
        record.channelIndex = random() % 8;
        // Gives 0 to 124.875 in steps of an eighth, which a double holds exactly.
        record.gain = static_cast<double>(random() % 1000) / 8.0;
        record.MNUsed = random() % 2 == 0;
    }
    static std::uint64_t append(ChannelTable& table, Record& record) {
        // The id comes back only as the return value here, so it is copied into the record.
        return record.ID = table.appendChannel(record);
    }
    static void write(ChannelTable& table, const Record& record) { table.writeChannel(record); }
    static void erase(ChannelTable& table, const std::set<std::uint64_t>& ids) {
        table.deleteChannel(ids);
    }
    static void erase(ChannelTable& table, std::uint64_t id) { table.deleteChannel(id); }
};

template <> struct Driver<StatusTable> {
    using Record = Project_Status_t;
    static constexpr bool s_appends = true;
    static constexpr bool s_writes = true;
    static StatusTable create(h5::File& file) { return createStatusTable(file, "status"); }
    static StatusTable reopen(const h5::File& file) { return openStatusTable(file, "status"); }
    static void fill(Record& record, std::mt19937_64& random) {
        record.deviceID = random() % 5;
        record.start_time_s = static_cast<std::int64_t>(random() % 2'000'000'000);
        // Stays below one second in nanoseconds, which also fits in 32 signed bits.
        record.start_time_ns = static_cast<std::int32_t>(random() % 1'000'000'000);
        record.n_sample = random() % 100'000;
        record.continuousSurvey = static_cast<std::uint8_t>(random());
        record.TXused = random() % 2 == 0;
    }
    // No assignment is needed here, as appendStatus writes the new id into the record itself.
    static std::uint64_t append(StatusTable& table, Record& record) {
        return table.appendStatus(record);
    }
    static void write(StatusTable& table, const Record& record) { table.writeStatus(record); }
    static void erase(StatusTable& table, const std::set<std::uint64_t>& ids) {
        table.deleteStatus(ids);
    }
    static void erase(StatusTable& table, std::uint64_t id) { table.deleteStatus(id); }
};

template <> struct Driver<ResultTable> {
    using Record = Project_Result_t;
    static constexpr bool s_appends = true;
    static constexpr bool s_writes = true;
    static ResultTable create(h5::File& file) { return createResultTable(file, "results"); }
    static ResultTable reopen(const h5::File& file) { return openResultTable(file, "results"); }
    static void fill(Record& record, std::mt19937_64& random) {
        record.VchanID = random() % 40;
        // This member lies inside nested structs, so the comparison with the model also reaches
        // the inner parts of the record.
        record.neg.desc.colecole_tau = static_cast<double>(random() % 997);
        record.ignore = random() % 2 == 0;
    }
    static std::uint64_t append(ResultTable& table, Record& record) {
        return record.ID = table.appendResult(record);
    }
    static void write(ResultTable& table, const Record& record) { table.writeResult(record); }
    static void erase(ResultTable& table, const std::set<std::uint64_t>& ids) {
        table.deleteResult(ids);
    }
    static void erase(ResultTable& table, std::uint64_t id) { table.deleteResult(id); }
};

// The electrodes table has no append of its own here: it starts as a file
// holding rows 1 .. 150, as another writer left it.
template <> struct Driver<ElectrodeTable> {
    using Record = Project_Electrode_t;
    // With no append, act() uses the draws 0 to 59 for overwrites, and the table can only shrink.
    static constexpr bool s_appends = false;
    static constexpr bool s_writes = true;
    // With chunks of 50 rows this fills three chunks, so deletions can move rows across chunk
    // borders.
    static constexpr std::uint64_t s_rows = 150;
    static std::vector<Record> initialRows(std::mt19937_64& random) {
        std::vector<Record> rows(s_rows);
        for (std::uint64_t k = 0; k < s_rows; ++k) {
            // Ids run from 1 to 150 without gaps, which makes the next id s_rows + 1 = 151.
            rows[k].ID = k + 1;
            fill(rows[k], random);
        }
        return rows;
    }
    // Unlike the other drivers' create, this one needs the rows up front; ModelRun::createTable()
    // tells the two forms apart.
    static ElectrodeTable create(h5::File& file, const std::vector<Record>& rows) {
        storagetest::foreignTable<Record>(file, "electrodes", createElectrodeType(), 0, s_rows + 1,
                                          rows, {.chunkRows = 50});
        return openElectrodeTable(file, "electrodes");
    }
    static ElectrodeTable reopen(const h5::File& file) {
        return openElectrodeTable(file, "electrodes");
    }
    static void fill(Record& record, std::mt19937_64& random) {
        record.deviceID = random() % 5;
        record.latitude = static_cast<double>(random() % 90'000) / 1000.0;
        record.raw_num = random() % 64;
        record.infinity = random() % 2 == 0;
    }
    static void write(ElectrodeTable& table, const Record& record) { table.writeElectrode(record); }
    static void erase(ElectrodeTable& table, const std::set<std::uint64_t>& ids) {
        table.deleteElectrode(ids);
    }
    static void erase(ElectrodeTable& table, std::uint64_t id) { table.deleteElectrode(id); }
};

// The sameEntry overloads compare one cache entry with the one derived from the model; the entry
// type selects the overload. Comparing member by member leaves padding out.
bool sameEntry(const ids_start_t& a, const ids_start_t& b) {
    return a.ID == b.ID && a.statusID == b.statusID && a.channelIndex == b.channelIndex;
}

// A member added to ids_time_t has to be added here too, or check() will not notice when its
// cached value is out of date.
bool sameEntry(const ids_time_t& a, const ids_time_t& b) {
    return a.ID == b.ID && a.deviceID == b.deviceID && a.startIndex == b.startIndex &&
           a.gps_lat == b.gps_lat && a.gps_long == b.gps_long && a.gps_alt == b.gps_alt &&
           a.start_time_s == b.start_time_s && a.start_time_ns == b.start_time_ns &&
           a.sample_time_s == b.sample_time_s && a.sample_time_ns == b.sample_time_ns &&
           a.n_sample == b.n_sample && a.continuousSurvey == b.continuousSurvey;
}

// Whether two records hold the same bytes in their members; the padding
// between members is not compared, since no constructor of a record sets it.
template <class Record>
bool sameMembers(const Record& a, const Record& b, const h5::CompoundType& type) {
    // The type must describe the layout of Record in memory, since its offsets are applied to the
    // raw objects. Each range excludes its end: 0 to 8 compares the bytes 0 to 7.
    const auto* bytesOfA = reinterpret_cast<const unsigned char*>(&a);
    const auto* bytesOfB = reinterpret_cast<const unsigned char*>(&b);
    for (const auto& [begin, end] : type.memberBytes())
        if (std::memcmp(bytesOfA + begin, bytesOfB + begin, end - begin) != 0)
            return false;
    return true;
}

// Here the cache entry is a whole record, so the byte comparison used for stored rows serves for
// it as well.
bool sameEntry(const Project_Electrode_t& a, const Project_Electrode_t& b) {
    return sameMembers(a, b, ElectrodeTable::recordType());
}

// Runs a seeded sequence of appends, overwrites and deletes (of sets and of
// single IDs, now and then with an ID that the table does not hold) and
// checks after every step that the file's rows, the known IDs, the row of
// every ID and the cache agree with the model.
template <class Table> class ModelRun {
public:
    using D = Driver<Table>;
    using Record = typename D::Record;

    ModelRun(const std::filesystem::path& path, std::uint64_t seed, bool caching)
        : m_file(h5::File::create(path, h5::FileCreationProperties())), m_random(seed),
          m_model(initialModel()), m_table(createTable()) {
        // The cache is switched on before the first step, so each later operation has to keep it
        // up to date. For a table that caches no rows the call is not compiled and the caching
        // flag has no effect.
        if constexpr (Table::s_caches_rows) {
            if (caching)
                m_table.initCaching();
        }
    }

    void run(int steps) {
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            act();
            check();
            // A failed ASSERT leaves only check(), not this loop. Stopping here keeps the first
            // bad step from being buried under failures that follow from it.
            if (testing::Test::HasFailure())
                return;
        }
        // Opening the table anew reads the ids from the stored rows and not from what m_table kept
        // in memory over the run.
        const auto known = D::reopen(m_file).getKnownIds();
        EXPECT_EQ(idsOfModel(), std::vector<std::uint64_t>(known.begin(), known.end()));
    }

private:
    // For a table without append this already draws from m_random, so the generator must be seeded
    // before the model is built.
    std::vector<Record> initialModel() {
        if constexpr (D::s_appends)
            return {};
        else
            return D::initialRows(m_random);
    }

    // The two create functions take different arguments, so the unused branch must be dropped at
    // compile time; a plain if would not compile.
    Table createTable() {
        if constexpr (D::s_appends)
            return D::create(m_file);
        else
            return D::create(m_file, m_model);
    }

    // With a filled model and all operations available, 40 of 100 draws append, 20 overwrite, 25
    // delete a set and 15 delete one row.
    void act() {
        const auto choice = m_random() % 100;
        // The other operations pick a row modulo the model's size, so an empty model would mean a
        // division by zero. A table without append has nothing left to do; the others are made to
        // append below.
        if (!D::s_appends && m_model.empty())
            return;
        if (D::s_appends && (choice < 40 || m_model.empty()))
            append();
        else if (choice < 60 && D::s_writes)
            overwrite();
        else if (choice < 85)
            deleteSet();
        else
            deleteOne();
    }

    // act() names this function for every table, even one whose Driver has no append. The if
    // constexpr keeps appendOne() from being instantiated there.
    void append() {
        if constexpr (D::s_appends) {
            appendOne();
        }
    }

    void appendOne() {
        Record record{};
        D::fill(record, m_random);
        const std::uint64_t id = D::append(m_table, record);
        // Ids must come out one after another whatever was deleted before, so m_next_id is never
        // lowered.
        EXPECT_EQ(id, m_next_id);
        ++m_next_id;
        // Not every driver puts the id into the record, so the model's copy gets it here.
        record.ID = id;
        m_model.push_back(record);
    }

    void overwrite() {
        if constexpr (D::s_writes) {
            // The reference changes the model in place, so the model and the table receive the
            // same new contents and the row keeps its position.
            Record& record = m_model[m_random() % m_model.size()];
            D::fill(record, m_random);
            D::write(m_table, record);
        }
    }

    void deleteSet() {
        std::set<std::uint64_t> ids;
        // Asks for between one id and half of the rows: with 7 rows, 1 to 3. With a single row the
        // half is 0, and max() keeps the modulo from dividing by it. The set merges repeated
        // picks, so fewer ids may remain.
        const std::size_t wanted = 1 + m_random() % std::max<std::size_t>(1, m_model.size() / 2);
        for (std::size_t k = 0; k < wanted; ++k)
            ids.insert(m_model[m_random() % m_model.size()].ID);
        // About one time in ten an unknown id joins valid ones. The whole deletion must then fail:
        // the model stays as it is, and the following check() finds any row that was removed
        // before the throw.
        if (m_random() % 10 == 0) {
            ids.insert(unknownId());
            EXPECT_THROW(D::erase(m_table, ids), std::out_of_range);
            return;
        }
        D::erase(m_table, ids);
        // The remaining records keep their order, as the table's rows must.
        std::erase_if(m_model, [&](const Record& record) { return ids.count(record.ID) != 0; });
    }

    void deleteOne() {
        if (m_random() % 10 == 0) {
            EXPECT_THROW(D::erase(m_table, unknownId()), std::out_of_range);
            return;
        }
        // Signed, because it is added to an iterator below.
        const auto row = static_cast<std::ptrdiff_t>(m_random() % m_model.size());
        D::erase(m_table, m_model[static_cast<std::size_t>(row)].ID);
        m_model.erase(m_model.begin() + row);
    }

    // An ID below, between or above the held ones that no row carries.
    std::uint64_t unknownId() {
        for (;;) {
            // Draws from 0 to m_next_id + 2. The ids 0, m_next_id and the two after it are never
            // held, so at least four candidates are free and the loop comes to an end.
            const std::uint64_t id = m_random() % (m_next_id + 3);
            if (std::none_of(m_model.begin(), m_model.end(),
                             [&](const Record& record) { return record.ID == id; }))
                return id;
        }
    }

    // The ids are listed in row order. Appends add rising ids at the end and deletions keep the
    // order, so the list ascends and can be compared directly with a sorted set.
    std::vector<std::uint64_t> idsOfModel() const {
        std::vector<std::uint64_t> ids;
        for (const Record& record : m_model)
            ids.push_back(record.ID);
        return ids;
    }

    void check() {
        // The rows are read from the data set itself, so a wrong write shows even if the table's
        // own state looks right.
        const std::vector<Record> stored =
            storedRows<Record>(m_table.dataSet(), Table::recordType());
        // The sizes must agree before the loop below uses one index for both vectors, hence ASSERT
        // and not EXPECT.
        ASSERT_EQ(stored.size(), m_model.size());
        const h5::CompoundType& type = Table::recordType();
        for (std::size_t row = 0; row < stored.size(); ++row)
            ASSERT_TRUE(sameMembers(stored[row], m_model[row], type)) << "row " << row;
        const std::vector<std::uint64_t> ids = idsOfModel();
        const auto& known = m_table.getKnownIds();
        ASSERT_TRUE(std::equal(ids.begin(), ids.end(), known.begin(), known.end()));
        EXPECT_EQ(m_table.viewNextId(), m_next_id);
        const TableProbe<Table> probe(m_table);
        // A deletion moves the rows behind it up: after id 2 is removed from 1, 2, 3, id 3 must be
        // found at row 1 and no longer at row 2.
        for (std::size_t row = 0; row < ids.size(); ++row)
            ASSERT_EQ(probe.getIdIndex(ids[row]), row);
        if constexpr (Table::s_caches_rows) {
            if (m_table.isCaching()) {
                ASSERT_EQ(probe.cacheEntries().size(), m_model.size());
                // The expected entry is worked out from the model, so an overwrite or deletion
                // that reached the file but not the cache shows here.
                for (std::size_t row = 0; row < m_model.size(); ++row)
                    ASSERT_TRUE(
                        sameEntry(probe.cacheEntries()[row], Table::cacheEntryOf(m_model[row])))
                        << "cache entry " << row;
            }
        }
    }

    // Members are initialized in this order, and each step needs the earlier ones: the model may
    // draw from m_random, the table needs the file and the model, and m_next_id reads the model's
    // size.
    h5::File m_file;
    std::mt19937_64 m_random;
    std::vector<Record> m_model;
    Table m_table;
    // 1 for a table that starts empty. For the electrodes it is 150 + 1 = 151, the same next id
    // their driver stores in the file.
    std::uint64_t m_next_id = D::s_appends ? 1 : m_model.size() + 1;
};

struct ModelCase {
    const char* name;
    std::function<void(const std::filesystem::path&, std::uint64_t)> run;
};

// Hides the table type behind a std::function, so that cases for different tables fit into one
// parameter list.
template <class Table> ModelCase modelCase(const char* name, bool caching) {
    return {name, [caching](const std::filesystem::path& path, std::uint64_t seed) {
                ModelRun<Table>(path, seed, caching).run(250);
            }};
}

class TableModelTest : public testing::TestWithParam<ModelCase> {};

TEST_P(TableModelTest, RowOperationsMatchAVectorOfRecords) {
    // The generator's sequence is fixed by the C++ standard and is reduced with % alone, so a seed
    // and step from a failure trace lead to the same actions again.
    for (const std::uint64_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A new folder for each seed, so that model.h5 never meets the file of the run before.
        testsupport::TemporaryDirectory folder;
        GetParam().run(folder.path() / "model.h5", seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, TableModelTest,
                         testing::Values(modelCase<DeviceTable>("Devices", false),
                                         modelCase<ChannelTable>("ChannelsCacheOff", false),
                                         modelCase<ChannelTable>("ChannelsCacheOn", true),
                                         modelCase<StatusTable>("StatusCacheOff", false),
                                         modelCase<StatusTable>("StatusCacheOn", true),
                                         modelCase<ResultTable>("Results", false),
                                         modelCase<ElectrodeTable>("ElectrodesCacheOff", false),
                                         modelCase<ElectrodeTable>("ElectrodesCacheOn", true)),
                         [](const testing::TestParamInfo<ModelCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
