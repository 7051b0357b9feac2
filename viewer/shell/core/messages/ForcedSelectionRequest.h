#pragma once

#include "viewer/shell/core/commandline/OMCommandLineInfo.h"

#include <cstdint>
#include <string>

// What the command line or a message of another program asks the main frame
// to select (CMainFrame::forceIVChannel), in the order of its arguments. The
// defaults mean "not given".
struct ForcedSelectionRequest {
    int vChannel = -1; // 0-based
    int iChannel = -1; // 0-based
    double vStart = 0.0;
    double iStart = 0.0;
    std::string iDevice;
    std::string vDevice;
    std::int64_t result = -1;

    bool operator==(const ForcedSelectionRequest&) const = default;
};

// The 0-based index of a 1-based channel number; the lowest int stays the
// lowest instead of overflowing.
int channelIndex(int channelNumber);

// The selection of the command line: each key that was given, the channels
// made 0-based; with n, the i and v values are files to add, not devices.
ForcedSelectionRequest forcedSelectionFromCommandLine(const OMCommandLineInfo& commandLine);
