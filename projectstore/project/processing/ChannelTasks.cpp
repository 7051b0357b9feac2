#include "projectstore/project/processing/ChannelTasks.h"

#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/processing/ExistingResults.h"
#include "projectstore/project/processing/ProjectProcessorProcessCallback.h"

input_channel_task::input_channel_task(std::shared_ptr<ProjectFile> file,
                                       AssociatiedIV::ChannelMap vChannels,
                                       ProjectProcessorProcessCallback* callback,
                                       ProjectProcessorOptions::Existing existing)
    : m_file(std::move(file)), m_callback(callback) {
    const auto stored = m_file->getChansIdToResultId();
    // The skip set is fixed here, before the first token, so results stored later in the run do
    // not change which channels are skipped.
    if (const auto withoutI = stored.find(ResultTable::s_no_i_channel); withoutI != stored.end())
        for (const auto& [vChannelId, results] : withoutI->second)
            if (ExistingResults::skipsPair(*m_file, existing, results))
                m_skip.insert(vChannelId);
    for (auto& [deviceId, starts] : vChannels)
        for (auto& [statusId, channels] : starts)
            if (!channels.empty())
                m_starts.emplace_back(statusId, std::move(channels));
    // True from the start when there is nothing to give; otherwise it turns true only on the call
    // after the last token. With two starts, calls one and two return tokens and the third returns
    // the empty one.
    m_end = m_starts.empty();
}

start_processing_data input_channel_task::operator()() {
    if (m_end || m_next == m_starts.size()) {
        m_end = true;
        return {};
    }
    const auto& [statusId, channels] = m_starts[m_next++];
    start_processing_data token{.iChannel = nullptr,
                                .vStart = nullptr,
                                .vChannels = {},
                                .intervalStart = {},
                                .intervalEnd = {}};
    std::set<std::uint64_t> loaded;
    // Skipped channels are reported when their start's turn comes. A start whose channels are all
    // skipped still gives a token, with vStart set and vChannels empty.
    for (const std::uint64_t vChannelId : channels) {
        if (m_skip.contains(vChannelId))
            m_callback->skippedVChannel(ResultTable::s_no_i_channel, vChannelId);
        else
            loaded.insert(vChannelId);
    }
    for (auto& [vChannelId, channel] :
         m_file->getProjectChannels(loaded, ProjectFile::SampleDecoding::OnFirstUse))
        token.vChannels.emplace(vChannelId, std::move(channel));
    // After the channels, whose read of the start's samples gave the status
    // its PPS flags: the status comes from the cache, not from a second read.
    token.vStart = m_file->getProjectStatus(statusId);
    return token;
}

process_channel_task::process_channel_task(const ProjectProcessorOptions* options,
                                           ProgressCallback* progress,
                                           VStartComputation computation)
    : m_progress(progress), m_options(options), m_computation(std::move(computation)) {}

start_processed_data process_channel_task::operator()(start_processing_data token) const {
    // The start is handed on even when nothing gets computed, because runProcessing picks the
    // write stage's lock by the id of the token's vStart.
    start_processed_data processed{.iStart = nullptr,
                                   .iChannelId = ResultTable::s_no_i_channel,
                                   .vStart = token.vStart,
                                   .results = {},
                                   .shift = 0,
                                   .prepared = {}};
    // A token whose V channels were all skipped has nothing to process.
    if (token.vChannels.empty())
        return processed;
    decodeSamples(token);
    DummyProgressCallback noProgress;
    processed.results = m_computation.alone(token.vChannels, m_options->options,
                                            m_progress ? *m_progress : noProgress);
    // Only sets ignore flags: every result stays in the list and goes on to the write stage.
    if (m_options->keepBestResultOnly)
        ExistingResults::keepBestResultOnly(processed.results);
    return processed;
}
