#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/synchro/SynchroRun.h"
#include "viewer/document/synchro/SynchroTexts.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <exception>

namespace {

using ChannelsByKind =
    std::map<Channel_Data_t, std::map<std::uint64_t, ProjectFile::ChannelsByStatus>>;

// Kind -> device -> start -> channel ids of the channels with samples; empty
// when the project cannot list them.
ChannelsByKind channelsWithSamples(const ProjectFile& project) {
    try {
        return project.listChansByStatusByDevice(true);
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::checkSyncho : Fail listChansByStatusByDevice(true) ("
                         << error.what() << ")" << std::endl;
        return {};
    }
}

AssociatiedIV::ChannelMap partOf(const ChannelsByKind& channels, Channel_Data_t kind) {
    const auto found = channels.find(kind);
    return found == channels.end() ? AssociatiedIV::ChannelMap{} : found->second;
}

} // namespace

void COmbrel2Doc::runCheckSyncho() {
    const AppLanguage language = context().app.language;
    context().progress.run(synchroProgressRequest(language), [&](ProgressWindow& window) {
        runGuarded(window, "COmbrel2Doc::runCheckSyncho", [&] {
            window.SetText(synchroText<144>(language) + "...");
            OMVBusyDialogCallback callback(&window, 0, language);
            checkSyncho(callback);
            finishRun(window, true);
        });
    });
}

void COmbrel2Doc::checkSyncho(ProgressCallback& callback) {
    associatiedIV.clear();
    if (!projectFile) {
        return;
    }
    callback.SetBarText(synchroText<144>(context().app.language) + "...");
    callback.SetPos(0);
    callback.SetMarquee(true);
    const ChannelsByKind channels = channelsWithSamples(*projectFile);
    try {
        associatiedIV = ProjectProcessor::checkOverlap(
            projectFile, partOf(channels, Channel_Data_t::I), partOf(channels, Channel_Data_t::V));
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::checkSyncho : " << error.what() << std::endl;
    }
}
