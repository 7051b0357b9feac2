#pragma once

#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/shell/commands/display/DisplayCommands.h"
#include "viewer/shell/commands/display/tests/FrameCommandHarness.h"

#include <cstdint>
#include <vector>

// The display commands over a document that may open a generated survey.
class DisplayCommandsTest : public surveydocument::SurveyDocumentTest {
protected:
    FrameState& frame() { return context.frame; }
    std::vector<std::int64_t>& hints() { return context.views.hints; }
    RecordingFrameWindows& windows() { return commands.windows; }

    // The survey with its first I and V channels and their starts selected.
    void openSurveyPair() {
        openSurvey(false);
        selectPair(iChannels().front(), vChannels().front());
        document->currentIStart =
            document->getCurrentBareIChannel()->getProjectBareDeviceStatus()->getID();
        document->currentVStart =
            document->getCurrentBareVChannel()->getProjectBareDeviceStatus()->getID();
    }

    FrameCommandHarness commands{context, displayCommands()};
};
