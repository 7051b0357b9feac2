/*
 * Builds the dialog shared by the batch corrections and carries out its OK. The constructor first
 * reads the starts into m_starts, then hands them to the tree widget, whose ticks change them in
 * place. On OK, accept() passes these starts and the field's text to the subclass through
 * acceptValue() and acts on the outcome it returns.
 */
#include "viewer/document/windows/timecorrection/BatchChangeDate.h"

#include "viewer/document/timecorrection/TimeCorrectionTexts.h"
#include "viewer/document/windows/timecorrection/DigitsOnlyLineEdit.h"
#include "viewer/document/windows/timecorrection/StartCheckTreeWidget.h"
#include "viewer/document/windows/timecorrection/UpDownControl.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

// The project must not be null, as filling m_starts dereferences it. Members are initialised in
// the header's order, so m_project must stay declared before m_starts, and m_value before m_spin.
BatchChangeDate::BatchChangeDate(std::shared_ptr<ProjectFile> project,
                                 const BatchDialogTexts& texts, AppLanguage language,
                                 ViewerPrompt& prompt, ProgressRunner& progress, QWidget* parent)
    : QDialog(parent), m_project(std::move(project)), m_language(language), m_prompt(prompt),
      m_starts(StartCheckTree::fillInProgressWindow(*m_project, language, progress)),
      m_tree(new StartCheckTreeWidget), m_value(new DigitsOnlyLineEdit),
      m_spin(new UpDownControl(*m_value, batchSpinMinimum, batchSpinMaximum)),
      m_label(new QLabel(QString::fromStdString(texts.label))),
      m_unit(new QLabel(QString::fromStdString(texts.unit))),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setWindowTitle(QString::fromStdString(texts.title));
    m_value->setDigitsOnly(texts.digitsOnly);
    // The widget keeps the address of m_starts, not a copy.
    m_tree->setStartTree(m_starts);
    m_buttons->button(QDialogButtonBox::Ok)
        ->setText(QString::fromStdString(timeCorrectionText<356>(language)));
    m_buttons->button(QDialogButtonBox::Cancel)
        ->setText(QString::fromStdString(timeCorrectionText<29>(language)));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &BatchChangeDate::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &BatchChangeDate::reject);

    // The widgets above were made without a parent; the layouts give them to the dialog, which
    // then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeValueRow());
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_buttons);
    resize(750, 500);
}

QWidget* BatchChangeDate::makeValueRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_label);
    layout->addSpacing(6);
    m_value->setFixedWidth(80);
    layout->addWidget(m_value);
    layout->addWidget(m_spin);
    layout->addSpacing(6);
    layout->addWidget(m_unit);
    layout->addStretch(1);
    return row;
}

void BatchChangeDate::accept() {
    // The text goes on unchecked, even when empty, so the subclass has to judge it.
    const BatchOutcome outcome = acceptValue(*m_project, m_starts, m_value->text().toStdString());
    if (!outcome.message.empty())
        m_prompt.showMessage(outcome.message, outcome.icon);
    // Message and closing are independent: an outcome may show a message and still close the
    // dialog.
    if (outcome.closeWithOk)
        QDialog::accept();
}
