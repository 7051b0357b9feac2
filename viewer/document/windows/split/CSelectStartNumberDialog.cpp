/*
 * Takes digits in a small form and turns them into a number when OK is pressed. The conversion
 * sits in accept(), so startNumber() is meaningful only once the dialog has closed.
 */
#include "viewer/document/windows/split/CSelectStartNumberDialog.h"

#include "commonkit/TextUtilities.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

const QString s_caption = QStringLiteral("Select start n°");

} // namespace

CSelectStartNumberDialog::CSelectStartNumberDialog(QWidget* parent)
    : QDialog(parent), m_edit(new QLineEdit(this)) {
    setWindowTitle(s_caption);
    m_edit->setObjectName(QStringLiteral("startNumber"));
    // The pattern also matches an empty field, so OK can arrive with no digits at all.
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_edit));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSelectStartNumberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSelectStartNumberDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(s_caption, m_edit);
    layout->addRow(buttons);
}

void CSelectStartNumberDialog::accept() {
    int number = 0;
    // Text that isNumber() refuses leaves m_startNumber unchanged, and the dialog still closes as
    // accepted.
    if (CommonKit::isNumber(m_edit->text().toStdString(), number))
        m_startNumber = number;
    QDialog::accept();
}
