#pragma once

#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/shell/commands/display/tests/FrameCommandHarness.h"
#include "viewer/shell/commands/tools/ToolCommands.h"

#include <cstdint>
#include <vector>

// The tool commands over a document that may open a generated survey.
class ToolCommandsTest : public surveydocument::SurveyDocumentTest {
protected:
    FrameState& frame() { return context.frame; }
    std::vector<std::int64_t>& hints() { return context.views.hints; }
    RecordingFrameWindows& windows() { return commands.windows; }

    FrameCommandHarness commands{context, toolCommands()};
};
