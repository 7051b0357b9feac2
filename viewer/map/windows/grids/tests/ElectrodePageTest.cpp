/*
 * Exercises the electrode page as a user meets it, with keys, clicks and the add command, and also
 * the dialog that asks for a new position. The page talks to its owner through four callbacks; the
 * fixture records them in changed, selected and calls, so a test can check both what was reported
 * and what stayed silent. The device is set on the page before the grid is filled, and the window
 * is exposed before cell rectangles are used for clicks. Questions and messages are answered by a
 * scripted prompt and a replaceable position function, so no test waits for a person.
 */
#include "commonkit/tests/JournalCapture.h"
#include "electrodegeometry/GeographicPoint.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/windows/grids/SpinButtonDelegate.h"
#include "viewer/map/windows/grids/CCreateElectrodeDialog.h"
#include "viewer/map/windows/grids/CElectrodePage.h"
#include "viewer/map/windows/grids/tests/SurveyPositions.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Serves two purposes here: the id reported when no row is selected, and the deviceId of a page
// without a device.
constexpr std::uint64_t s_none = ElectrodeGridModel::s_no_electrode;

// The electrode page of the V unit, shown offscreen, with what it reports.
class ElectrodePageTest : public testing::Test {
protected:
    void SetUp() override {
        ids = survey.electrodesOf(survey.vDevice);
        // Only the id, number and x of a change are kept. Reload and refresh write to the same
        // list, so that their order can be checked as well as their number.
        page.initialize(
            survey.project,
            [this](const std::uint64_t& id, const int& number, const double& x, const double&,
                   const double&, const double&, const bool&) {
                changed.push_back({id, number, x});
            },
            [this](const std::uint64_t& id) { selected.push_back(id); },
            [this](const std::uint64_t& device) {
                calls.push_back("reload " + std::to_string(device));
            },
            [this] { calls.push_back("refresh"); });
        // Must come before fillGrid, which takes no argument and shows the electrodes of this
        // device.
        page.deviceId = survey.vDevice;
        page.fillGrid();
        page.resize(600, 300);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        drainJournal();
    }

    CElectrodeListCtrl& grid() const { return *page.grid(); }
    QRect cellRect(int row, int column) const {
        return grid().visualRect(grid().table().index(row, column));
    }
    QString text(int row, int column) const {
        return grid().table().index(row, column).data().toString();
    }
    // Returns the editor in use, or null if none is open. Hidden editors are passed over, as a
    // closed one may still await deletion.
    QLineEdit* openEditor() const {
        for (QLineEdit* editor : grid().viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    struct Changed {
        std::uint64_t id;
        int number;
        double x;
    };

    QApplication& application = offscreenApplication(); // before any widget
    SurveyPositions survey;
    std::vector<std::uint64_t> ids;
    ScriptedPrompt prompt;
    CElectrodePage page{prompt, AppLanguage::English};
    std::vector<Changed> changed;
    std::vector<std::uint64_t> selected;
    std::vector<std::string> calls;
};

TEST_F(ElectrodePageTest, ShowsTheElectrodesOfTheDeviceOnly) {
    ASSERT_EQ(grid().table().rowCount(), static_cast<int>(ids.size()));
    for (int row = 0; row < grid().table().rowCount(); ++row)
        EXPECT_EQ(grid().getElectrodeId(row), ids[row]);
    EXPECT_EQ(grid().getElectrodeId(-1), s_none);

    page.deviceId = s_none;
    // Changing deviceId does not by itself refill the grid in this test; the rows are checked
    // after a second fillGrid, which must clear the old ones.
    page.fillGrid();
    EXPECT_EQ(grid().table().rowCount(), 0);
}

// Typing on a cell opens its editor with the key; Escape leaves the cell
// and the project's owner untouched, Enter hands the value over.
struct TypingCase {
    std::string name;
    Qt::Key endKey;
    bool reported;
};

class ElectrodeTypingTest : public ElectrodePageTest,
                            public testing::WithParamInterface<TypingCase> {};

TEST_P(ElectrodeTypingTest, EndsTheEdit) {
    const QString before = text(0, ElectrodeGridModel::xColumn);
    grid().setCurrentIndex(grid().table().index(0, ElectrodeGridModel::xColumn));
    // The key goes to the grid, not to an editor, and opens one on the current cell with 7 already
    // in it. The next keys go to the editor: the a is filtered out and the 5 is added, giving 75.
    QTest::keyClick(&grid(), '7');
    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "a5");
    EXPECT_EQ(editor->text(), QStringLiteral("75"));

    QTest::keyClick(editor, GetParam().endKey);
    // Lets a queued commit or close of the editor finish before the cell and the reports are read.
    QCoreApplication::processEvents();

    if (!GetParam().reported) {
        EXPECT_EQ(text(0, ElectrodeGridModel::xColumn), before);
        EXPECT_TRUE(changed.empty());
        return;
    }
    EXPECT_EQ(text(0, ElectrodeGridModel::xColumn), QStringLiteral("75"));
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed[0].id, ids[0]);
    EXPECT_DOUBLE_EQ(changed[0].x, 75.0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ElectrodeTypingTest,
                         testing::Values(TypingCase{"EscapeCancels", Qt::Key_Escape, false},
                                         TypingCase{"EnterCommits", Qt::Key_Return, true}),
                         [](const testing::TestParamInfo<TypingCase>& info) {
                             return info.param.name;
                         });

TEST_F(ElectrodePageTest, AClickTogglesTheRowAndReportsIt) {
    // The point lies 20 pixels right of the centre of a cell that also carries a check box. The
    // clicks here are expected to act on the row's selection.
    const QPoint cell = cellRect(1, ElectrodeGridModel::infinityColumn).center() + QPoint(20, 0);
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell);
    EXPECT_TRUE(grid().isSelectedRow(1));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell);
    EXPECT_FALSE(grid().isSelectedRow(1));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell);
    // The second click deselects, which is reported as s_none rather than left unsaid, so the
    // owner learns that nothing is selected any more.
    EXPECT_EQ(selected, (std::vector<std::uint64_t>{ids[1], s_none, ids[1]}));
    EXPECT_EQ(grid().selectedRows(), std::set<int>{1});
}

