#pragma once

#include <QAbstractSpinBox>
#include <string>

// A field of a measure number with up and down arrows: the arrows (and the
// arrow keys) step the field's whole number within the measure numbers and
// write it back as the field's text; the text itself stays free to edit.
class MeasureNumberField : public QAbstractSpinBox {
public:
    enum class Input { AnyText, DigitsOnly };

    explicit MeasureNumberField(Input input, QWidget* parent = nullptr);

    std::string fieldText() const;
    void setFieldText(const std::string& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    Input m_input;
};
