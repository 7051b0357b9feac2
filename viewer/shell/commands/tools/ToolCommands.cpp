/*
 * Gathers the tool commands into one flat list for the caller. Commands that come singly are
 * placed first, followed by the families that other functions return as vectors, and then by the
 * document operations defined here. Those operations receive the active document as a pointer that
 * may be null, so each either tests it or passes it on as it is.
 */
#include "viewer/shell/commands/tools/ToolCommands.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/kmlexport/ExportElectrodesKml.h"
#include "viewer/shell/commands/tools/DeviceDownload.h"
#include "viewer/shell/commands/tools/HelpFile.h"
#include "viewer/shell/commands/tools/ProjectDialogs.h"
#include "viewer/shell/commands/tools/RejectStackMode.h"
#include "viewer/shell/commands/tools/Resynchronisation.h"
#include "viewer/shell/commands/tools/SetupCommands.h"
#include "viewer/shell/commands/tools/SplitModes.h"
#include "viewer/shell/commands/tools/UpdateCheck.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

namespace {

using namespace RibbonCommand;

// The commands that hand the active document to one of its operations.
std::vector<FrameCommand> documentCommands() {
    return {
        {ID_EXPORT_MATLAB,
         [](FrameCommandContext&, COmbrel2Doc* document) {
             // This command has no update rule that could require a document, so the test here is
             // what protects the call.
             if (document) {
                 document->exportMatlab();
             }
         },
         nullptr},
        {ID_REMOVE_ALL_DATA_DONT_MATCH,
         [](FrameCommandContext&, COmbrel2Doc* document) {
             if (document) {
                 document->removeAllDataDontMatch();
             }
         },
         [](FrameCommandContext&, COmbrel2Doc* document) { return enabledWithDocument(document); }},
        {ID_EXPORT_ELECTRODES_KML,
         [](FrameCommandContext&, COmbrel2Doc* document) { exportElectrodesKml(document); },
         [](FrameCommandContext&, COmbrel2Doc* document) {
             // The second value is constant because this is a one-shot export with no mode to show
             // as pressed.
             return RibbonElementState{document != nullptr && document->projectFile != nullptr,
                                       false};
         }},
    };
}

} // namespace

std::vector<FrameCommand> toolCommands() {
    std::vector<FrameCommand> commands{rejectStackModeCommand(), resynchronisationCommand(),
                                       deviceDownloadCommand(), updateCheckCommand(),
                                       helpCommand()};
    // The braces form an initializer list whose vectors live until the loop ends. Its elements are
    // const, so the commands are copied into the result, not moved.
    for (auto&& family :
         {splitModeCommands(), setupCommands(), projectDialogCommands(), documentCommands()}) {
        // Appending at the end keeps the order within each family. The five single commands grow
        // by 2 split, 2 setup, 3 project and 3 document commands to 15.
        commands.insert(commands.end(), family.begin(), family.end());
    }
    return commands;
}
