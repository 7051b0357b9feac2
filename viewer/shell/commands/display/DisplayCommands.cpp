/*
 * Gathers the command families into one flat list, ending with the settings dialog.
 * findFrameCommand returns the first match in such a list, so an id repeated in a later family
 * would not be reached through it.
 */
#include "viewer/shell/commands/display/DisplayCommands.h"

#include "viewer/shell/commands/display/DisplaySwitches.h"
#include "viewer/shell/commands/display/ExportCommands.h"
#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/commands/display/PaneToggles.h"
#include "viewer/shell/commands/display/PositionDisplay.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

std::vector<FrameCommand> displayCommands() {
    std::vector<FrameCommand> commands;
    for (auto&& family : {displaySwitchCommands(), positionDisplayCommands(), paneToggleCommands(),
                          exportCommands()}) {
        // The elements of an initializer list are const, so the commands are copied here, not
        // moved.
        commands.insert(commands.end(), family.begin(), family.end());
    }
    commands.push_back(
        {RibbonCommand::ID_SETTINGS,
         [](FrameCommandContext& context, COmbrel2Doc*) { context.windows.runSettingsDialog(); },
         nullptr});
    return commands;
}