TEST_F(ElectrodePageTest, ASpinButtonSpinsWithoutSelecting) {
    const QRect cell = cellRect(0, ElectrodeGridModel::numberColumn);
    const QString before = text(0, ElectrodeGridModel::numberColumn);
    // The button's place is computed from the cell by the delegate's own function, so the click
    // follows the button if its layout changes.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                      SpinButtonDelegate::upButtonRect(cell).center());
    EXPECT_EQ(text(0, ElectrodeGridModel::numberColumn), QString::number(before.toInt() + 1));
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed[0].number, before.toInt() + 1);
    // The press on the button must be used up by the spin. If it also reached the row, the
    // electrode would be selected as a side effect.
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(grid().selectedRows().empty());
}

TEST_F(ElectrodePageTest, SelectingFromOutsideTellsNobody) {
    // Selecting by id moves the grid's selection without calling the owner, which prevents a loop
    // when the owner is the one who asked. An id the grid does not show leaves the earlier
    // selection, row 2, in place.
    page.selectElectrode(ids[2]);
    EXPECT_EQ(grid().selectedRows(), std::set<int>{2});
    page.selectElectrode(ids.back() + 1000);
    EXPECT_EQ(grid().selectedRows(), std::set<int>{2});
    EXPECT_TRUE(selected.empty());
    grid().unselectAll();
    EXPECT_TRUE(grid().selectedRows().empty());
    EXPECT_TRUE(selected.empty());
}

TEST_F(ElectrodePageTest, ANewElectrodeIsPlacedAtOnce) {
    const GeographicPoint origin(45.0, 5.0, 200.0, 0.0);
    // The origin must be set before the electrode is added, because its latitude and longitude are
    // worked out from this point and the raw position.
    survey.project->updateGlobal(origin, 0.0);
    page.setAskRawPosition([] { return std::array<double, 4>{100.0, 50.0, 2.0, 1.0}; });
    // The new id is not returned by the command, so it is found as the difference between the
    // project's ids before and after.
    const std::set<std::uint64_t> before = survey.project->listElectrodes();

    page.OnAddElectrode();

    std::set<std::uint64_t> added = survey.project->listElectrodes();
    for (const std::uint64_t id : before)
        added.erase(id);
    ASSERT_EQ(added.size(), 1U);
    const auto electrode = survey.project->getProjectElectrode(*added.begin());
    EXPECT_EQ(electrode->getProjectDevice()->getId(), survey.vDevice);
    EXPECT_EQ(electrode->getRawPosition(), (std::array<double, 4>{100.0, 50.0, 2.0, 1.0}));
    EXPECT_FALSE(electrode->isAtInfinity());
    // 50 m north and 100 m east of 45° N 5° E: about 50 / 111 132 degrees of
    // latitude and 100 / (111 320 cos 45°) of longitude.
    EXPECT_NEAR(electrode->getLocation().latitude(), 45.0 + 50.0 / 111132.0, 2e-6);
    // This comes to about 45.00045 and 5.00127 degrees. The tolerances are about 0.2 m in latitude
    // and 0.4 m in longitude, which leaves room for the rounded metres per degree but would expose
    // swapped x and y.
    EXPECT_NEAR(electrode->getLocation().longitude(), 5.0 + 100.0 / (111320.0 * 0.70710678), 5e-6);
    // The refresh comes before the reload, and the reload names the device that received the
    // electrode.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"refresh", "reload " + std::to_string(survey.vDevice)}));
}

