#pragma once

#include "projectstore/project/processing/AssociatiedIV.h"
#include "projectstore/project/processing/ProcessingTokens.h"
#include "projectstore/project/processing/ProjectProcessorOptions.h"
#include "projectstore/project/processing/VStartComputation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>

class ProjectDeviceStatus;
class ProjectFile;
class ProjectIV_Channel;
class ProjectProcessorProcessCallback;

// The input stage of the matches: one token per match of the association
// (one I channel against one V start), in the association's order. The
// V channels of a pair that `existing` leaves unprocessed are reported
// through skippedVChannel and not loaded. The task walks its own copy of the
// association, so it is neither copied nor moved.
class input_start_task {
public:
    input_start_task(std::shared_ptr<ProjectFile> file, const AssociatiedIV& association,
                     ProjectProcessorProcessCallback* callback,
                     ProjectProcessorOptions::Existing existing);
    input_start_task(const input_start_task&) = delete;
    input_start_task& operator=(const input_start_task&) = delete;

    // The next match; an empty token, with isEnd() then true, after the last.
    start_processing_data operator()();
    bool isEnd() const { return m_end; }

private:
    bool skips(std::uint64_t vChannelId) const;
    void loadIStart();
    void loadIChannel();
    void advance();

    std::shared_ptr<ProjectFile> m_file;
    // I channel id -> the V channels not to process against it.
    std::map<std::uint64_t, std::set<std::uint64_t>> m_skip;
    std::map<std::uint64_t, std::set<std::uint64_t>>::const_iterator m_skip_entry;
    AssociatiedIV m_association;
    AssociatiedIV::iterator m_match;
    std::shared_ptr<ProjectDeviceStatus> m_i_start;
    std::shared_ptr<ProjectIV_Channel> m_i_channel;
    ProjectProcessorProcessCallback* m_callback;
    bool m_end;
};

// The process stage of the matches: the results of the token's V channels
// synchronised with its I channel within the group's span.
class process_start_task {
public:
    process_start_task(const ProjectProcessorOptions* options, bool multipleTransmitters,
                       VStartComputation computation);

    start_processed_data operator()(start_processing_data token) const;

private:
    Processor::Options optionsFor(const start_processing_data& token) const;

    const ProjectProcessorOptions* m_options;
    bool m_multiple_transmitters;
    VStartComputation m_computation;
};
