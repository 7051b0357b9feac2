#include "viewer/shell/windows/iconfont/IconGlyph.h"

#include "viewer/shell/windows/iconfont/IconCodePoints.h"

#include <QAbstractButton>
#include <QPalette>

namespace {

QString glyphText(const std::string& iconName) {
    const IconCodePointTable& icons = getIconCodePoints();
    const auto icon = icons.find(iconName);
    if (icon == icons.end() || icon->second == 0) {
        return QStringLiteral("?");
    }
    return QString(QChar(icon->second));
}

} // namespace

void setIconGlyph(QAbstractButton* button, const QFont* font, const std::string& iconName,
                  const QColor& textColour, const std::string& tooltip) {
    if (font != nullptr) {
        button->setFont(*font);
    }
    button->setText(glyphText(iconName));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, textColour);
    button->setPalette(palette);
    button->setToolTip(QString::fromStdString(tooltip));
}
