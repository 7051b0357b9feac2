/*
 * Lets nFlag win over a path, so "/p/survey.h5 -n" still gives a new project.
 */
#include "viewer/shell/program/application/StartupCommand.h"

StartupCommand startupCommand(const OMCommandLineInfo& commandLine) {
    if (commandLine.nFlag) {
        return {StartupCommand::Kind::newDocument, {}};
    }
    if (!commandLine.fileName.empty()) {
        return {StartupCommand::Kind::openFile, commandLine.fileName};
    }
    return {};
}
