#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

// Download: the device download dialog, then a new document over what it
// downloaded when that holds anything. A download that cannot be taken over
// is shown ("Error in open downloaded data : " and the reason) and logged.
FrameCommand deviceDownloadCommand();
