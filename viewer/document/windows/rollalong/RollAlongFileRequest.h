#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

// The file dialog of a file-name cell of the roll-along grid: every accepted
// format in one filter row.
FileDialogRequest rollAlongFileRequest(AppLanguage language);
