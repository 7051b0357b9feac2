#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a start number, typed in digits. OK keeps the typed number when
// it is a whole number; the number stays 0 otherwise.
class CSelectStartNumberDialog : public QDialog {
    Q_OBJECT

public:
    explicit CSelectStartNumberDialog(QWidget* parent = nullptr);

    int startNumber() const { return m_startNumber; }

    void accept() override;

private:
    QLineEdit* m_edit;
    int m_startNumber = 0;
};
