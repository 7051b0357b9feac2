#include "viewer/map/windows/globalgrid/StepTextBox.h"

#include "commonkit/TextUtilities.h"
#include "viewer/map/core/globalgrid/FieldNumbers.h"

#include <QLineEdit>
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

void StepTextBox::stepBy(int steps) {
    const double stepped = std::clamp(value() + steps, m_minimum, m_maximum);
    setText(QString::fromStdString(CommonKit::fixedText(stepped, m_decimals)));
}

QValidator::State StepTextBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled StepTextBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value() < m_maximum)
        enabled |= StepUpEnabled;
    if (value() > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}
