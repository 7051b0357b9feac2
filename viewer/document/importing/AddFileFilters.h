#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

// The file dialog of the "Add files" command: one filter row for every
// accepted format, the first one for all of them but QVT.
FileDialogRequest addFilesDialogRequest(AppLanguage language);

// The file dialog of the "Add JNR as I Wave" command: JNR recordings only.
FileDialogRequest jnrAsIDialogRequest(AppLanguage language);
