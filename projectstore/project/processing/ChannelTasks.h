#pragma once

#include "projectstore/project/processing/AssociatiedIV.h"
#include "projectstore/project/processing/ProcessingTokens.h"
#include "projectstore/project/processing/ProjectProcessorOptions.h"
#include "projectstore/project/processing/VStartComputation.h"

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class ProgressCallback;
class ProjectFile;
class ProjectProcessorProcessCallback;

// The input stage of V starts processed alone: one token per V start of the
// channel map that has channels, devices and starts in ascending id. The V
// channels whose results without I channel `existing` keeps are reported
// through skippedVChannel (all ones, V channel id) and not loaded.
class input_channel_task {
public:
    input_channel_task(std::shared_ptr<ProjectFile> file, AssociatiedIV::ChannelMap vChannels,
                       ProjectProcessorProcessCallback* callback,
                       ProjectProcessorOptions::Existing existing);
    input_channel_task(const input_channel_task&) = delete;
    input_channel_task& operator=(const input_channel_task&) = delete;

    // The next V start; an empty token, with isEnd() then true, after the
    // last.
    start_processing_data operator()();
    bool isEnd() const { return m_end; }

private:
    std::shared_ptr<ProjectFile> m_file;
    std::set<std::uint64_t> m_skip;
    // The V starts with channels, in order, and the next one to give.
    std::vector<std::pair<std::uint64_t, AssociatiedIV::ChannelSet>> m_starts;
    std::size_t m_next = 0;
    ProjectProcessorProcessCallback* m_callback;
    bool m_end;
};

// The process stage of V starts processed alone, reporting to the progress
// object (a DummyProgressCallback when there is none).
class process_channel_task {
public:
    process_channel_task(const ProjectProcessorOptions* options, ProgressCallback* progress,
                         VStartComputation computation);

    start_processed_data operator()(start_processing_data token) const;

private:
    ProgressCallback* m_progress;
    const ProjectProcessorOptions* m_options;
    VStartComputation m_computation;
};
