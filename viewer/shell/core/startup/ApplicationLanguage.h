#pragma once

#include "viewer/shell/core/startup/ApplicationState.h"

// The viewer's interface language, kept in the preference value "language"
// (0 English, 1 French). The texts of a language are looked up in its string
// table beside the program; a missing table leaves the built-in English
// texts in use, without a message.

// Makes the language the application's; only a language that differs from
// the application's is written to the preference.
void setLanguage(ApplicationState& app, int language);

// At start: the stored language (English when none is stored) becomes the
// application's; nothing is written back.
void loadStoredLanguage(ApplicationState& app);
