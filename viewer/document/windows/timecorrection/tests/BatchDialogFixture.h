#pragma once

#include "testsupport/viewer/ScriptedPrompt.h"
#include "testsupport/viewer/SynchronousProgressRunner.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/timecorrection/tests/SurveyStarts.h"
#include "viewer/document/windows/timecorrection/BatchChangeDateSeconds.h"
#include "viewer/document/windows/timecorrection/BatchChangeGMT.h"
#include "viewer/document/windows/timecorrection/DigitsOnlyLineEdit.h"
#include "viewer/document/windows/timecorrection/StartCheckTreeWidget.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <memory>

// The batch dialog a test opens.
enum class BatchDialogKind { TimeOffset, Gmt };

// The two batch dialogs over a copy of the survey (two starts per device,
// the I device on UTC + 1 h), shown on the offscreen screen.
class BatchDialogFixture : public SurveyStartsTest {
protected:
    using Kind = BatchDialogKind;

    void openDialog(Kind kind) {
        openSurvey(3600);
        if (kind == Kind::TimeOffset)
            dialog = std::make_unique<BatchChangeDateSeconds>(project, AppLanguage::English, prompt,
                                                              runner);
        else
            dialog =
                std::make_unique<BatchChangeGMT>(project, AppLanguage::English, prompt, runner);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Closes the dialog, which shares the project, and opens the project
    // again to read what was written to the file.
    void closeAndReopen() {
        dialog.reset();
        reopen();
    }

    StartCheckTreeWidget& tree() const { return *dialog->getTree(); }

    // The items of the tree, from the top: Current, its project, the I
    // device, its starts 1 and 2, then the same for Voltage.
    QTreeWidgetItem* item(int index) const {
        QTreeWidgetItem* current = tree().topLevelItem(0);
        for (int step = 0; step < index; ++step)
            current = tree().itemBelow(current);
        return current;
    }

    // A left click on the item's check box, as the user makes it.
    void clickCheckBox(QTreeWidgetItem* clicked) {
        tree().scrollToItem(clicked);
        QStyleOptionViewItem option;
        option.initFrom(tree().viewport());
        option.rect = tree().visualItemRect(clicked);
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = clicked->text(0);
        option.widget = &tree();
        const QRect box =
            tree().style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &tree());
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, box.center());
    }

    void typeValue(const char* keys) { QTest::keyClicks(dialog->getValueField(), keys); }

    QApplication& application = offscreenApplication();
    ScriptedPrompt prompt;
    SynchronousProgressRunner runner;
    std::unique_ptr<BatchChangeDate> dialog;
};
