#pragma once

#include <QString>

// The icon font of the viewer's pictogram buttons, installed beside the
// program as "fonts/MaterialSymbolsOutlined-Regular.ttf".

inline const QString iconFontFamily = QStringLiteral("Material Symbols Outlined");

// Adds the font file beside the running program (never one of the current
// folder) to the fonts of the process; false when it cannot be loaded. Needs
// the application object.
bool loadIconFont();