TEST_F(ElectrodePageTest, AddingToNoDeviceIsReportedAndChangesNothing) {
    page.deviceId = s_none;
    // A valid position is supplied, so the refusal can only stem from the missing device and not
    // from a cancelled dialog.
    page.setAskRawPosition([] { return std::array<double, 4>{1.0, 2.0, 3.0, 4.0}; });
    const std::set<std::uint64_t> before = survey.project->listElectrodes();

    page.OnAddElectrode();

    EXPECT_EQ(survey.project->listElectrodes(), before);
    EXPECT_EQ(prompt.messages(),
              std::vector<std::string>{"cannot add electrode to unknown device"});
    EXPECT_TRUE(calls.empty());
}

TEST_F(ElectrodePageTest, ACancelledDialogAddsNothing) {
    // An empty optional is how the position function says that the user cancelled; it must end the
    // command without a refresh or reload.
    page.setAskRawPosition([] { return std::optional<std::array<double, 4>>(); });
    const std::set<std::uint64_t> before = survey.project->listElectrodes();
    page.OnAddElectrode();
    EXPECT_EQ(survey.project->listElectrodes(), before);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ElectrodePageTest, Picture) {
    page.selectElectrode(ids[1]);
    const std::filesystem::path folder = GRIDS_PICTURES_DIR;
    // Does nothing if the folder already exists, so the test can be repeated. The picture is not
    // compared with another; only a failed save fails the test.
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(page.grab().save(QString::fromStdString((folder / "electrodePage.png").string())));
}

struct DialogCase {
    std::string name;
    std::array<QString, 4> texts;
    bool accepted;
    std::vector<std::string> messages;
    double x;
};

class CreateElectrodeDialogTest : public testing::TestWithParam<DialogCase> {
protected:
    // Creates the application before the test body builds its dialog, as Qt requires one before
    // any widget.
    QApplication& application = offscreenApplication();
};

// accept() reads the fields in order and stops at the first that is no number. With 5 and then
// abc, x is already stored as 5.0, one message names abc, and the dialog is not accepted. With x1
// in the first field, x keeps its 0.0.
TEST_P(CreateElectrodeDialogTest, StoresTheValuesUpToTheFirstThatIsNoNumber) {
    ScriptedPrompt prompt;
    CCreateElectrodeDialog dialog(prompt, AppLanguage::English);
    for (int field = 0; field < 4; ++field)
        EXPECT_EQ(dialog.edit(field).text(), QStringLiteral("0"));
    for (int field = 0; field < 4; ++field)
        dialog.edit(field).setText(GetParam().texts[field]);

    dialog.accept();

    // The result of a new QDialog is Rejected, so a refused accept() still reads as not accepted.
    EXPECT_EQ(dialog.result() == QDialog::Accepted, GetParam().accepted);
    EXPECT_EQ(prompt.messages(), GetParam().messages);
    EXPECT_DOUBLE_EQ(dialog.x, GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CreateElectrodeDialogTest,
    testing::Values(
        DialogCase{"AllNumbers", {"5", "-1.5", "2", "0.25"}, true, {}, 5.0},
        DialogCase{"LettersInY", {"5", "abc", "2", "0"}, false, {"abc not valid number"}, 5.0},
        DialogCase{"LettersInX", {"x1", "2", "2", "0"}, false, {"x1 not valid number"}, 0.0}),
    [](const testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

// Completes the cases above, which look only at x, by checking the other three values. They are
// all different, so a field stored in the wrong place would show.
TEST(CreateElectrodeDialogValues, AllFourValuesAreKept) {
    offscreenApplication();
    ScriptedPrompt prompt;
    CCreateElectrodeDialog dialog(prompt, AppLanguage::English);
    const QString texts[4] = {"1", "2.5", "-3", "4"};
    for (int field = 0; field < 4; ++field)
        dialog.edit(field).setText(texts[field]);
    dialog.accept();
    EXPECT_DOUBLE_EQ(dialog.y, 2.5);
    EXPECT_DOUBLE_EQ(dialog.z, -3.0);
    EXPECT_DOUBLE_EQ(dialog.depth, 4.0);
}

} // namespace
