/*
 * Copies a chosen part of one project into the generated one. The selections are first turned into
 * two sets of ids of the source, channels and results, and a single copy call then takes both
 * sets. Gathering, copying and writing have separate handlers, because a failure has a different
 * effect on what follows in each of these stages.
 */
#include "batch/core/generation/ProjectInputImport.h"

#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "signalcore/model/Device.h"

#include <cstdint>
#include <set>
#include <utility>

namespace {

// What is copied of the source project.
struct CopiedIds {
    std::set<std::uint64_t> channels;
    std::set<std::uint64_t> results;
};

bool isSelectedStart(ProjectFile& source, std::uint64_t statusId, const Paths& selection) {
    const auto status = source.getProjectBareStatus(statusId);
    // Name and start must both match. std::cmp_equal compares the starts by value even if one type
    // is signed and the other unsigned, where == could take a negative start for a large one.
    return status->getDevice()->getName() == selection.getName() &&
           std::cmp_equal(status->getStart(), selection.getStart());
}

// Adds the selection's channel, with the results that use it, when one of
// the matching starts holds it.
void gatherSelection(ProjectFile& source, const std::set<std::uint64_t>& statusIds,
                     const Paths& selection, CopiedIds& ids) {
    const std::uint64_t channelId = selection.getChannelId();
    for (const std::uint64_t statusId : statusIds) {
        if (isSelectedStart(source, statusId, selection) &&
            source.listChannelsByStatus(statusId).contains(channelId)) {
            ids.channels.insert(channelId);
            // The set holds a result once, also when two selected channels both lead to it.
            ids.results.merge(source.listResultByChan(channelId));
        }
    }
}

CopiedIds gatherSelections(ProjectFile& source, const std::vector<Paths>& selections,
                           ProgressCallback& fileBar) {
    CopiedIds ids;
    const std::set<std::uint64_t> statusIds = source.listStatus();
    for (const Paths& selection : selections) {
        gatherSelection(source, statusIds, selection, ids);
        // Added for every selection, whether or not its channel was found, so a selection that
        // names no channel still brings these results.
        ids.results.merge(source.listResultsWithoutData());
        // Asked after the selection is gathered, so the first one is in the sets even when the bar
        // is already cancelled.
        if (fileBar.IsCancelled()) {
            break;
        }
    }
    return ids;
}

void copySelections(ImportTarget& target, const ProjectFile& source, const CopiedIds& ids) {
    try {
        target.project.copy(source, ids.channels, ids.results, target.detailBar);
    } catch (const std::exception& error) {
        // Caught here and not by the caller, whose handler would end the input before the write.
        Journal::error() << "CBatchDlg::addToProject"
                         << " : " << error.what() << std::endl;
    }
}

} // namespace

EntryImport importProjectInput(ImportTarget& target, const std::string& path,
                               const std::vector<Paths>& selections) {
    try {
        ProjectFile source(path, false);
        copySelections(target, source, gatherSelections(source, selections, target.fileBar));
    } catch (const std::exception& error) {
        logAddFileError(path, error);
        return EntryImport::NotCounted;
    }
    // The source project is closed by now, as it was local to the block above.
    try {
        target.project.writeToDisk(target.detailBar);
        return EntryImport::Counted;
    } catch (const std::exception& error) {
        Journal::error() << error.what() << std::endl;
        return EntryImport::NotCounted;
    }
}
