/*
 * Builds four buttons that act as one choice: each stores its number as the frame's position mode,
 * and the tick compares that number with the stored one, so at most one is ticked. Pressing the
 * current button does not clear the mode but stores and shows it again.
 */
#include "viewer/shell/commands/display/PositionDisplay.h"

#include "journal/Journal.h"
#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <array>

namespace {

struct PositionButton {
    unsigned int id;
    int posDisplay;
    const char* event; // none for the relative positions
};

// The second column must match the modes that FrameWindows::showPositions takes, since the same
// number goes to the frame and to the pane.
constexpr std::array<PositionButton, 4> s_buttons{{
    {RibbonCommand::ID_UTM, 0, "Show UTM"},
    {RibbonCommand::ID_CALCULATED_RELATIVE_POSITIONS, 1, "Show relative positions"},
    {RibbonCommand::ID_LAT_LONG_POS, 2, "Show lat long"},
    {RibbonCommand::ID_RELATIVES_POSITIONS, 3, nullptr},
}};

FrameCommand positionCommand(const PositionButton& button) {
    return {button.id,
            [&button](FrameCommandContext& context, COmbrel2Doc*) {
                context.frame.setPosDisplay(button.posDisplay);
                // Streaming a null character pointer is undefined behaviour, hence the test.
                if (button.event) {
                    Journal::event() << button.event << std::endl;
                }
                context.windows.showPositions(button.posDisplay);
            },
            [&button](FrameCommandContext& context, COmbrel2Doc*) {
                return RibbonElementState{true, context.frame.posDisplay == button.posDisplay};
            }};
}

} // namespace

std::vector<FrameCommand> positionDisplayCommands() {
    std::vector<FrameCommand> commands;
    for (const PositionButton& button : s_buttons) {
        commands.push_back(positionCommand(button));
    }
    return commands;
}
