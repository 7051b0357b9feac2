/*
 * Builds the dialog and links its combo to the language functions. Each item carries its language
 * number as item data; OK looks the combo's text up among the items and passes the number found to
 * applyLanguageChoice.
 */
#include "viewer/shell/windows/settings/Settings.h"

#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/windows/settings/LanguageChoice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int s_combo_width = 262;

} // namespace

Settings::Settings(ApplicationState& app, ViewerPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_app(app), m_prompt(prompt), m_language(new QComboBox(this)) {
    setWindowTitle("Settings");
    auto* label = new QLabel("Language", this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_language->setObjectName("language");
    m_language->setEditable(true);
    // Without this, Enter would add typed text as an item without data; chosenLanguage would then
    // find it and read its number as 0, the first language.
    m_language->setInsertPolicy(QComboBox::NoInsert);
    m_language->setMinimumWidth(s_combo_width);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &Settings::OnBnClickedOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_language, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    // The size is taken while the combo is still empty, so the item names play no part in it.
    setFixedSize(sizeHint());
    OnInitDialog();
}

void Settings::OnInitDialog() {
    const std::vector<LanguageItem> items = languageItems();
    for (const LanguageItem& item : items) {
        m_language->addItem(QString::fromStdString(item.name), item.language);
    }
    // Position -1 leaves the combo without a selection.
    m_language->setCurrentIndex(languageItemPosition(items, m_app.language));
}

void Settings::OnBnClickedOk() {
    // Applied before accept(), so the message is requested while the dialog is still open.
    applyLanguageChoice(m_app, m_prompt, chosenLanguage());
    accept();
}

int Settings::chosenLanguage() const {
    // Searches by text because the combo is editable: typed text need not move the current index.
    const int position = m_language->findText(m_language->currentText(), Qt::MatchExactly);
    return position < 0 ? -1 : m_language->itemData(position).toInt();
}
