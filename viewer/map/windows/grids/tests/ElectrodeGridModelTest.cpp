/*
 * Tests the electrode table model directly, without a view. The fixture writes known numbers and
 * positions into the project, fills the model from it and empties the journal. From there an
 * accepted change ends up in reported through the model's callback, while a refused text ends up
 * as a message in prompt, and the tests check both sides. The spin, edit and key rules are run as
 * tables of cases, with the spin and edit suites built on the same fixture.
 */
#include "viewer/map/windows/grids/ElectrodeGridModel.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "viewer/document/windows/grids/SpinButtonDelegate.h"
#include "viewer/map/windows/grids/tests/SurveyPositions.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the grid handed to its owner.
struct Reported {
    std::uint64_t id;
    int number;
    double x, y, z, depth;
    bool atInfinity;
};

// Raw positions (x, y, z, depth) the tests give the V unit's electrodes.
constexpr std::array<std::array<double, 4>, 2> s_raw = {
    {{1.25, -2.5, 3.0, 0.5}, {100.0, 20.75, -7.0, 0.0}}};

// The grid over the V unit's electrodes, the first two placed at s_raw and
// numbered so that the number order is the reverse of the id order.
class ElectrodeGridModelTest : public testing::Test {
protected:
    // The electrodes are changed and saved before the model is filled, so that the rows show these
    // values. Numbers count down from 100: ids[0] gets 100, ids[1] gets 99. Rows ordered by number
    // would therefore come out reversed and fail the tests. Electrodes after the second get a
    // number but keep their own position.
    void SetUp() override {
        ids = survey.electrodesOf(survey.vDevice);
        // The tests read rows 0 and 1 against s_raw, so fewer than two electrodes would make them
        // meaningless. A fatal failure here also keeps the test body from running.
        ASSERT_GE(ids.size(), 2U);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            auto electrode = survey.project->getProjectElectrode(ids[i]);
            electrode->setNum(static_cast<unsigned>(100 - i));
            if (i < s_raw.size())
                electrode->getRawPosition() = s_raw[i];
            electrode->save();
        }
        model.fill({ids.begin(), ids.end()});
        drainJournal();
    }

    QString text(int row, int column) const {
        return model.data(model.index(row, column), Qt::DisplayRole).toString();
    }

    SurveyPositions survey;
    std::vector<std::uint64_t> ids;
    ScriptedPrompt prompt;
    std::vector<Reported> reported;
    // Declared last because it is built from survey and prompt and its callback writes to
    // reported. Members are constructed in order of declaration and destroyed in reverse, so the
    // model never outlives what it uses.
    ElectrodeGridModel model{survey.project,
                             [this](const std::uint64_t& id, const int& number, const double& x,
                                    const double& y, const double& z, const double& depth,
                                    const bool& atInfinity) {
                                 reported.push_back({id, number, x, y, z, depth, atInfinity});
                             },
                             prompt, AppLanguage::English};
};

TEST_F(ElectrodeGridModelTest, RowsFollowTheIdsAscendingWithTwoDecimalTexts) {
    ASSERT_EQ(model.rowCount(), static_cast<int>(ids.size()));
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(model.electrodeId(row), ids[row]);
        EXPECT_EQ(model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString(),
                  QString::number(ids[row]));
        EXPECT_EQ(
            model.data(model.index(row, 3), ElectrodeGridModel::electrodeIdRole).toULongLong(),
            ids[row]);
        EXPECT_EQ(text(row, ElectrodeGridModel::numberColumn), QString::number(100 - row));
    }
    // Filled values are shown with exactly two decimals: -2.5 becomes -2.50 and 0.0 becomes 0.00.
    // Columns 1 to 4 hold x, y, z and depth in the order of s_raw, hence the column - 1 below.
    const QStringList first = {"1.25", "-2.50", "3.00", "0.50"};
    const QStringList second = {"100.00", "20.75", "-7.00", "0.00"};
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(text(0, column), first[column - 1]);
        EXPECT_EQ(text(1, column), second[column - 1]);
    }
    // Both ends just outside the table, -1 and rowCount(), must give the no-electrode id rather
    // than read past the rows.
    EXPECT_EQ(model.electrodeId(-1), ElectrodeGridModel::s_no_electrode);
    EXPECT_EQ(model.electrodeId(model.rowCount()), ElectrodeGridModel::s_no_electrode);
}

