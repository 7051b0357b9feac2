/*
 * Drives the settings dialog as a user would, choosing a language in its combo box and clicking OK
 * or Cancel, then checks outcomes such as the dialog's result, the stored preference, the
 * application's language and the prompt's messages. The fixture is built anew for each test, so
 * reading s_nothing_stored afterwards shows that the dialog wrote no language. No event loop has
 * to run: click() emits its signal synchronously, so the outcome is there when press returns.
 */
#include "viewer/shell/windows/settings/Settings.h"

#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/windows/settings/tests/SettingsFixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SettingsDialog : public SettingsFixture {
protected:
    QComboBox& combo(Settings& dialog) { return *dialog.findChild<QComboBox*>("language"); }

    void press(Settings& dialog, QDialogButtonBox::StandardButton which) {
        dialog.findChild<QDialogButtonBox*>()->button(which)->click();
    }

    // Bound before the test body runs, because a QApplication must exist before any widget is
    // constructed.
    QApplication& m_application = offscreenApplication();
};

struct OpeningCase {
    const char* label;
    AppLanguage language;
    const char* shown;
};

class SettingsOpening : public SettingsDialog, public testing::WithParamInterface<OpeningCase> {};

TEST_P(SettingsOpening, ShowsTheApplicationsLanguage) {
    m_app.language = GetParam().language;
    Settings dialog(m_app, m_prompt);
    ASSERT_EQ(combo(dialog).count(), 2);
    EXPECT_EQ(combo(dialog).currentText().toStdString(), GetParam().shown);
}

// The French literal is split because a hex escape takes every hex digit after it: unsplit, the a
// of "ais" would be read as part of \xA7.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsOpening,
                         testing::Values(OpeningCase{"English", AppLanguage::English, "English"},
                                         OpeningCase{"French", AppLanguage::French,
                                                     "Fran\xC3\xA7"
                                                     "ais"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsDialog, FrenchStoresOneAndAsksForARestart) {
    Settings dialog(m_app, m_prompt);
    combo(dialog).setCurrentIndex(1);
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(storedLanguage(), 1);
    EXPECT_EQ(m_app.language, AppLanguage::French);
    EXPECT_EQ(m_prompt.messages(), std::vector<std::string>{s_restart_message});
}

TEST_F(SettingsDialog, CancelStoresNothingAndShowsNothing) {
    Settings dialog(m_app, m_prompt);
    combo(dialog).setCurrentIndex(1);
    press(dialog, QDialogButtonBox::Cancel);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(storedLanguage(), s_nothing_stored);
    EXPECT_EQ(m_app.language, AppLanguage::English);
    EXPECT_TRUE(m_prompt.asked.empty());
}

TEST_F(SettingsDialog, TheSameLanguageStoresNothingButAsksForARestart) {
    // French is set only in memory, so a write of 1 on OK would show up against the empty store.
    m_app.language = AppLanguage::French;
    Settings dialog(m_app, m_prompt);
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(storedLanguage(), s_nothing_stored);
    EXPECT_EQ(m_prompt.messages(), std::vector<std::string>{s_restart_message});
}

TEST_F(SettingsDialog, ATypedNameOfNoLanguageKeepsTheLanguage) {
    Settings dialog(m_app, m_prompt);
    combo(dialog).setCurrentIndex(1);
    // setText leaves the current index at 1, so text and index disagree here; the English expected
    // below means that OK must go by the text.
    combo(dialog).lineEdit()->setText("Deutsch");
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(storedLanguage(), s_nothing_stored);
    EXPECT_EQ(m_app.language, AppLanguage::English);
    EXPECT_EQ(m_prompt.messages(), std::vector<std::string>{s_restart_message});
    EXPECT_EQ(combo(dialog).count(), 2);
}

} // namespace
