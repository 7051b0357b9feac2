#include "setupdialogs/widgets/CDllDialog.h"

#include "commonkit/CEXTDLLState.h"
#include "commonkit/StringTables.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Runs the dialog modally and, once it shows, reads the thread's current
// text of the id and closes the dialog.
struct ModalRun {
    int result = -1;
    std::string textWhileOpen;
};

ModalRun runModal(CDllDialog& dialog, unsigned int id) {
    ModalRun run;
    QTimer::singleShot(0, &dialog, [&] {
        const StringTable* current = CEXTDLLState::current();
        const std::string* text = current == nullptr ? nullptr : current->find(id);
        run.textWhileOpen = text == nullptr ? "" : *text;
        dialog.accept();
    });
    run.result = dialog.DoModal();
    return run;
}

class CDllDialogTest : public testing::Test {
protected:
    void SetUp() override {
        offscreenApplication();
        StringTables::setFolder(m_folder.path());
        std::ofstream(m_folder.path() / "SetupDialogsFRA.json") << R"json({"36": "Z (fr)"})json";
    }

    testsupport::TemporaryDirectory m_folder;
};

TEST_F(CDllDialogTest, FrenchDialogReadsTheFrenchTableWhileItIsOpen) {
    CDllDialog dialog(AppLanguage::French);
    const ModalRun run = runModal(dialog, 36);
    EXPECT_EQ(run.result, QDialog::Accepted);
    EXPECT_EQ(run.textWhileOpen, "Z (fr)");
    EXPECT_EQ(CEXTDLLState::current(), nullptr);
    EXPECT_EQ(dialog.getLanguage(), AppLanguage::French);
}

TEST_F(CDllDialogTest, EnglishDialogKeepsTheBuiltInTexts) {
    CDllDialog dialog(AppLanguage::English);
    EXPECT_EQ(runModal(dialog, 36).textWhileOpen, "");
    EXPECT_EQ(CEXTDLLState::current(), nullptr);
}

TEST_F(CDllDialogTest, OtherLanguagesNameNoTable) {
    CDllDialog dialog(static_cast<AppLanguage>(5));
    EXPECT_EQ(runModal(dialog, 36).textWhileOpen, "");
}

} // namespace
