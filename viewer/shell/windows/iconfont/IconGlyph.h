#pragma once

#include <QColor>
#include <QIcon>
#include <string>

class QAbstractButton;
class QFont;

// Turns a push or tool button into a pictogram button: its font becomes the
// icon font (kept as it is when font is null), its text the glyph of the named
// icon ("?" when the name is unknown), its text colour the given colour, and
// its tooltip the given text. Such buttons draw their text centred in both
// directions.
void setIconGlyph(QAbstractButton* button, const QFont* font, const std::string& iconName,
                  const QColor& textColour, const std::string& tooltip);

// The glyph of the named icon drawn in the icon font in that colour, as an
// icon for actions and buttons; a null icon when the name is unknown.
QIcon iconGlyphIcon(const std::string& iconName, const QColor& colour);
