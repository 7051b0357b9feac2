/*
 * Turns decided message actions into calls on the target and changes to its application state.
 */
#include "viewer/shell/program/messages/PerformMessageActions.h"

#include "viewer/shell/core/messages/MessageActions.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/program/messages/MessageTarget.h"

void performMessageActions(const MessageActions& actions, MessageTarget& target) {
    ApplicationState& app = target.application();
    if (actions.dornelProcessId) {
        app.dornelProcessId = *actions.dornelProcessId;
    }
    switch (actions.project) {
    case MessageActions::Project::createNew:
        // Stored before newDocument(), so that the files are in place when the document is made.
        app.pendingFiles = actions.pendingFiles;
        target.newDocument();
        break;
    case MessageActions::Project::open:
        target.openDocumentFile(actions.projectPath.string());
        break;
    case MessageActions::Project::none:
        break;
    }
    // Reached without a project too; it then selects in whichever document is active.
    target.forceIVChannel(actions.selection);
}
