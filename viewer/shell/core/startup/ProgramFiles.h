#pragma once

#include "commonkit/Language.h"

#include <filesystem>

// The data files installed with the viewer, found beside the running
// program, never in the folder it was started from.

// The folder of the running program.
std::filesystem::path programFolder();

// The string table of the viewer's texts in the language; empty for English,
// whose texts are built into the program.
std::filesystem::path languageCatalogueFile(AppLanguage language);

// The icon font "fonts/MaterialSymbolsOutlined-Regular.ttf".
std::filesystem::path iconFontFile();
