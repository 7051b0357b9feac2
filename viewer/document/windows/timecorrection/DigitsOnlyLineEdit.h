#pragma once

#include <QLineEdit>

// A line edit that, while digits only is on, drops every typed printable
// character that is not a digit. Texts set by the program and pasted texts
// go in as they are.
class DigitsOnlyLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void setDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    bool digitsOnly() const { return m_digitsOnly; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_digitsOnly = false;
};
