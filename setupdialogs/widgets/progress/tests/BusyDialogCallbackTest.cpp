#include "setupdialogs/progress/BusyDialogCallback.h"

#include "commonkit/busydialog/CBusyDialog.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

constexpr unsigned int fileOfFiles = 7;
constexpr unsigned int reading = 8;
constexpr unsigned int withLoneBrace = 9;
constexpr unsigned int neverRegistered = 40;

// The adapter as the programs derive it: it only registers texts.
class GenerationProgress : public BusyDialogCallback {
public:
    GenerationProgress(CBusyDialog* busyDialog, unsigned int barIndex)
        : BusyDialogCallback(busyDialog, barIndex) {
        texts.insert({fileOfFiles, "Fichier {} sur {}"});
        texts.insert({reading, "Lecture des injections"});
        texts.insert({withLoneBrace, "Set {x {}"});
        texts.insert({reading, "registered twice"});
    }

    void forget(unsigned int textId) { texts.erase(textId); }
};

class BusyDialogCallbackTest : public testing::Test {
protected:
    bool barShowsMarquee(unsigned int index) {
        QCoreApplication::sendPostedEvents();
        const auto* bar = m_dialog.findChild<CTextProgressCtrl*>(QString("bar%1").arg(index));
        return bar->minimum() == 0 && bar->maximum() == 0;
    }

    QApplication& m_application = offscreenApplication();
    CBusyDialog m_dialog{"Please wait...", 2, "Cancel"};
    GenerationProgress m_detail{&m_dialog, 1};
};

struct TextCase {
    std::string name;
    std::function<void(GenerationProgress&)> call;
    std::string expected;
};

class BusyDialogCallbackText : public BusyDialogCallbackTest,
                               public testing::WithParamInterface<TextCase> {};

TEST_P(BusyDialogCallbackText, SetsTheBarTextFromTheRegisteredTexts) {
    m_dialog.SetBarText(1, "previous");
    m_dialog.SetBarText(0, "file bar");
    GetParam().call(m_detail);
    EXPECT_EQ(m_dialog.getBarText(1), GetParam().expected);
    EXPECT_EQ(m_detail.GetBarText(), GetParam().expected);
    EXPECT_EQ(m_dialog.getBarText(0), "file bar");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BusyDialogCallbackText,
    testing::Values(
        TextCase{"TwoFieldsFilledInOrder",
                 [](GenerationProgress& p) { p.SetBarText(fileOfFiles, "3", "10"); },
                 "Fichier 3 sur 10"},
        TextCase{"TextWithoutFieldsUnchanged",
                 [](GenerationProgress& p) { p.SetBarText(reading, "3", "10"); },
                 "Lecture des injections"},
        TextCase{"LoneBraceKeptWithoutFailing",
                 [](GenerationProgress& p) { p.SetBarText(withLoneBrace, "3", "10"); }, "Set {x 3"},
        TextCase{"UnknownIdWithTextsEmptiesTheBar",
                 [](GenerationProgress& p) { p.SetBarText(neverRegistered, "3", "10"); }, ""},
        TextCase{"IdShowsTheRegisteredTextAsItStands",
                 [](GenerationProgress& p) { p.SetBarText(fileOfFiles); }, "Fichier {} sur {}"},
        TextCase{"IdInsertedTwiceKeepsItsFirstText",
                 [](GenerationProgress& p) { p.SetBarText(reading); }, "Lecture des injections"},
        TextCase{"UnknownIdEmptiesTheBar",
                 [](GenerationProgress& p) { p.SetBarText(neverRegistered); }, ""},
        TextCase{"PlainTextAsGiven", [](GenerationProgress& p) { p.SetBarText("ligne é"); },
                 "ligne é"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST_F(BusyDialogCallbackTest, ReversedRangeIsMarqueeOverTheAscendingRangeUntilANormalRange) {
    m_detail.SetRange(5, 2, 1);
    EXPECT_TRUE(barShowsMarquee(1));
    EXPECT_FALSE(barShowsMarquee(0));
    EXPECT_EQ(m_detail.GetMin(), 2);
    EXPECT_EQ(m_detail.GetMax(), 5);
    EXPECT_EQ(m_detail.GetStep(), 1);

    m_detail.SetRange(0, 10, 2);
    EXPECT_FALSE(barShowsMarquee(1));
    EXPECT_EQ(m_detail.GetMin(), 0);
    EXPECT_EQ(m_detail.GetMax(), 10);
    EXPECT_EQ(m_detail.GetStep(), 2);
}

TEST_F(BusyDialogCallbackTest, PositionOperationsDriveItsOwnBar) {
    m_detail.SetRange(0, 10, 3);
    m_detail.SetPos(4);
    m_detail.Step();
    EXPECT_EQ(m_dialog.getPos(1), 7);
    EXPECT_EQ(m_dialog.getPos(0), 0);
    m_dialog.SetPos(1, 1);
    EXPECT_EQ(m_detail.GetPos(), 1);
    m_detail.SetMarquee(true);
    EXPECT_TRUE(barShowsMarquee(1));
}

TEST_F(BusyDialogCallbackTest, CopyTakesItsOwnTexts) {
    GenerationProgress copy(m_detail);
    m_detail.forget(fileOfFiles);
    copy.SetBarText(fileOfFiles, "1", "2");
    EXPECT_EQ(m_dialog.getBarText(1), "Fichier 1 sur 2");
}

TEST_F(BusyDialogCallbackTest, AssignmentTakesBarAndTextsOfTheSource) {
    GenerationProgress target(&m_dialog, 0);
    target.forget(reading);
    m_detail.forget(fileOfFiles);
    target = m_detail;
    target.SetBarText(reading);
    EXPECT_EQ(m_dialog.getBarText(1), "Lecture des injections");
    target.SetBarText(fileOfFiles, "1", "2");
    EXPECT_EQ(m_dialog.getBarText(1), "");
    EXPECT_EQ(m_dialog.getBarText(0), "");

    GenerationProgress& same = target;
    target = same;
    target.SetBarText(reading);
    EXPECT_EQ(m_dialog.getBarText(1), "Lecture des injections");
}

// Both bars' adapters of one window see its cancel while its function runs.
TEST_F(BusyDialogCallbackTest, AdaptersOfBothBarsSeeTheCancelOfTheWindow) {
    GenerationProgress files(&m_dialog, 0);
    EXPECT_FALSE(files.IsCancelled());
    QTimer::singleShot(0, &m_dialog, [&] { m_dialog.findChild<QPushButton*>("cancel")->click(); });
    bool bothCancelled = false;
    const int result = m_dialog.DoModal([&](CBusyDialog*) {
        while (!files.IsCancelled() || !m_detail.IsCancelled()) {
            std::this_thread::yield();
        }
        bothCancelled = true;
    });
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(bothCancelled);
}

} // namespace
