/*
 * A spin box that keeps its value as plain text in the line edit; stepping reads the text, has the
 * new number worked out by steppedMeasureNumber and writes it back.
 */
#include "viewer/document/windows/download/MeasureNumberField.h"

#include "viewer/document/windows/download/MeasureRange.h"

#include <QLineEdit>
#include <algorithm>

MeasureNumberField::MeasureNumberField(Input input, QWidget* parent)
    : QAbstractSpinBox(parent), m_input(input) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

std::string MeasureNumberField::fieldText() const {
    return lineEdit()->text().toStdString();
}

void MeasureNumberField::setFieldText(const std::string& text) {
    lineEdit()->setText(QString::fromStdString(text));
}

void MeasureNumberField::stepBy(int steps) {
    setFieldText(steppedMeasureNumber(fieldText(), steps));
}

QValidator::State MeasureNumberField::validate(QString& input, int&) const {
    // Empty text counts as digits, so a DigitsOnly field can still be cleared.
    const bool digits =
        std::all_of(input.begin(), input.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return m_input == Input::AnyText || digits ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled MeasureNumberField::stepEnabled() const {
    // Both arrows stay enabled at the limits, where steppedMeasureNumber holds the number.
    return StepUpEnabled | StepDownEnabled;
}
