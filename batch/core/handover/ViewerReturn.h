#pragma once

#include "batch/core/startup/BatchCommandLineInfo.h"

// The window class of the viewer's main frame, whose receivers get the path
// that Duvid hands back when its main dialog goes away.
inline constexpr const char* s_viewer_window_class = "CMainFrmOM2";

// When the viewer started Duvid (switch r) with a first path, sends that path
// to every main frame of the viewer that handed the project over (switch
// idViewer), or, without that switch, of the running viewer with the
// smallest process id, and waits until each has handled it. Nothing is sent
// when that viewer does not run.
//
// The message's format: tag (dwData) 1, and as payload the path itself, its
// UTF-8 bytes with nothing added (no quotes, no blank, no terminating zero),
// so that no character of a path can change its meaning for the viewer.
void sendFirstPathToViewer(const BatchCommandLineInfo& commandLine);
