#include "viewer/shell/commands/processing/StartTimeCorrection.h"

#include "commonkit/StringEntry.h"
#include "journal/Journal.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/timecorrection/ChangeDateModel.h"
#include "viewer/shell/commands/processing/ActiveChildFrame.h"
#include "viewer/shell/commands/processing/ActiveDocumentState.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"
#include "viewer/shell/commands/processing/ProcessingDialogs.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <exception>
#include <memory>

namespace {

constexpr StringEntry s_startTimeStrings[] = {
    {124, "IDS_CHANGE_DATE_IAB", "Change I date", "Change date I"},
    {125, "IDS_CHANGE_DATE_VMN", "Change V date", "Change date V"},
};
static_assert(hasUniqueIds(s_startTimeStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_startTimeStrings);
    }
};
// The constructor runs during static initialisation; the table it passes is constexpr and
// therefore already initialised by then.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

// What differs between the I and the V command.
struct Side {
    bool isV;
    const StringEntry& title;
    const char* event;
    const char* handler;
};

const Side s_iSide{false, findStringEntry(s_startTimeStrings, 124), "Change date I",
                   "CMainFrame::OnChangeDateIab"};
const Side s_vSide{true, findStringEntry(s_startTimeStrings, 125), "Change date V",
                   "CMainFrame::OnChangeDateVmn"};

bool hasCurrentChannel(const ProcessingCommandContext& context, const Side& side) {
    return side.isV ? hasCurrentVChannel(context) : hasCurrentIChannel(context);
}

// The shift is already saved: a failed refill is only logged.
void refillSelector(ProcessingCommandContext& context, const Side& side) {
    // Without a child frame there is no selector to refill, and the saved move stands.
    if (context.childFrame == nullptr) {
        return;
    }
    constexpr std::uint64_t none = COmbrel2Doc::none;
    try {
        if (side.isV) {
            context.childFrame->fillVComboBox(none, none, none, true);
        } else {
            context.childFrame->fillIComboBox(none, none, none, true);
        }
    } catch (const std::exception& error) {
        Journal::error() << side.handler << " : " << error.what() << std::endl;
    }
}

void changeStartDate(ProcessingCommandContext& context, const Side& side) {
    if (!hasCurrentChannel(context, side)) {
        return;
    }
    const COmbrel2Doc& document = *context.document;
    // Sharing ownership keeps the start alive while the dialog is open.
    const std::shared_ptr<ProjectBareDeviceStatus> start =
        (side.isV ? document.getCurrentBareVChannel() : document.getCurrentBareIChannel())
            ->getProjectBareDeviceStatus();
    const HighPrecisionTime oldTime = start->getStartTime();
    ChangeDateModel editor(oldTime, start->getGmtOffset());
    if (!context.dialogs.runChangeDateDialog(viewerText(context.language, side.title), editor)) {
        return;
    }
    Journal::event() << side.event << std::endl;
    const HighPrecisionTime edited = editor.editedTime();
    // Distance and direction are passed apart: from 10:00:00 to 10:00:05 the call gets 5 s and
    // true, to 09:59:58 it gets 2 s and false. OK without an edit passes zero and false, and the
    // start is still saved and the selector refilled.
    start->offsetTime(absDiff(edited, oldTime), edited > oldTime);
    start->save();
    refillSelector(context, side);
}

} // namespace

void onChangeDateIab(ProcessingCommandContext& context) {
    changeStartDate(context, s_iSide);
}

void onChangeDateVmn(ProcessingCommandContext& context) {
    changeStartDate(context, s_vSide);
}

RibbonElementState changeDateIabState(const ProcessingCommandContext& context) {
    return {.enabled = hasCurrentIChannel(context)};
}

RibbonElementState changeDateVmnState(const ProcessingCommandContext& context) {
    return {.enabled = hasCurrentVChannel(context)};
}
