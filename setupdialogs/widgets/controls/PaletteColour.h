#pragma once

#include "commonkit/Color.h"

class QWidget;

// The colour of a widget's text, held in its palette (and so passed on to
// the line edit inside a combo box or a date-time picker).
void setPaletteTextColour(QWidget& widget, COLORREF colour);
COLORREF paletteTextColour(const QWidget& widget);
