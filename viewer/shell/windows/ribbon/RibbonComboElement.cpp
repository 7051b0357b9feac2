/*
 * Pairs a label with a combo box in one row, so that both can be placed, enabled and disabled as a
 * single widget.
 */
#include "viewer/shell/windows/ribbon/RibbonComboElement.h"

#include <QHBoxLayout>

RibbonComboElement::RibbonComboElement(const QString& label, bool editable, int width,
                                       QWidget* parent)
    : QWidget(parent), m_label(new QLabel(label, this)), m_comboBox(new QComboBox(this)) {
    m_comboBox->setEditable(editable);
    // Zero or a negative width leaves the box to size itself.
    if (width > 0) {
        m_comboBox->setFixedWidth(width);
    }
    m_label->setBuddy(m_comboBox);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    layout->addWidget(m_comboBox);
}
