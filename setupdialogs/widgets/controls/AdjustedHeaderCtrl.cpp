/*
 * Draws a row's title as a header section in the widget's style and measures the same text for the
 * row's layout.
 */
#include "setupdialogs/widgets/controls/AdjustedHeaderCtrl.h"

#include "setupdialogs/widgets/controls/RowGeometry.h"

#include <QPainter>
#include <QStyleOptionHeader>

AdjustedHeaderCtrl::AdjustedHeaderCtrl(std::string text, QWidget* parent)
    : QWidget(parent), m_text(std::move(text)) {}

PixelSize AdjustedHeaderCtrl::GetExtent() const {
    const QString text = QString::fromStdString(m_text);
    // This is the bare text in the widget's own font, which the painter also uses. Callers add the
    // margins.
    return {fontMetrics().horizontalAdvance(text), fontMetrics().height()};
}

void AdjustedHeaderCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionHeader section;
    section.initFrom(this);
    section.rect = rect();
    // The style paints just the section's background and frame, so the text has to be drawn after
    // it.
    style()->drawControl(QStyle::CE_HeaderSection, &section, &painter, this);
    painter.setPen(palette().color(QPalette::ButtonText));
    // Centres the line: a height of 24 with a 16 pixel font gives y = 4.
    const int y = (height() - fontMetrics().height()) / 2;
    painter.drawText(QRect(s_title_text_x, y, width() - s_title_text_x, fontMetrics().height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(m_text));
}
