#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

class COmbrel2Doc;

// The dialog that asks where to save a project: "Ombrel Files (*.h5)", the
// extension "h5", and the project's path as the file name unless the project
// is new.
FileDialogRequest projectSaveDialog(const COmbrel2Doc& document, AppLanguage language);

// File Save: a project of the user's is written in place; a new one, or one
// without a path of the user's, under the path the user chooses (nothing
// when the dialog is cancelled). False when it was not saved.
bool saveProject(COmbrel2Doc& document, ViewerPrompt& prompt, AppLanguage language);
