#include "projectstore/project/processing/StartTasks.h"

#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/processing/ExistingResults.h"
#include "projectstore/project/processing/ProjectProcessorOffsetCallbacks.h"
#include "projectstore/project/processing/ProjectProcessorProcessCallback.h"

#include <utility>

input_start_task::input_start_task(std::shared_ptr<ProjectFile> file,
                                   const AssociatiedIV& association,
                                   ProjectProcessorProcessCallback* callback,
                                   ProjectProcessorOptions::Existing existing)
    : m_file(std::move(file)), m_association(association), m_match(m_association.begin()),
      m_callback(callback), m_end(m_match == m_association.end()) {
    for (const auto& [iChannelId, byVChannel] : m_file->getChansIdToResultId())
        for (const auto& [vChannelId, stored] : byVChannel)
            if (ExistingResults::skipsPair(*m_file, existing, stored))
                m_skip[iChannelId].insert(vChannelId);
    if (!m_end) {
        loadIChannel();
        loadIStart();
    }
}

// The end shows only on the call after the last match: with 3 matches, calls 1 to 3 return tokens
// and the fourth sets m_end. A caller must therefore test isEnd() after each call, not before
// using the token of the last match.
start_processing_data input_start_task::operator()() {
    if (m_end || m_match == m_association.end()) {
        m_end = true;
        return {};
    }
    const AssociatiedIV::Match match = *m_match;
    start_processing_data token{.iChannel = m_i_channel,
                                .vStart = nullptr,
                                .vChannels = {},
                                .intervalStart = match.interval.first,
                                .intervalEnd = match.interval.second};
    // With V channels 7, 8 and 9 and a skip set holding 8, channel 8 is reported and only 7 and 9
    // are loaded.
    std::set<std::uint64_t> loaded;
    for (const std::uint64_t vChannelId : match.vChannels) {
        if (skips(vChannelId))
            m_callback->skippedVChannel(match.iChannel, vChannelId);
        else
            loaded.insert(vChannelId);
    }
    for (auto& [vChannelId, channel] :
         m_file->getProjectChannels(loaded, ProjectFile::SampleDecoding::OnFirstUse))
        token.vChannels.emplace(vChannelId, std::move(channel));
    // After the channels, whose read of the start's samples gave the status
    // its PPS flags: the status comes from the cache, not from a second read.
    token.vStart = m_file->getProjectStatus(match.vStatus);
    // May replace m_i_channel for the next match; the token already holds its own reference to the
    // channel it needs.
    advance();
    return token;
}

bool input_start_task::skips(std::uint64_t vChannelId) const {
    return m_skip_entry != m_skip.end() && m_skip_entry->second.contains(vChannelId);
}

void input_start_task::loadIStart() {
    m_i_start = m_file->getProjectStatus((*m_match).iStatus);
}

void input_start_task::loadIChannel() {
    const std::uint64_t iChannelId = (*m_match).iChannel;
    // Read as getProjectChannels reads, with the PPS flags of its start in
    // the same pass; loadIStart then finds the start held by the channel.
    m_i_channel = m_file->getProjectChannels({iChannelId}, ProjectFile::SampleDecoding::OnFirstUse)
                      .at(iChannelId);
    m_skip_entry = m_skip.find(iChannelId);
}

void input_start_task::advance() {
    const std::uint64_t iStatus = (*m_match).iStatus;
    const std::uint64_t iChannel = (*m_match).iChannel;
    ++m_match;
    if (m_match == m_association.end())
        return;
    if ((*m_match).iChannel != iChannel)
        loadIChannel();
    if ((*m_match).iStatus != iStatus)
        loadIStart();
}

process_start_task::process_start_task(const ProjectProcessorOptions* options,
                                       bool multipleTransmitters, VStartComputation computation)
    : m_options(options), m_multiple_transmitters(multipleTransmitters),
      m_computation(std::move(computation)) {}

start_processed_data process_start_task::operator()(start_processing_data token) const {
    start_processed_data processed{.iStart = token.iChannel->getDeviceStatus(),
                                   .iChannelId = token.iChannel->getID(),
                                   .vStart = token.vStart,
                                   .results = {},
                                   .shift = 0,
                                   .prepared = {}};
    // A token whose V channels were all skipped has nothing to process.
    if (token.vChannels.empty())
        return processed;
    // The channels were loaded with decoding put off, so the work falls in this stage, and only
    // for tokens that have something to compute.
    decodeSamples(token);
    ProjectProcessorOffsetCallbackPointer offsets(&processed.shift);
    DummyProgressCallback progress;
    processed.results =
        m_computation.withI(token.iChannel, token.vChannels, optionsFor(token), offsets, progress);
    // Compares the results of this token alone, not those of other matches.
    if (m_options->keepBestResultOnly)
        ExistingResults::keepBestResultOnly(processed.results);
    return processed;
}

// Works on a copy, as the options behind m_options serve every token. The window is replaced only
// if both ends are set; otherwise the caller's window and ignoreSyncWindow stay.
Processor::Options process_start_task::optionsFor(const start_processing_data& token) const {
    Processor::Options options = m_options->options;
    const HighPrecisionTime unset;
    if (!(token.intervalStart == unset) && !(token.intervalEnd == unset)) {
        options.sync.windowStart = token.intervalStart;
        options.sync.windowStop = token.intervalEnd;
        options.ignoreSyncWindow = false;
    }
    // Several transmitters switch within the span: the sample windows are
    // narrowed by half a period at each end.
    if (m_multiple_transmitters)
        options.sync.trimHalfPeriod = true;
    return options;
}
