#pragma once

#include <QComboBox>
#include <QLabel>
#include <QWidget>

// A combo of the ribbon: its label, then the box (a drop-down list, or a
// combo with an edit box), of a fixed width when one is given.
class RibbonComboElement : public QWidget {
    Q_OBJECT

public:
    RibbonComboElement(const QString& label, bool editable, int width, QWidget* parent = nullptr);

    QString text() const { return m_label->text(); }
    QComboBox* comboBox() const { return m_comboBox; }

private:
    QLabel* m_label;
    QComboBox* m_comboBox;
};
