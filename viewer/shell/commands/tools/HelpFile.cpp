/*
 * Builds the help file's path from a given folder and hands it to the desktop; the command
 * supplies the folder of the running executable.
 */
#include "viewer/shell/commands/tools/HelpFile.h"

#include "platform/os/UserFolders.h"
#include "viewer/shell/core/ports/ExternalPrograms.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <system_error>

void openHelpFile(ExternalPrograms& programs, const std::filesystem::path& programFolder) {
    const std::filesystem::path helpFile = programFolder / "OmbrelII.chm";
    std::error_code error;
    // With an error code passed, exists reports a failed lookup as false instead of throwing, so
    // an unreadable folder counts as a missing file.
    if (std::filesystem::exists(helpFile, error)) {
        programs.openWithDesktop(helpFile);
    }
}

FrameCommand helpCommand() {
    return {RibbonCommand::IDHELP,
            [](FrameCommandContext& context, COmbrel2Doc*) {
                openHelpFile(context.programs, os::executableFolder());
            },
            nullptr};
}
