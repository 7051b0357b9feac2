#pragma once

#include "commonkit/Color.h"

#include <QTextCharFormat>
#include <string>

class QTextEdit;

// The character format of the run's messages: bold "Consolas" in the
// colour; the size stays the view's.
QTextCharFormat logTextFormat(COLORREF colour);

// Appends one message at the end of the log view, in the colour, whatever
// the user selected or clicked in the view: the user's selection stays as it
// was. An empty text adds one line break. The view follows the new text only
// when it was scrolled to its end; a user reading earlier lines keeps them
// in sight.
void appendLogText(QTextEdit& view, COLORREF colour, const std::string& text);
