/*
 * Writes the results of one processed V start at a time. Each token first gets the data groups it
 * still lacks, then its channels are planned one by one into three shared collections: the results
 * to store, their data in the same order, and the ids to erase. The file is changed only after the
 * last channel is planned. The ids erased so far are kept between tokens and subtracted from the
 * snapshot, which is not read again.
 */
#include "projectstore/project/processing/WriteResultsTask.h"

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/processing/ExistingResults.h"
#include "projectstore/project/processing/ProjectProcessorProcessCallback.h"
#include "signalcore/model/InjectionResult.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

// The members are set in the order of their declaration, so the file is in m_file before the
// writer and the snapshot are taken from it; the parameter is already empty by then.
write_start_task::write_start_task(std::shared_ptr<ProjectFile> file,
                                   const ProjectProcessorOptions* options,
                                   ProjectProcessorProcessCallback* callback)
    : m_file(std::move(file)), m_writer(m_file->openResultDataWriter()),
      m_snapshot(m_file->getChansIdToResultId()), m_options(options), m_callback(callback) {}

void write_start_task::operator()(start_processed_data token) {
    prepareResults(token, m_writer.preparer());
    if (token.shift != 0) {
        m_callback->offsettingStartTime(token.vStart, true, token.shift);
        if (m_options->saveStartTimeOffsets)
            token.vStart->save();
    }
    std::vector<std::shared_ptr<const InjectionResult>> stored;
    std::vector<PreparedResult> storedData;
    std::set<std::uint64_t> erase;
    for (const auto& [vChannelId, results] : token.results)
        planChannel(token.iChannelId, vChannelId, results, token.prepared[vChannelId], stored,
                    storedData, erase);
    m_file->storeResults(stored, storedData, m_writer);
    // Erasing nothing orphans nothing: the clean-up runs after an erase only.
    if (erase.empty())
        return;
    m_file->eraseResult(erase);
    // Reached only when the erase returned, so the ids of a failed erase do not count as gone.
    m_erased.insert(erase.begin(), erase.end());
}

void write_start_task::planChannel(std::uint64_t iChannelId, std::uint64_t vChannelId,
                                   const Processor::ResultList& results,
                                   std::vector<PreparedResult>& prepared,
                                   std::vector<std::shared_ptr<const InjectionResult>>& stored,
                                   std::vector<PreparedResult>& storedData,
                                   std::set<std::uint64_t>& erase) {
    if (results.empty()) {
        m_callback->errorVChannel(iChannelId, vChannelId);
        return;
    }
    const ExistingResults::Plan plan =
        ExistingResults::planFor(*m_file, m_options->existing, storedFor(iChannelId, vChannelId));
    auto data = prepared.begin();
    for (const auto& result : results) {
        m_callback->processedVChannel(result);
        // A result is left out only when the plan refuses it and also names results to erase; with
        // nothing to erase it is stored whatever the plan says.
        if (plan.store || plan.erase.empty()) {
            stored.push_back(result);
            storedData.push_back(std::move(*data));
        }
        // Steps past results left out as well, or the next one would be stored with its
        // neighbour's data.
        ++data;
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
    // Both sets are sorted, as the algorithm needs: stored {4, 5, 9} and erased {5} leave {4, 9}.
    std::set_difference(stored->second.begin(), stored->second.end(), m_erased.begin(),
                        m_erased.end(), std::inserter(left, left.end()));
    return left;
}

void prepareResults(start_processed_data& token, const ResultDataPreparer& preparer) {
    for (const auto& [vChannelId, results] : token.results) {
        std::vector<PreparedResult>& prepared = token.prepared[vChannelId];
        // Equal counts pass for prepared; a list filled in part is redone from its first result,
        // so that data and results stay paired by position.
        if (prepared.size() == results.size())
            continue;
        prepared.clear();
        for (const auto& result : results) {
            PreparedResult& data = prepared.emplace_back();
            try {
                data.data = ProjectFile::prepareResult(*result, preparer);
            } catch (...) {
                // Catching here lets the results after this one be prepared as well.
                data.failure = std::current_exception();
            }
        }
    }
}
