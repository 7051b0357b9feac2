/*
 * Removes the channels that belong to no I/V match and writes the project to disk behind a
 * progress window. The window's work runs first; the project is then repacked, the overlap checked
 * again and the views rebuilt, so that they show the reduced content. Errors of the work are
 * logged and end the window as cancelled instead of leaving the thread method.
 */
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/deletion/DeletionTexts.h"
#include "viewer/document/deletion/RepackWindow.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"

#include <exception>

namespace {

// The ids of the channels with samples of the kind.
std::set<std::uint64_t> channelsOfKind(const ProjectFile& project, Channel_Data_t kind) {
    std::set<std::uint64_t> ids;
    // One entry per start; the set joins the channels of all starts.
    for (const auto& [start, channels] : project.listChansByStatus(kind, true)) {
        ids.insert(channels.begin(), channels.end());
    }
    return ids;
}

// The channels with samples that belong to no I/V match: all of them when
// the project holds only one kind.
std::set<std::uint64_t> unmatchedChannels(const std::shared_ptr<ProjectFile>& project) {
    std::set<std::uint64_t> currents = channelsOfKind(*project, Channel_Data_t::I);
    std::set<std::uint64_t> voltages = channelsOfKind(*project, Channel_Data_t::V);
    if (currents.empty() || voltages.empty()) {
        // At least one set is empty, so the merge yields the other: no currents and voltages {4,
        // 5} give {4, 5}. With both empty the result is empty.
        currents.merge(voltages);
        return currents;
    }
    return ProjectProcessor::noIVOverlap(project);
}

} // namespace

void COmbrel2Doc::removeAllDataDontMatch() {
    if (!projectFile) {
        return;
    }
    context().progress.run({deletionText<142>(*this) + "...", 1, deletionText<29>(*this)},
                           [&](ProgressWindow& window) {
                               window.SetText(deletionText<97>(*this));
                               removeAllDataDontMatchThread(window);
                           });
    repackInWindow(*this);
    runCheckSyncho();
    UpdateAllViews(ViewHint::contentChanged);
}

void COmbrel2Doc::removeAllDataDontMatchThread(ProgressWindow& window) {
    OMVBusyDialogCallback callback(&window, 0, context().app.language);
    if (projectFile) {
        callback.SetMarquee(true);
        callback.SetPos(0);
        callback.SetBarText(deletionText<97>(*this));
        try {
            // deleteChannel logs its own standard exceptions and does not pass them on, so the
            // write below follows even then. The catch here serves the search for channels and the
            // write.
            deleteChannel(unmatchedChannels(projectFile));
            projectFile->writeToDisk(callback);
        } catch (const std::exception& error) {
            Journal::error() << "COmbrel2Doc::removeAllDataDontMatchThread : " << error.what()
                             << std::endl;
            window.OnFinish(ProgressWindow::cancelledResult);
            return;
        }
    }
    // A cancel raises no error here, so the window is asked for it.
    window.OnFinish(window.IsCancelled() ? ProgressWindow::cancelledResult
                                         : ProgressWindow::doneResult);
}
