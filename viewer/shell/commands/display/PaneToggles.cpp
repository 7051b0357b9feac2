/*
 * Builds the check boxes that show and hide docking panes. Ten panes share one handler and one
 * update rule driven by a table, and have no flag here: both ask the windows for the current
 * visibility each time. The log pane is handled apart because its visibility is also kept in the
 * frame's showLog, which its handler and its update rule both write.
 */
#include "viewer/shell/commands/display/PaneToggles.h"

#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <array>

namespace {

using namespace RibbonCommand;

struct PaneToggle {
    unsigned int id;
    FramePane pane;
};

constexpr std::array<PaneToggle, 10> s_toggles{{
    {ID_SHOW_DECAY_IP, FramePane::chargeabilityDecay},
    {ID_SHOW_RISING_IP, FramePane::chargeabilityRising},
    {ID_SHOW_STACk, FramePane::stack},
    {ID_SHOW_FFT, FramePane::fft},
    {ID_SHOW_PP_DECAY_WINDOWS, FramePane::chargeabilityWindowsDecay},
    {ID_SHOW_PP_RISING_WINDOWS, FramePane::chargeabilityWindowsRising},
    {ID_SHOW_POSITIONS, FramePane::positions},
    {ID_SHOW_MAP, FramePane::map},
    {ID_SHOW_VALUES, FramePane::values},
    {ID_SHOW_ACTIVES_OPTIONS, FramePane::activeOptions},
}};

FrameCommand paneCommand(const PaneToggle& toggle) {
    return {
        toggle.id,
        [&toggle](FrameCommandContext& context, COmbrel2Doc*) {
            const std::optional<bool> visible = context.windows.isPaneVisible(toggle.pane);
            // Tests the optional, not the bool inside it: a hidden pane answers false and must
            // still be shown, while no answer means there is no pane to act on.
            if (visible) {
                context.windows.showPane(toggle.pane, !*visible);
            }
        },
        [&toggle](FrameCommandContext& context, COmbrel2Doc*) -> std::optional<RibbonElementState> {
            const std::optional<bool> visible = context.windows.isPaneVisible(toggle.pane);
            if (!visible) {
                return std::nullopt;
            }
            return RibbonElementState{true, *visible};
        }};
}

FrameCommand logCommand() {
    return {ID_SHOW_LOG,
            [](FrameCommandContext& context, COmbrel2Doc*) {
                FrameState& frame = context.frame;
                // Inverts the flag and not the pane's real state, so it relies on the update rule
                // having brought the two in line beforehand.
                frame.setSwitch(&FrameState::showLog, !frame.showLog);
                context.windows.showPane(FramePane::log, frame.showLog);
            },
            [](FrameCommandContext& context, COmbrel2Doc*) {
                FrameState& frame = context.frame;
                const bool visible =
                    context.windows.isPaneVisible(FramePane::log).value_or(frame.showLog);
                // The flag is stored only on a difference. When the windows give no answer,
                // visible equals showLog and nothing is written.
                if (visible != frame.showLog) {
                    frame.setSwitch(&FrameState::showLog, visible);
                }
                return RibbonElementState{true, frame.showLog};
            }};
}

} // namespace

std::vector<FrameCommand> paneToggleCommands() {
    std::vector<FrameCommand> commands;
    for (const PaneToggle& toggle : s_toggles) {
        commands.push_back(paneCommand(toggle));
    }
    commands.push_back(logCommand());
    return commands;
}
