#include "projectstore/project/processing/WriteResultsTask.h"

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/processing/ExistingResults.h"
#include "projectstore/project/processing/ProjectProcessorProcessCallback.h"
#include "signalcore/model/InjectionResult.h"

#include <algorithm>
#include <iterator>
#include <utility>

write_start_task::write_start_task(std::shared_ptr<ProjectFile> file,
                                   const ProjectProcessorOptions* options,
                                   ProjectProcessorProcessCallback* callback)
    : m_file(std::move(file)), m_writer(m_file->openResultDataWriter()),
      m_snapshot(m_file->getChansIdToResultId()), m_options(options), m_callback(callback) {}

void write_start_task::operator()(start_processed_data token) {
    if (token.shift != 0) {
        m_callback->offsettingStartTime(token.vStart, true, token.shift);
        if (m_options->saveStartTimeOffsets)
            token.vStart->save();
    }
    std::vector<std::shared_ptr<const InjectionResult>> stored;
    std::set<std::uint64_t> erase;
    for (const auto& [vChannelId, results] : token.results)
        planChannel(token.iChannelId, vChannelId, results, stored, erase);
    m_file->storeResults(stored, m_writer);
    // Erasing nothing orphans nothing: the clean-up runs after an erase only.
    if (erase.empty())
        return;
    m_file->eraseResult(erase);
    m_erased.insert(erase.begin(), erase.end());
}

void write_start_task::planChannel(std::uint64_t iChannelId, std::uint64_t vChannelId,
                                   const Processor::ResultList& results,
                                   std::vector<std::shared_ptr<const InjectionResult>>& stored,
                                   std::set<std::uint64_t>& erase) {
    if (results.empty()) {
        m_callback->errorVChannel(iChannelId, vChannelId);
        return;
    }
    const ExistingResults::Plan plan =
        ExistingResults::planFor(*m_file, m_options->existing, storedFor(iChannelId, vChannelId));
    for (const auto& result : results) {
        m_callback->processedVChannel(result);
        if (plan.store || plan.erase.empty())
            stored.push_back(result);
    }
    erase.insert(plan.erase.begin(), plan.erase.end());
}

std::set<std::uint64_t> write_start_task::storedFor(std::uint64_t iChannelId,
                                                    std::uint64_t vChannelId) const {
    const auto byVChannel = m_snapshot.find(iChannelId);
    if (byVChannel == m_snapshot.end())
        return {};
    const auto stored = byVChannel->second.find(vChannelId);
    if (stored == byVChannel->second.end())
        return {};
    std::set<std::uint64_t> left;
    std::set_difference(stored->second.begin(), stored->second.end(), m_erased.begin(),
                        m_erased.end(), std::inserter(left, left.end()));
    return left;
}
