#pragma once

#include <QAbstractSpinBox>

// An edit with up and down arrows whose text is free (the reader of the
// text decides what it holds): the arrows and the arrow keys add or take 1
// from the number the text begins with, within a range, and write it back
// with a fixed number of decimals, so that fractions are kept.
class StepTextBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    StepTextBox(double minimum, double maximum, int decimals, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    // Wide enough for the widest number of the range with its decimals.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    double value() const;

    double m_minimum;
    double m_maximum;
    int m_decimals;
};
