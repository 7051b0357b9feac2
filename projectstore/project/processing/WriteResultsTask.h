#pragma once

#include "projectstore/project/processing/ProcessingTokens.h"
#include "projectstore/project/processing/ProjectProcessorOptions.h"
#include "projectstore/storage/ResultDataWriter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class ProjectFile;
class ProjectProcessorProcessCallback;

// The write stage: reports a moved V start time (and saves the start when
// the options ask for it), then for each V channel of the token, in
// ascending id, reports every result, or reports the channel when it gave
// none; the results to store of all the channels are then stored in one
// call. The results stored for a pair when the task was built are kept or
// replaced by `existing`: the new results of the token are stored first
// and the replaced ones erased only then, in one erase, so that a failing
// store loses nothing. Results stored during the run are never erased by
// it, and a pair written twice (it belongs to two groups) erases each old
// result once. The orphans' clean-up of an erase runs only when the write
// erases something. The V starts processed alone are written by the same
// task: their tokens carry the I channel id all ones, under which the
// stored results without I channel are listed.
//
// The task is the run's write stage: the writer of the result data groups
// is opened when it is built and closed when it ends, whether the run ends
// or fails. The data groups of a token's results come prepared by the
// process stage (see prepareResults); a result to store that failed to
// prepare fails the token's store as a failing store does.
class write_start_task {
public:
    write_start_task(std::shared_ptr<ProjectFile> file, const ProjectProcessorOptions* options,
                     ProjectProcessorProcessCallback* callback);
    // One run has one write stage, which alone knows what it erased.
    write_start_task(const write_start_task&) = delete;
    write_start_task& operator=(const write_start_task&) = delete;

    void operator()(start_processed_data token);

    // What prepares the data groups of the results to store, on any thread.
    const ResultDataPreparer& preparer() const { return m_writer.preparer(); }

private:
    // Reports the channel's results and adds those to store to `stored`,
    // the results they replace to `erase`.
    void planChannel(std::uint64_t iChannelId, std::uint64_t vChannelId,
                     const Processor::ResultList& results,
                     std::vector<PreparedResult>& prepared,
                     std::vector<std::shared_ptr<const InjectionResult>>& stored,
                     std::vector<PreparedResult>& storedData, std::set<std::uint64_t>& erase);
    // The results of the snapshot for the pair that the run did not erase.
    std::set<std::uint64_t> storedFor(std::uint64_t iChannelId, std::uint64_t vChannelId) const;

    std::shared_ptr<ProjectFile> m_file;
    ResultDataWriter m_writer;
    // I channel id -> V channel id -> result ids, when the task was built.
    std::map<std::uint64_t, std::map<std::uint64_t, std::set<std::uint64_t>>> m_snapshot;
    std::set<std::uint64_t> m_erased;
    const ProjectProcessorOptions* m_options;
    ProjectProcessorProcessCallback* m_callback;
};

using write_channel_task = write_start_task;

// Prepares the data groups of the token's results that do not come
// prepared, on the calling thread, as the process stage does for the write
// stage (which prepares what comes unprepared): what a result's failure
// throws is kept in its place.
void prepareResults(start_processed_data& token, const ResultDataPreparer& preparer);
