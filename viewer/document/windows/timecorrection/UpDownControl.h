#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A pair of up and down arrows beside a line edit, its buddy: each click, and
// each Up or Down key typed in the buddy, steps the buddy's whole number by
// one within the range and writes it back as text. A buddy text beyond the
// range is first brought into it; any other text counts as 0.
class UpDownControl : public QWidget {
    Q_OBJECT

public:
    UpDownControl(QLineEdit& buddy, int minimum, int maximum, QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    void stepBy(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int clamped(long long value) const;

    QLineEdit& m_buddy;
    int m_minimum;
    int m_maximum;
    QToolButton* m_up;
    QToolButton* m_down;
};
