#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectBareResults.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "projectstore/storage/ResultDataGroupFiles.h"

std::shared_ptr<ResultDataGroup> ProjectFile::openResultGroup(std::uint64_t resultId) const {
    return std::make_shared<ResultDataGroup>(openResultDataGroup(*m_vector_data, resultId));
}

std::shared_ptr<ProjectBareInjectionResult>
ProjectFile::newBareResult(const Project_Result_t& row, std::shared_ptr<ResultDataGroup>& group) {
    if (!group)
        group = openResultGroup(row.ID);
    return std::make_shared<ProjectBareInjectionResult>(row, m_results, m_vector_data, *this,
                                                        *group);
}

// The row is read before the data group is opened, so that an id that the
// table does not hold fails with the table's std::out_of_range.
std::shared_ptr<ProjectBareInjectionResult>
ProjectFile::bareResultOf(std::uint64_t id, std::shared_ptr<ResultDataGroup>& group) {
    return m_bare_result_cache.getOrBuild(
        id, [&] { return newBareResult(m_results->getResult(id), group); });
}

std::shared_ptr<ProjectBareInjectionResult>
ProjectFile::bareResultOfRow(const Project_Result_t& row, std::shared_ptr<ResultDataGroup>& group) {
    return m_bare_result_cache.getOrBuild(row.ID, [&] { return newBareResult(row, group); });
}

std::shared_ptr<ProjectBareInjectionResult> ProjectFile::getProjectBareResult(std::uint64_t id) {
    return getProjectBareResult(id, nullptr);
}

std::shared_ptr<ProjectBareInjectionResult>
ProjectFile::getProjectBareResult(std::uint64_t id, std::shared_ptr<ResultDataGroup> group) {
    return bareResultOf(id, group);
}

std::shared_ptr<ProjectInjectionResult> ProjectFile::getProjectResult(std::uint64_t id) {
    return getProjectResult(id, nullptr);
}

// The full result reads the data group that building the bare result
// opened, or opens it itself.
std::shared_ptr<ProjectInjectionResult>
ProjectFile::getProjectResult(std::uint64_t id, std::shared_ptr<ResultDataGroup> group) {
    return m_result_cache.getOrBuild(id, [&] {
        std::shared_ptr<ProjectBareInjectionResult> bare = bareResultOf(id, group);
        return std::make_shared<ProjectInjectionResult>(std::move(bare), group);
    });
}

// All rows are read in one read: the rows of the results that holders keep
// go unused, and a result whose row was erased is never handed out.
std::map<std::uint64_t, std::shared_ptr<ProjectBareInjectionResult>>
ProjectFile::getAllProjectBareResults() {
    std::map<std::uint64_t, std::shared_ptr<ProjectBareInjectionResult>> results;
    for (const Project_Result_t& row : m_results->getResults(m_results->getKnownIds())) {
        std::shared_ptr<ResultDataGroup> group;
        results.emplace(row.ID, bareResultOfRow(row, group));
    }
    return results;
}

std::map<std::uint64_t, std::shared_ptr<ProjectInjectionResult>>
ProjectFile::getAllProjectResults() {
    std::map<std::uint64_t, std::shared_ptr<ProjectInjectionResult>> results;
    for (const Project_Result_t& row : m_results->getResults(m_results->getKnownIds())) {
        results.emplace(row.ID, m_result_cache.getOrBuild(row.ID, [&] {
            std::shared_ptr<ResultDataGroup> group;
            std::shared_ptr<ProjectBareInjectionResult> bare = bareResultOfRow(row, group);
            return std::make_shared<ProjectInjectionResult>(std::move(bare), group);
        }));
    }
    return results;
}

std::string ProjectFile::getOrigFileResult(std::uint64_t resultId) const {
    if (!m_results->isKnownId(resultId))
        return "no result";
    return openResultDataGroup(*m_vector_data, resultId).getOrigFile();
}
