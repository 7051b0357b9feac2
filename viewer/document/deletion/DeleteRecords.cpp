#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/deletion/RepackWindow.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <exception>
#include <functional>

namespace {

// What a deletion erases, from the largest to the smallest.
enum class Recording { device, start, channel };

// The side's ids from the erased level down to its channel become none, and
// the side's channels are reloaded with notification.
void resetSide(COmbrel2Doc& document, bool isV, Recording erased) {
    std::uint64_t& device = isV ? document.currentVDevice : document.currentIDevice;
    std::uint64_t& start = isV ? document.currentVStart : document.currentIStart;
    std::uint64_t& channel = isV ? document.currentVChannel : document.currentIChannel;
    if (erased == Recording::device) {
        device = COmbrel2Doc::none;
    }
    if (erased != Recording::channel) {
        start = COmbrel2Doc::none;
    }
    channel = COmbrel2Doc::none;
    if (isV) {
        document.reloadVChannel(true);
    } else {
        document.reloadIChannel(true);
    }
}

// Resets the side, erases, repacks, checks the overlap again and rebuilds
// the views; an exception stops it where it is thrown.
void deleteRecording(COmbrel2Doc& document, bool isV, Recording erased,
                     const std::function<void(ProjectFile&)>& erase) {
    resetSide(document, isV, erased);
    erase(*document.projectFile);
    repackInWindow(document);
    document.runCheckSyncho();
    document.UpdateAllViews(ViewHint::contentChanged);
}

// Drops the current result. Under automatic synchronisation the current
// pair is synchronised again for the display, but nothing is stored: a
// deletion must not write a result.
void dropCurrentResult(COmbrel2Doc& document) {
    document.setCurrentResult(COmbrel2Doc::none, false);
    if (document.context().frame.autoSynchro) {
        document.updateSynchroCurrentData(false, false, true, true);
    }
    document.UpdateAllViews(ViewHint::selectionChanged);
}

} // namespace

void COmbrel2Doc::deleteDevice(std::uint64_t deviceId, bool isV) {
    if (!projectFile) {
        return;
    }
    try {
        deleteRecording(*this, isV, Recording::device,
                        [deviceId](ProjectFile& project) { project.eraseByDevice(deviceId); });
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::deleteDevice : " << error.what() << std::endl;
    }
}

void COmbrel2Doc::deleteStart(std::uint64_t startId, bool isV) {
    if (!projectFile) {
        return;
    }
    try {
        deleteRecording(*this, isV, Recording::start,
                        [startId](ProjectFile& project) { project.eraseByStart(startId); });
    } catch (const std::exception& error) {
        Journal::error() << error.what() << std::endl;
    }
}

void COmbrel2Doc::deleteSingleChannel(std::uint64_t channelId, bool isV) {
    if (!projectFile) {
        return;
    }
    try {
        deleteRecording(*this, isV, Recording::channel,
                        [channelId](ProjectFile& project) { project.eraseByChannel(channelId); });
    } catch (const std::exception& error) {
        Journal::error() << error.what() << std::endl;
    }
}

void COmbrel2Doc::deleteResult(std::uint64_t resultId) {
    if (!projectFile) {
        return;
    }
    try {
        dropCurrentResult(*this);
        projectFile->eraseResult(resultId);
        repackInWindow(*this);
        UpdateAllViews(ViewHint::contentChanged);
        updateDornel();
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::deleteResult : " << error.what() << std::endl;
    }
}

void COmbrel2Doc::deleteChannel(const std::set<std::uint64_t>& channelIds) {
    if (!projectFile) {
        return;
    }
    try {
        projectFile->eraseByChannel(channelIds);
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::deleteChannel : " << error.what() << std::endl;
    }
}
