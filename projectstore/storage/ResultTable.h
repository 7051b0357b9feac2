#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"
#include "projectstore/storage/ResultRecord.h"

#include <cstdint>
#include <set>
#include <string>

// The table "results" in the group "results": one row per injection
// result. Its known IDs are a sorted sequence; it has no row cache.
class ResultTable : public IndexedTable<ResultTable, Project_Result_t, KnownIdSequence> {
public:
    static constexpr std::uint64_t s_current_version = 1;
    static constexpr bool s_shuffled = true;
    static constexpr const char* s_unknown_id_message = "unknown result id";
    static constexpr const char* s_unknown_version_message = "unknwon result table version";
    static bool acceptsVersion(std::uint64_t version) { return version <= 1; }
    static const h5::CompoundType& recordType() { return s_indexed_result_type; }

    // Appends the result under a new ID and returns it; the caller's record
    // keeps its own ID.
    std::uint64_t appendResult(Project_Result_t result) { return appendRecord(result); }
    // Overwrites the row of the result's ID.
    void writeResult(const Project_Result_t& result) { writeRecord(result); }
    void deleteResult(const std::set<std::uint64_t>& ids) { deleteRecords(ids); }
    void deleteResult(std::uint64_t id) { deleteRecord(id); }

    // A copy of the known IDs as a set.
    std::set<std::uint64_t> getKnownIds() const;

protected:
    using IndexedTable::IndexedTable;

    static const h5::CompoundType s_indexed_result_type;

private:
    friend class IndexedTableFiles;
};

ResultTable createResultTable(h5::Location& location, const std::string& name);
ResultTable openResultTable(const h5::Location& location, const std::string& name);
ResultTable copyResultTable(const ResultTable& source, h5::Location& location,
                            const std::string& name);
