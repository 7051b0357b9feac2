#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"
#include "projectstore/storage/ResultRecord.h"
#include "projectstore/storage/RowRuns.h"

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The channel columns of a result row.
struct ids_chans_t {
    std::uint64_t ID{};
    std::uint64_t VchanID{};
    std::uint64_t IchanID{};
};

// The table "results" in the group "results": one row per injection
// result. Its known IDs are a sorted sequence; it has no row cache. The
// channel questions read the channel columns of every row from the file.
class ResultTable : public IndexedTable<ResultTable, Project_Result_t, KnownIdSequence> {
public:
    static constexpr std::uint64_t s_current_version = 1;
    static constexpr bool s_shuffled = true;
    static constexpr const char* s_unknown_id_message = "unknown result id";
    static constexpr const char* s_unknown_version_message = "unknwon result table version";
    static bool acceptsVersion(std::uint64_t version) { return version <= 1; }
    static const h5::CompoundType& recordType() { return s_indexed_result_type; }

    // The IchanID of a result computed from its V channel alone.
    static constexpr std::uint64_t s_no_i_channel = std::numeric_limits<std::uint64_t>::max();

    // Appends the result under a new ID and returns it; the caller's record
    // keeps its own ID.
    std::uint64_t appendResult(Project_Result_t result) { return appendRecord(result); }
    // Appends the results under consecutive new IDs in one write, each
    // record taking its ID, and returns the IDs in the records' order.
    std::vector<std::uint64_t> appendResults(std::vector<Project_Result_t>& results);
    // Overwrites the row of the result's ID.
    void writeResult(const Project_Result_t& result) { writeRecord(result); }
    void deleteResult(const std::set<std::uint64_t>& ids) { deleteRecords(ids); }
    void deleteResult(std::uint64_t id) { deleteRecord(id); }

    Project_Result_t getResult(std::uint64_t id) const;
    // The results of the IDs in ascending ID order, each run of adjacent
    // rows read in one read. Every ID must be known (std::out_of_range).
    std::vector<Project_Result_t> getResults(const std::set<std::uint64_t>& ids) const;

    // The results whose V channel or I channel is `chanID`.
    std::set<std::uint64_t> getByChan(std::uint64_t chanID) const;
    // The results of exactly this V channel and this I channel.
    std::set<std::uint64_t> getByIVChan(std::uint64_t vChanID, std::uint64_t iChanID) const;
    // I channel ID -> (V channel ID -> result IDs).
    std::map<std::uint64_t, std::map<std::uint64_t, std::set<std::uint64_t>>>
    getChansIdToId() const;
    // Result ID -> (V channel ID, I channel ID).
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> getIdToChansId() const;

    // A copy of the known IDs as a set.
    std::set<std::uint64_t> getKnownIds() const;
    std::uint64_t getKnownIdsN() const { return knownIds().ids().size(); }
    bool isKnownId(std::uint64_t id) const { return knownIds().rowOf(id).has_value(); }

protected:
    using IndexedTable::IndexedTable;

    // The rows of the IDs; std::out_of_range when one is not known.
    std::set<std::uint64_t> getIdIndexes(const std::set<std::uint64_t>& ids) const;

    // getResults with the reading of a run given: readRun(first row, row
    // count) returns the records of those rows, and is called once per run
    // of adjacent rows, runs in ascending order.
    template <class ReadRun>
    std::vector<Project_Result_t> readResults(const std::set<std::uint64_t>& ids,
                                              ReadRun&& readRun) const {
        const std::set<std::uint64_t> rows = getIdIndexes(ids);
        std::vector<Project_Result_t> results;
        results.reserve(ids.size());
        for (const auto& [first, count] : runsOfRows({rows.begin(), rows.end()})) {
            const std::vector<Project_Result_t> run = readRun(first, count);
            results.insert(results.end(), run.begin(), run.end());
        }
        return results;
    }

    static const h5::CompoundType s_indexed_result_type;
    // {"ID", "VchanID", "IchanID"}: the channel questions.
    static const h5::CompoundType s_chans_view_type;

private:
    friend class IndexedTableFiles;

    std::vector<ids_chans_t> chanColumns() const;
};

ResultTable createResultTable(h5::Location& location, const std::string& name);
ResultTable openResultTable(const h5::Location& location, const std::string& name);
ResultTable copyResultTable(const ResultTable& source, h5::Location& location,
                            const std::string& name);
