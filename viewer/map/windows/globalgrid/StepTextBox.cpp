/*
 * Adds arrows to a free text without keeping a number of its own: each step and each test of the
 * arrows parses the text again through value. The range limits the result of a step, not what is
 * typed or set.
 */
#include "viewer/map/windows/globalgrid/StepTextBox.h"

#include "commonkit/TextUtilities.h"
#include "viewer/map/core/globalgrid/FieldNumbers.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

StepTextBox::StepTextBox(double minimum, double maximum, int decimals, QWidget* parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(maximum), m_decimals(decimals) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QString StepTextBox::text() const {
    return lineEdit()->text();
}

void StepTextBox::setText(const QString& text) {
    lineEdit()->setText(text);
}

double StepTextBox::value() const {
    return fieldnumbers::leadingNumber(text().toStdString());
}

QSize StepTextBox::sizeHint() const {
    // The style may change the font, so it has to be applied before the font is measured.
    ensurePolished();
    const QFontMetrics metrics(font());
    int width = 0;
    // Either end can be the wider: "-180.000000" beats "180.000000", but "360.00" beats "0.00".
    for (const double bound : {m_minimum, m_maximum}) {
        const QString text = QString::fromStdString(CommonKit::fixedText(bound, m_decimals));
        width = std::max(width, metrics.horizontalAdvance(text));
    }
    // Room for the cursor after the last character.
    const QSize content(width + 2, lineEdit()->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QSize StepTextBox::minimumSizeHint() const {
    return sizeHint();
}

void StepTextBox::stepBy(int steps) {
    // With a maximum of 360, 359.5 and two steps up give 361.5, which becomes 360.00.
    const double stepped = std::clamp(value() + steps, m_minimum, m_maximum);
    setText(QString::fromStdString(CommonKit::fixedText(stepped, m_decimals)));
}

QValidator::State StepTextBox::validate(QString&, int&) const {
    // Accepting everything keeps the base class from replacing a text that is no number.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled StepTextBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    // A typed 400 above a maximum of 360 leaves only the down arrow enabled.
    if (value() < m_maximum)
        enabled |= StepUpEnabled;
    if (value() > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}
