#pragma once

#include <QColor>

// The viewer's visual style: the framework's look, with one colour of its
// own, the accent that fills the ribbon's application button.
class CWindows10Style {
public:
    static QColor accentColour() { return QColor(25, 121, 202); }
};
