#include "viewer/shell/core/messages/ForcedSelectionRequest.h"

#include <climits>

int channelIndex(int channelNumber) {
    return channelNumber == INT_MIN ? INT_MIN : channelNumber - 1;
}

ForcedSelectionRequest forcedSelectionFromCommandLine(const OMCommandLineInfo& commandLine) {
    ForcedSelectionRequest request;
    if (commandLine.cGiven)
        request.vChannel = channelIndex(commandLine.c);
    if (commandLine.ciGiven)
        request.iChannel = channelIndex(commandLine.ci);
    if (commandLine.sGiven)
        request.vStart = commandLine.s;
    if (commandLine.siGiven)
        request.iStart = commandLine.si;
    // With n, i and v name the files that the new project adds: no device
    // has such a name.
    if (commandLine.iGiven && !commandLine.nFlag)
        request.iDevice = commandLine.i;
    if (commandLine.vGiven && !commandLine.nFlag)
        request.vDevice = commandLine.v;
    if (commandLine.resGiven)
        request.result = commandLine.res;
    return request;
}
