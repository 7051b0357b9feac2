/*
 * Keeps the current result id, the loaded result and the synchronised injection in step when the
 * selection changes. loadInjectionResult looks up the results stored for the current channel pair
 * and hands the chosen id to setCurrentResult, which loads it and, if asked, tells the views. The
 * selected channels must already be in the document's maps, since their ids are read from there.
 */
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <exception>

namespace {

// The ids of the current pair's channels, V first; the I id is none without
// a current I channel.
std::pair<std::uint64_t, std::uint64_t> currentPairIds(const COmbrel2Doc& document) {
    const std::uint64_t vId = document.getCurrentBareVChannel()->getID();
    const std::uint64_t iId = document.currentIChannel == COmbrel2Doc::none
                                  ? COmbrel2Doc::none
                                  : document.getCurrentBareIChannel()->getID();
    return {vId, iId};
}

} // namespace

void COmbrel2Doc::setCurrentResult(std::uint64_t resultId, bool notify) {
    currentResult = resultId;
    // getCurrentProjectResult reads currentResult, so the id has to be stored first.
    injectionResult = getCurrentProjectResult();
    if (!notify) {
        return;
    }
    // Automatic synchronisation is tried only when the views are to be told; if it yields a
    // result, its own hint replaces selectionChanged.
    if (!injectionResult && context().frame.autoSynchro) {
        updateSynchroCurrentData(false, true, true, true);
        if (injectionResult) {
            UpdateAllViews(ViewHint::forceSynchroAutomatic);
            return;
        }
    }
    UpdateAllViews(ViewHint::selectionChanged);
}

bool COmbrel2Doc::loadInjectionResult(bool notify) {
    if (currentVChannel == none) {
        return false;
    }
    std::pair<std::uint64_t, std::uint64_t> pair;
    try {
        pair = currentPairIds(*this);
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::loadInjectionResult : " << error.what() << std::endl;
        return false;
    }
    const std::set<std::uint64_t> stored = projectFile->listResultByIVChan(pair.first, pair.second);
    if (stored.empty()) {
        return false;
    }
    // A current result that belongs to the pair stays, without a hint; otherwise the smallest id
    // is taken, as the set is ordered.
    if (!stored.contains(currentResult)) {
        setCurrentResult(*stored.begin(), notify);
    }
    // A stored result is shown without a synchronised injection.
    synchronizedInjection.reset();
    return true;
}

std::shared_ptr<ProjectInjectionResult> COmbrel2Doc::getCurrentProjectResult() const {
    if (!projectFile || currentResult == none ||
        !projectFile->listResults().contains(currentResult)) {
        return {};
    }
    return projectFile->getProjectResult(currentResult);
}
