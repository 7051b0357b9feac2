#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/processing/ChannelRenumbering.h"
#include "projectstore/project/processing/ChannelTasks.h"
#include "projectstore/project/processing/ProcessingRun.h"
#include "projectstore/project/processing/ProjectProcessing.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "projectstore/project/processing/StartTasks.h"
#include "projectstore/project/processing/WriteResultsTask.h"

#include <cstdint>
#include <optional>

namespace ProjectProcessing {
namespace {

// The stages over the three tasks, which the caller keeps for the run: the
// process stage also prepares the data groups of its results for the write.
template <class Input, class Process, class Write>
ProcessingStages stagesOf(Input& input, const Process& process, Write& write) {
    return {
        .input = [&input]() -> std::optional<start_processing_data> {
            start_processing_data token = input();
            if (input.isEnd())
                return std::nullopt;
            return token;
        },
        .process =
            [&process, &write](start_processing_data token) {
                start_processed_data processed = process(std::move(token));
                prepareResults(processed, write.preparer());
                return processed;
            },
        .write = [&write](start_processed_data token) { write(std::move(token)); }};
}

std::uint64_t channelCount(const AssociatiedIV::ChannelMap& channels) {
    std::uint64_t count = 0;
    for (const auto& [deviceId, starts] : channels)
        for (const auto& [statusId, channelIds] : starts)
            count += channelIds.size();
    return count;
}

} // namespace

void processMatches(const std::shared_ptr<ProjectFile>& file, const AssociatiedIV& association,
                    const ProjectProcessorOptions& options,
                    ProjectProcessorProcessCallback& callback, unsigned mtLevel,
                    const VStartComputation& computation) {
    callback.numberOfSteps(association.getNmatch());
    input_start_task input(file, association, &callback, options.existing);
    const process_start_task process(&options, association.hasMultiTx(), computation);
    write_start_task write(file, &options, &callback);
    runProcessing(stagesOf(input, process, write), mtLevel, callback);
}

void processVStartsAlone(const std::shared_ptr<ProjectFile>& file,
                         const AssociatiedIV::ChannelMap& vChannels,
                         const ProjectProcessorOptions& options,
                         ProjectProcessorProcessCallback& callback, unsigned mtLevel,
                         const VStartComputation& computation) {
    callback.numberOfSteps(channelCount(vChannels));
    input_channel_task input(file, vChannels, &callback, options.existing);
    const process_channel_task process(&options, callback.getProgressCallback(), computation);
    write_channel_task write(file, &options, &callback);
    runProcessing(stagesOf(input, process, write), mtLevel, callback);
}

} // namespace ProjectProcessing

void ProjectProcessor::processData(const ProjectProcessorOptions& options,
                                   ProjectProcessorProcessCallback& callback, unsigned mtLevel) {
    if (m_association.getNmatch() == 0 && m_i.empty()) {
        processDataOnlyV(options, callback, mtLevel);
        return;
    }
    std::optional<h5::MetadataCacheReserve> runCache(m_file->holdMetadataCache());
    ProjectProcessing::processMatches(m_file, m_association, options, callback, mtLevel,
                                      VStartComputation::signalCore());
    endRun(runCache);
}

void ProjectProcessor::processDataOnlyV(const ProjectProcessorOptions& options,
                                        ProjectProcessorProcessCallback& callback,
                                        unsigned mtLevel) {
    std::optional<h5::MetadataCacheReserve> runCache(m_file->holdMetadataCache());
    ProjectProcessing::processVStartsAlone(m_file, m_v, options, callback, mtLevel,
                                           VStartComputation::signalCore());
    endRun(runCache);
}

// The run's results go to the disk, as every change of a project ends,
// while the run's metadata is still in the cache, which the repack's check
// then finds there too. A repack numbers the records anew: the channel maps
// and the association follow their channels to the new ids. The channels
// are named only when the file is repacked, after the cache went back to
// its size (the repack closes the file): a file left as it is keeps its
// ids.
void ProjectProcessor::endRun(std::optional<h5::MetadataCacheReserve>& runCache) {
    m_file->writeToDisk();
    std::optional<ChannelRenumbering> renumbering;
    DummyProgressCallback progress;
    if (!m_file->repackFile(progress, [&] {
            runCache.reset();
            renumbering.emplace(*m_file);
        }))
        return;
    renumbering->findAgain(*m_file);
    const auto renumber = [&renumbering](const ChannelMap& channels) {
        return renumbering->renumbered(channels);
    };
    m_i = renumber(m_i);
    m_v = renumber(m_v);
    m_association = m_association.renumbered(renumber);
}
