#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

// Check update: asks the update server (a setting; none by default) whether
// a newer version exists and tells the user: the newer version's number,
// that this version is up to date, or why the check failed. It only
// reports: nothing is downloaded or started, and the viewer stays open.
FrameCommand updateCheckCommand();
