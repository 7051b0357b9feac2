/*
 * Lays out four number fields in two label and edit pairs per row and turns their texts into the
 * public values on OK. The OK button reaches the overridden accept, which closes the dialog
 * through the base class once all four texts have been read.
 */
#include "viewer/map/windows/grids/CCreateElectrodeDialog.h"

#include "viewer/map/windows/grids/GridNumberText.h"
#include "viewer/map/windows/grids/PositionGridTexts.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CCreateElectrodeDialog::CCreateElectrodeDialog(ViewerPrompt& prompt, AppLanguage language,
                                               QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_language(language) {
    setWindowTitle(QStringLiteral("Create electrode"));
    auto* fields = new QGridLayout;
    const char* labels[4] = {"X", "Y", "Z", "Depth"};
    for (int field = 0; field < 4; ++field) {
        auto* label = new QLabel(QString::fromLatin1(labels[field]), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_edits[field] = new QLineEdit(QStringLiteral("0"), this);
        // X and Y on the left, Z and Depth on the right.
        const int row = field % 2;
        // Each pair takes two grid columns: field 3 (Depth) gives row 1 and column 2, so its edit
        // lands in column 3.
        const int column = 2 * (field / 2);
        fields->addWidget(label, row, column);
        fields->addWidget(m_edits[field], row, column + 1);
    }
    // Tab runs down the left pair of fields before the right one.
    setTabOrder(m_edits[0], m_edits[1]);
    setTabOrder(m_edits[1], m_edits[2]);
    setTabOrder(m_edits[2], m_edits[3]);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CCreateElectrodeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCreateElectrodeDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

// Runs for OK and for the Enter key, as OK is the default button.
void CCreateElectrodeDialog::accept() {
    // The order must match the labels of the constructor, because the field number links the two
    // arrays.
    double* values[4] = {&x, &y, &z, &depth};
    for (int field = 0; field < 4; ++field) {
        const QString text = m_edits[field]->text();
        double value = 0.0;
        // Values are stored one by one: if Z can't be read, x and y already hold the new numbers
        // while z and depth keep their old ones.
        if (!readNumberText(text, value)) {
            m_prompt.showMessage(text.toStdString() + " " + positionGridText<231>(m_language),
                                 MessageIcon::None);
            // Leaving without the base accept keeps the dialog open for a correction.
            return;
        }
        *values[field] = value;
    }
    QDialog::accept();
}
