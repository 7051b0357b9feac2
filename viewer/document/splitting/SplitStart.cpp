/*
 * Opens the split window for the starts of one side, v or i. The starts of that side's channels
 * give the selected ids and the time span, and the first id gives the GMT offset. Callbacks bound
 * to the document carry the window's edits back to it. They are handed to the window before its
 * data, because filling the window already reports rows through them.
 */
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/splitting/SplitStartWindowModel.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

const char* sideName(bool isV) {
    return isV ? "v" : "i";
}

// The split window's callbacks: the split and the selection go to the
// document, the rows to the split list of the side, marked with the GMT
// offset of the opening.
SplitStartCallbacks windowCallbacks(COmbrel2Doc& document, bool isV, int gmtOffset) {
    // The lambdas refer to the document, which must outlive them, but hold the side and the offset
    // by value. Another side or offset therefore needs a new set of callbacks.
    SplitStartCallbacks callbacks;
    callbacks.split = [&document](std::set<std::uint64_t> ids,
                                  const std::map<HighPrecisionTime, bool>& list) {
        return document.splitStartWithList(std::move(ids), list);
    };
    callbacks.rows.add = [&document, isV, gmtOffset](const HighPrecisionTime& start, bool keep,
                                                     bool notify) {
        document.addToListSplit(isV, start, keep, gmtOffset, notify);
    };
    callbacks.rows.removeAll = [&document, isV] { document.removeAllSplit(isV); };
    callbacks.rows.keep = [&document, isV, gmtOffset](const HighPrecisionTime& start, bool keep,
                                                      bool notify) {
        document.keepSplit(isV, start, keep, gmtOffset, notify);
    };
    callbacks.rows.remove = [&document, isV, gmtOffset](const HighPrecisionTime& start,
                                                        bool notify) {
        document.removeSplit(isV, start, gmtOffset, notify);
    };
    callbacks.select = [&document](const std::set<std::uint64_t>& ids) {
        document.setSplitStartIds(ids);
    };
    return callbacks;
}

// The GMT offset of the start; 0, with the user told, when it cannot be read.
int gmtOffsetOf(COmbrel2Doc& document, std::uint64_t id, bool isV) {
    try {
        return document.projectFile->getProjectBareStatus(id)->getGmtOffset();
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::splitStart"
                         << " : fail getProjectBareStatus " << sideName(isV) << " " << id << " : "
                         << error.what() << std::endl;
        document.context().prompt.showMessage(
            "Fail to split (status " + std::string(sideName(isV)) + " id = " + std::to_string(id) +
                " : " + error.what() + ")",
            MessageIcon::Error);
        return 0;
    }
}

} // namespace

// Collects ids and span in one pass over the channels. Channels that share a start add its id
// once, so the selection can be smaller than the number of channels.
void COmbrel2Doc::splitStart(bool show, bool isV) {
    const bool dateTimeMode = context().frame.enabledDateTimeMode;
    splitStartIds.clear();
    HighPrecisionTime lower;
    HighPrecisionTime upper;
    for (const auto& [id, channel] : isV ? vChannels : iChannels) {
        const auto& start = channel->getProjectBareDeviceStatus();
        const bool first = splitStartIds.empty();
        splitStartIds.insert(start->getID());
        // The first start sets both limits; comparing with the default time instead could pull the
        // lower limit down to it.
        lower = first ? start->getStartTime() : std::min(lower, start->getStartTime());
        upper = first ? start->getStopTime() : std::max(upper, start->getStopTime());
    }
    // Without starts or a project the window stays as it was, but splitStartIds has already been
    // replaced.
    if (splitStartIds.empty() || !projectFile)
        return;
    // One offset serves the whole opening, so starts with different offsets are all shown on the
    // clock of the first id.
    const int gmtOffset = gmtOffsetOf(*this, *splitStartIds.begin(), isV);
    SplitStartCallbacks callbacks = windowCallbacks(*this, isV, gmtOffset);
    if (!splitStartWindow)
        splitStartWindow = std::make_shared<SplitStartWindowModel>(
            context().prompt, context().app.language, std::move(callbacks), dateTimeMode);
    else
        splitStartWindow->setCallbacks(dateTimeMode, std::move(callbacks));
    // Must follow the callbacks: it clears the old rows and sets the new bounds, and both reach
    // the split list of the side chosen here.
    splitStartWindow->setData(dateTimeMode, lower, upper, gmtOffset, projectFile, splitStartIds);
    splitStartWindow->setVisible(show);
}
