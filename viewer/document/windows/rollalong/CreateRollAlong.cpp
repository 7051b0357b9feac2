/*
 * Builds the roll-along dialog and passes its input on to the rows. The widgets never change the
 * rows' cells directly: adding, form changes, Apply and OK go through the table model, which
 * notifies the grid. The step texts are the exception, written straight into the rows before Apply
 * and read back after it. Records are stored only when OK passes its checks.
 */
#include "viewer/document/windows/rollalong/CreateRollAlong.h"

#include "viewer/document/rollalong/RollAlongTexts.h"
#include "viewer/document/windows/rollalong/RollAlongFilesCtrl.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString rollAlongText(AppLanguage language, const StringEntry& entry) {
    return QString::fromStdString(viewerText(language, entry));
}

} // namespace

// The table keeps a reference to m_rows and the grid one to the table, so the members must stay
// declared in that order. The widgets start without a parent and get one from the layouts below.
CreateRollAlong::CreateRollAlong(AppLanguage language, ViewerPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_language(language), m_prompt(prompt), m_table(m_rows, language),
      m_grid(new RollAlongFilesCtrl(m_table, language, prompt)), m_add(new QToolButton),
      m_form(new QComboBox), m_firstLabel(new QLabel), m_secondLabel(new QLabel),
      m_firstStep(new QLineEdit(QStringLiteral("0"))),
      m_secondStep(new QLineEdit(QStringLiteral("0"))),
      m_apply(new QPushButton(QStringLiteral("Apply"))) {
    setWindowTitle(QStringLiteral("Roll along"));
    m_add->setText(QStringLiteral("+"));
    m_add->setToolTip(QStringLiteral("Add electrode"));
    connect(m_add, &QToolButton::clicked, this, &CreateRollAlong::OnAddRow);

    // Each entry carries its form as item data, so the handler does not depend on the order of the
    // list.
    m_form->addItem(rollAlongText(language, findStringEntry(s_rollAlongStrings, 258)),
                    static_cast<int>(RollAlongForm::XY));
    m_form->addItem(rollAlongText(language, findStringEntry(s_rollAlongStrings, 61254)),
                    static_cast<int>(RollAlongForm::OffsetOrientation));
    // Connected after the entries are added, because the first addItem already changes the current
    // index; the labels are therefore filled by hand below.
    connect(m_form, &QComboBox::currentIndexChanged, this, &CreateRollAlong::OnFormChanged);
    connect(m_apply, &QPushButton::clicked, this, &CreateRollAlong::OnApply);
    updateLabels();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Goes to the override, which can refuse and leave the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &CreateRollAlong::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CreateRollAlong::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    layout->addWidget(m_grid, 1);
    layout->addWidget(makeStepBox());
    layout->addWidget(buttons);
    resize(800, 500);
}

QWidget* CreateRollAlong::makeStepBox() {
    auto* box = new QGroupBox(QStringLiteral("Roll along"));
    auto* layout = new QGridLayout(box);
    layout->addWidget(m_form, 0, 0, 1, 2);
    layout->addWidget(m_firstLabel, 1, 0);
    layout->addWidget(m_firstStep, 1, 1);
    layout->addWidget(m_secondLabel, 2, 0);
    layout->addWidget(m_secondStep, 2, 1);
    layout->addWidget(m_apply, 2, 2);
    // The empty fourth column takes the spare width, keeping the fields and Apply together at the
    // left.
    layout->setColumnStretch(3, 1);
    return box;
}

void CreateRollAlong::accept() {
    // Asked of the table rather than of m_rows, so that the grid shows cells the checks rewrote,
    // even when OK is refused.
    RollAlongAcceptance acceptance = m_table.accept();
    if (!acceptance.accepted()) {
        m_prompt.showMessage(acceptance.message, MessageIcon::None);
        return;
    }
    m_rollAlongs = std::move(acceptance.records);
    QDialog::accept();
}

void CreateRollAlong::OnAddRow() {
    m_table.addRow();
}

void CreateRollAlong::OnFormChanged(int item) {
    m_table.setForm(static_cast<RollAlongForm>(m_form->itemData(item).toInt()));
    // The labels are read from the rows, so they follow only after the form is set there.
    updateLabels();
}

void CreateRollAlong::OnApply() {
    m_rows.firstStep = m_firstStep->text().toStdString();
    m_rows.secondStep = m_secondStep->text().toStdString();
    m_table.apply();
    // Applying may rewrite a step that is no number: "ten" comes back as "0", and the field must
    // show the value used.
    m_firstStep->setText(QString::fromStdString(m_rows.firstStep));
    m_secondStep->setText(QString::fromStdString(m_rows.secondStep));
}

void CreateRollAlong::updateLabels() {
    const auto labels = m_rows.stepLabels(m_language);
    m_firstLabel->setText(QString::fromStdString(labels[0]));
    m_secondLabel->setText(QString::fromStdString(labels[1]));
}
