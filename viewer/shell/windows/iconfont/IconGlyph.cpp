/*
 * Looks icon names up in the code point table and shows the glyph either as a button's text or
 * painted into a pixmap for an icon. Both ways share one lookup but differ for an unknown name:
 * the button gets a visible "?", the icon stays null.
 */
#include "viewer/shell/windows/iconfont/IconGlyph.h"

#include "viewer/shell/windows/iconfont/IconCodePoints.h"
#include "viewer/shell/windows/iconfont/IconFont.h"

#include <QAbstractButton>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// The glyph of the icon; none for an unknown name.
QString knownGlyph(const std::string& iconName) {
    const IconCodePointTable& icons = getIconCodePoints();
    const auto icon = icons.find(iconName);
    // A code point of zero counts as unknown, so a null character is never shown or painted.
    if (icon == icons.end() || icon->second == 0) {
        return {};
    }
    return QString(QChar(icon->second));
}

QString glyphText(const std::string& iconName) {
    const QString glyph = knownGlyph(iconName);
    return glyph.isEmpty() ? QStringLiteral("?") : glyph;
}

// The side of the drawn glyph, in pixels: sharp at the ribbon's large size
// and scaled down for the small one.
constexpr int s_glyph_pixels = 64;

} // namespace

QIcon iconGlyphIcon(const std::string& iconName, const QColor& colour) {
    const QString glyph = knownGlyph(iconName);
    if (glyph.isEmpty()) {
        return {};
    }
    QPixmap pixmap(s_glyph_pixels, s_glyph_pixels);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QFont font(iconFontFamily);
    font.setPixelSize(s_glyph_pixels);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    // Painting must end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

void setIconGlyph(QAbstractButton* button, const QFont* font, const std::string& iconName,
                  const QColor& textColour, const std::string& tooltip) {
    if (font != nullptr) {
        button->setFont(*font);
    }
    button->setText(glyphText(iconName));
    // Starting from the button's own palette keeps its other colours; without a colour group,
    // setColor also covers the disabled state.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, textColour);
    button->setPalette(palette);
    button->setToolTip(QString::fromStdString(tooltip));
}
