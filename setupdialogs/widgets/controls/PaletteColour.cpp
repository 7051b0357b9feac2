/*
 * Converts between a COLORREF and the Text colour of a widget's palette; the setter changes a copy
 * of the current palette, so the other roles keep their colours.
 */
#include "setupdialogs/widgets/controls/PaletteColour.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void setPaletteTextColour(QWidget& widget, COLORREF colour) {
    QPalette palette = widget.palette();
    // COLORREF holds red in its lowest byte: 0x0000FF is pure red.
    const QColor qt(static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8U) & 0xFFU),
                    static_cast<int>((colour >> 16U) & 0xFFU));
    palette.setColor(QPalette::Text, qt);
    widget.setPalette(palette);
}

COLORREF paletteTextColour(const QWidget& widget) {
    const QColor colour = widget.palette().color(QPalette::Text);
    return color::rgb(static_cast<std::uint8_t>(colour.red()),
                      static_cast<std::uint8_t>(colour.green()),
                      static_cast<std::uint8_t>(colour.blue()));
}
