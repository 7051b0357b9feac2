#pragma once

#include "viewer/shell/commands/processing/RibbonElementState.h"

#include <functional>
#include <optional>
#include <vector>

class COmbrel2Doc;
class ExternalPrograms;
class FrameConfiguration;
class FrameState;
class FrameWindows;
class ProgressRunner;
class ViewerPrompt;
struct ApplicationState;

// What the main frame's commands reach besides the active document.
struct FrameCommandContext {
    ApplicationState& app;
    FrameState& frame;
    FrameConfiguration& configuration;
    ViewerPrompt& prompt;
    ExternalPrograms& programs;
    FrameWindows& windows;
};

// A ribbon command of the main frame: its handler and its update rule, both
// over the active document (null when there is none). An update rule that
// answers nothing leaves the element as it is; a command without a rule is
// always enabled. A combo has no handler here: its selection goes to a
// function of its own.
struct FrameCommand {
    using Handler = std::function<void(FrameCommandContext&, COmbrel2Doc*)>;
    using UpdateRule =
        std::function<std::optional<RibbonElementState>(FrameCommandContext&, COmbrel2Doc*)>;

    unsigned int id;
    Handler run;
    UpdateRule update;
};

// Enabled only with an active document.
inline RibbonElementState enabledWithDocument(const COmbrel2Doc* document) {
    return {document != nullptr, false};
}

// The command of that id in the list; null when it has none.
inline const FrameCommand* findFrameCommand(const std::vector<FrameCommand>& commands,
                                            unsigned int id) {
    for (const FrameCommand& command : commands) {
        if (command.id == id) {
            return &command;
        }
    }
    return nullptr;
}