TEST_F(ElectrodeGridModelTest, HeadingsAndCellKinds) {
    const QStringList headings = {"n°", "X", "Y", "Z", "Depth", "Inf"};
    for (int column = 0; column < ElectrodeGridModel::s_column_count; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  headings[column]);
    EXPECT_EQ(model.cornerTitle(), QStringLiteral("ID electrode"));
    for (int column = 0; column <= 4; ++column)
        EXPECT_TRUE(model.data(model.index(0, column), SpinButtonDelegate::spinRole).toBool());
    EXPECT_TRUE(model.flags(model.index(0, ElectrodeGridModel::infinityColumn)) &
                Qt::ItemIsUserCheckable);
}

TEST_F(ElectrodeGridModelTest, AnEmptySetLeavesNoRow) {
    model.fill({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ElectrodeGridModelTest, AnUnknownElectrodeIsLoggedAndKeepsAnEmptyRow) {
    // An id 1000 above the greatest of the device is used as one the project does not hold.
    const std::uint64_t unknown = ids.back() + 1000;
    model.fill({ids[0], unknown});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.electrodeId(0), ids[0]);
    EXPECT_EQ(model.electrodeId(1), ElectrodeGridModel::s_no_electrode);
    // The row stays, so the row count still matches the ids passed in, but its cells cannot be
    // edited and its id reads as s_no_electrode.
    EXPECT_FALSE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1U);
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // message is left open and printed on failure.
    EXPECT_EQ(errors[0].rfind("CElectrodeListCtrl::fillGrid : ", 0), 0U) << errors[0];
}

// One spin step: the cell is first set to typed, then spun once in the direction of up.
struct SpinCase {
    std::string name;
    int column;
    QString typed; // the cell's text before the spin
    bool up;
    QString expectedText;
    std::optional<double> expectedValue; // reported; none when nothing is
};

class ElectrodeSpinTest : public ElectrodeGridModelTest,
                          public testing::WithParamInterface<SpinCase> {};

TEST_P(ElectrodeSpinTest, SpinsTheCellByOne) {
    const SpinCase& c = GetParam();
    // The starting text goes in through the ordinary edit path, which reports to the owner as
    // well. Without the clear that follows, the size check would count that report along with the
    // one from the spin.
    ASSERT_TRUE(model.finishEdit(0, c.column, c.typed));
    reported.clear();

    model.spin(0, c.column, c.up);

    EXPECT_EQ(text(0, c.column), c.expectedText);
    if (!c.expectedValue) {
        EXPECT_TRUE(reported.empty());
        return;
    }
    ASSERT_EQ(reported.size(), 1U);
    const Reported& r = reported[0];
    // Laid out in column order, so that the column under test indexes its own value. This covers
    // columns 0 to 4; the infinity column has no number to spin.
    const double values[] = {double(r.number), r.x, r.y, r.z, r.depth};
    EXPECT_DOUBLE_EQ(values[c.column], *c.expectedValue);
    EXPECT_EQ(r.id, ids[0]);
}

// The number column stops at zero: 1 goes down to 0 and is reported, but 0 stays 0 and nothing is
// reported. The coordinates and the depth have no such floor, so 0.5 goes down to -0.50. A spin
// also rewrites these with two decimals, which is why a typed 0 in Z ends as -1.00.
INSTANTIATE_TEST_SUITE_P(
    Cells, ElectrodeSpinTest,
    testing::Values(SpinCase{"NumberUp", 0, "3", true, "4", 4.0},
                    SpinCase{"NumberDown", 0, "3", false, "2", 2.0},
                    SpinCase{"NumberDownFromOneReachesZero", 0, "1", false, "0", 0.0},
                    SpinCase{"NumberDownAtZeroStaysZero", 0, "0", false, "0", std::nullopt},
                    SpinCase{"NumberUpFromZero", 0, "0", true, "1", 1.0},
                    SpinCase{"XUpKeepsTwoDecimals", 1, "1.25", true, "2.25", 2.25},
                    SpinCase{"YDownBelowZero", 2, "0.5", false, "-0.50", -0.5},
                    SpinCase{"ZDownHasNoFloor", 3, "0", false, "-1.00", -1.0},
                    SpinCase{"DepthUp", 4, "-3.75", true, "-2.75", -2.75}),
    [](const testing::TestParamInfo<SpinCase>& info) { return info.param.name; });

struct EditCase {
    std::string name;
    int column;
    QString text;
    bool accepted;
    QString shownText;   // the cell's text afterwards (accepted)
    std::string message; // shown when refused
};

class ElectrodeEditTest : public ElectrodeGridModelTest,
                          public testing::WithParamInterface<EditCase> {};

// A refused text must leave three traces: setData returns false, the cell keeps its earlier text,
// and exactly one message is shown without any report. An accepted one gives one report and no
// message.
TEST_P(ElectrodeEditTest, TypedTextIsTestedAsANumber) {
    const EditCase& c = GetParam();
    const QString before = text(0, c.column);

    EXPECT_EQ(model.setData(model.index(0, c.column), c.text, Qt::EditRole), c.accepted);

    if (!c.accepted) {
        EXPECT_EQ(text(0, c.column), before);
        EXPECT_TRUE(reported.empty());
        EXPECT_EQ(prompt.messages(), std::vector<std::string>{c.message});
        return;
    }
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_EQ(text(0, c.column), c.shownText);
    ASSERT_EQ(reported.size(), 1U);
}

// Accepted coordinates stay as typed, 3.5 and not 3.50, unlike filled or spun ones. The number
// column is stricter: 2.7 is cut to 2, while -3 and 99999999999, which does not fit 32 bits, are
// refused although both are numbers. The depth column takes -2.
INSTANTIATE_TEST_SUITE_P(
    Texts, ElectrodeEditTest,
    testing::Values(
        EditCase{"XDecimal", 1, "3.5", true, "3.5", ""},
        EditCase{"DepthNegative", 4, "-2", true, "-2", ""},
        EditCase{"NumberWhole", 0, "7", true, "7", ""},
        EditCase{"NumberFractionCutToWholePart", 0, "2.7", true, "2", ""},
        EditCase{"MinusInsideIsNoNumber", 1, "1-2", false, "", "1-2 is not a valid number"},
        EditCase{"EmptyIsNoNumber", 2, "", false, "", " is not a valid number"},
        EditCase{"TwoPointsIsNoNumber", 3, "1.2.3", false, "", "1.2.3 is not a valid number"},
        EditCase{"NegativeNumberRefused", 0, "-3", false, "", "-3 is not a valid number"},
        EditCase{"NumberTooLargeRefused", 0, "99999999999", false, "",
                 "99999999999 is not a valid number"}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(ElectrodeGridModelTest, AnEditReportsTheWholeRowAsShown) {
    // Only x is edited, yet the callback carries the full row, so the owner can store it without
    // asking the model for the rest. The number 100 is the one the fixture gave ids[0].
    ASSERT_TRUE(model.finishEdit(0, ElectrodeGridModel::xColumn, "3.5"));
    ASSERT_EQ(reported.size(), 1U);
    const Reported& r = reported[0];
    EXPECT_EQ(r.id, ids[0]);
    EXPECT_EQ(r.number, 100);
    EXPECT_DOUBLE_EQ(r.x, 3.5);
    // The other values as the row shows them (two decimals).
    EXPECT_DOUBLE_EQ(r.y, -2.5);
    EXPECT_DOUBLE_EQ(r.z, 3.0);
    EXPECT_DOUBLE_EQ(r.depth, 0.5);
    EXPECT_FALSE(r.atInfinity);
}

TEST_F(ElectrodeGridModelTest, TickingInfinityReportsTheRow) {
    const QModelIndex cell = model.index(1, ElectrodeGridModel::infinityColumn);
    // The second row is used so that the reported x, 100.0, cannot be confused with the 1.25 of
    // the first.
    ASSERT_TRUE(model.setData(cell, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.data(cell, Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0].id, ids[1]);
    EXPECT_TRUE(reported[0].atInfinity);
    EXPECT_DOUBLE_EQ(reported[0].x, 100.0);
}

struct KeyCase {
    std::string name;
    char16_t key;
    bool accepted;
};

// acceptsCharacter is static, so these cases need neither a project nor a model.
class ElectrodeKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(ElectrodeKeyTest, OnlyDigitsPointAndMinusEnter) {
    // The filter judges one character without its place in the text. A minus therefore passes
    // anywhere, and a text such as 1-2 can be typed and is refused only when the edit ends. Since
    // e is blocked, exponents cannot be typed.
    EXPECT_EQ(ElectrodeGridModel::acceptsCharacter(QChar(GetParam().key)), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ElectrodeKeyTest,
    testing::Values(KeyCase{"Zero", u'0', true}, KeyCase{"Nine", u'9', true},
                    KeyCase{"Point", u'.', true}, KeyCase{"Minus", u'-', true},
                    KeyCase{"LetterA", u'a', false}, KeyCase{"Exponent", u'e', false},
                    KeyCase{"Comma", u',', false}, KeyCase{"Plus", u'+', false},
                    KeyCase{"Blank", u' ', false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

} // namespace
