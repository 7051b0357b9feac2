/*
 * Tests RollAlongModel as the dialog would drive it: rows are added, cells and steps are set as
 * text, and then the steps are applied, the form is switched or OK is asked for. Most checks
 * compare cell texts exactly, so they also fix the four decimals and the point at which invalid
 * text becomes "0". The OK tests create files on disk where a row must pass the check for missing
 * files. Every test starts with an empty grid in the X and Y form.
 */
#include "viewer/document/rollalong/RollAlongModel.h"

#include "testsupport/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kFirst = RollAlongModel::firstColumn;
constexpr int kSecond = RollAlongModel::secondColumn;
constexpr int kZ = RollAlongModel::zColumn;

class RollAlongModelTest : public testing::Test {
protected:
    void addRows(int count) {
        for (int row = 0; row < count; ++row)
            model.addRow();
    }

    // The texts of one column, row by row.
    std::vector<std::string> column(int index) const {
        std::vector<std::string> texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.push_back(model.text(index, row));
        return texts;
    }

    // A file that exists, for the rows that OK accepts.
    std::string existingFile(const std::string& name) const {
        // The content does not matter, because accept only asks whether the name exists.
        const std::string path = (folder.path() / name).string();
        std::ofstream(path) << "x";
        return path;
    }

    testsupport::TemporaryDirectory folder;
    RollAlongModel model;
};

using Texts = std::vector<std::string>;

TEST_F(RollAlongModelTest, ANewRowHasNoFileAndZeroOffsets) {
    // addRow answers the new row count, so the index of the added row is one less.
    EXPECT_EQ(model.addRow(), 1);
    EXPECT_EQ(model.addRow(), 2);
    for (int columnIndex = 0; columnIndex < RollAlongModel::columnCount; ++columnIndex) {
        SCOPED_TRACE(columnIndex);
        const Texts expected = {"", "0.0000", "0.0000", "0.0000", "Delete"};
        EXPECT_EQ(model.text(columnIndex, 1), expected[columnIndex]);
    }
}

TEST_F(RollAlongModelTest, ApplyStepsEveryRowButTheFirst) {
    addRows(3);
    // Row 0 is set to a value that apply would change if it touched the row; it must come back as
    // "5", without decimals.
    model.setText(kFirst, 0, "5");
    // The steps cover columns 1 and 2 only, so this text must also stay as typed.
    model.setText(kZ, 2, "7");
    model.firstStep = "100";
    model.secondStep = "0";
    model.apply();
    EXPECT_EQ(column(kFirst), (Texts{"5", "100.0000", "200.0000"}));
    EXPECT_EQ(column(kSecond), (Texts{"0.0000", "0.0000", "0.0000"}));
    EXPECT_EQ(column(kZ), (Texts{"0.0000", "0.0000", "7"}));
}

TEST_F(RollAlongModelTest, ApplyReadsStepsThatAreNotNumbersAsZero) {
    addRows(2);
    model.firstStep = "ten";
    model.secondStep = "2.5";
    model.apply();
    // The invalid step is replaced in its field, while the valid one below keeps its own text and
    // is not reformatted to "2.5000".
    EXPECT_EQ(model.firstStep, "0");
    EXPECT_EQ(model.secondStep, "2.5");
    EXPECT_EQ(model.text(kFirst, 1), "0.0000");
    EXPECT_EQ(model.text(kSecond, 1), "2.5000");
}

TEST_F(RollAlongModelTest, SwitchingFormsConvertsOffsetsBothWays) {
    addRows(3);
    model.firstStep = "100";
    model.apply();
    // Shifts along x have orientation 0, so the cells look the same in both forms and the way back
    // must restore them without loss.
    model.setForm(RollAlongForm::OffsetOrientation);
    EXPECT_EQ(column(kFirst), (Texts{"0.0000", "100.0000", "200.0000"}));
    EXPECT_EQ(column(kSecond), (Texts{"0.0000", "0.0000", "0.0000"}));
    model.setForm(RollAlongForm::XY);
    EXPECT_EQ(column(kFirst), (Texts{"0.0000", "100.0000", "200.0000"}));
    EXPECT_EQ(column(kSecond), (Texts{"0.0000", "0.0000", "0.0000"}));
}

// One shift in x and y with the cell texts expected after the switch to offset and orientation;
// name becomes the last part of the test's name.
struct ConversionCase {
    const char* name;
    double x, y;
    std::string offset, orientation;
};

class RollAlongConversionTest : public RollAlongModelTest,
                                public testing::WithParamInterface<ConversionCase> {};

// offset = hypot(x, y), orientation = 90 - atan2(x, y) in degrees.
TEST_P(RollAlongConversionTest, GivesTheOffsetAndTheOrientationOfXAndY) {
    addRows(2);
    // std::to_string writes six decimals, such as "3.000000"; the model reads that as a number and
    // writes its result with four.
    model.setText(kFirst, 1, std::to_string(GetParam().x));
    model.setText(kSecond, 1, std::to_string(GetParam().y));
    model.setForm(RollAlongForm::OffsetOrientation);
    EXPECT_EQ(model.text(kFirst, 1), GetParam().offset);
    EXPECT_EQ(model.text(kSecond, 1), GetParam().orientation);
}

// The cases cover both axes in both directions and the space between. For (3, 3) the offset is
// sqrt(18) = 4.2426 and the orientation 90 - 45 = 45. For (0, -2), atan2(0, -2) is 180 degrees, so
// the orientation is 90 - 180 = -90 and not 270.
INSTANTIATE_TEST_SUITE_P(
    Shifts, RollAlongConversionTest,
    testing::Values(ConversionCase{"AlongX", 100.0, 0.0, "100.0000", "0.0000"},
                    ConversionCase{"AlongY", 0.0, 10.0, "10.0000", "90.0000"},
                    ConversionCase{"Diagonal", 3.0, 3.0, "4.2426", "45.0000"},
                    ConversionCase{"ThreeFourFive", 3.0, 4.0, "5.0000", "53.1301"},
                    ConversionCase{"BackAlongX", -2.0, 0.0, "2.0000", "180.0000"},
                    ConversionCase{"BackAlongY", 0.0, -2.0, "2.0000", "-90.0000"}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST_F(RollAlongModelTest, AnOffsetOfTenAtNinetyDegreesIsTenAlongY) {
    addRows(2);
    // With only zeros in the grid this switch changes no value; it makes the model take the texts
    // set next as offset and orientation.
    model.setForm(RollAlongForm::OffsetOrientation);
    model.setText(kFirst, 1, "10");
    model.setText(kSecond, 1, "90");
    model.setForm(RollAlongForm::XY);
    EXPECT_EQ(model.text(kFirst, 1), "0.0000");
    EXPECT_EQ(model.text(kSecond, 1), "10.0000");
}

TEST_F(RollAlongModelTest, OkInTheOffsetFormGivesRecordsInXAndY) {
    addRows(2);
    model.setText(RollAlongModel::fileColumn, 0, existingFile("a.vmn"));
    model.setText(RollAlongModel::fileColumn, 1, existingFile("b.vmn"));
    // The form is switched before the cells are filled, since switching afterwards would convert
    // 10 and 90 as if they were x and y.
    model.setForm(RollAlongForm::OffsetOrientation);
    model.setText(kFirst, 1, "10");
    model.setText(kSecond, 1, "90");
    model.setText(kZ, 1, "1.5");
    const RollAlongAcceptance acceptance = model.accept(AppLanguage::English);
    ASSERT_TRUE(acceptance.accepted()) << acceptance.message;
    ASSERT_EQ(acceptance.records.size(), 2u);
    EXPECT_EQ(acceptance.records[0].getFile(), model.getFileName(0));
    // Row 0 gives exact zeros in this form because shiftXY returns them without any trigonometry.
    EXPECT_EQ(acceptance.records[0].getX(), 0.0);
    EXPECT_EQ(acceptance.records[0].getY(), 0.0);
    EXPECT_EQ(acceptance.records[1].getFile(), model.getFileName(1));
    // This value has passed through a sine, so a small tolerance is allowed.
    EXPECT_NEAR(acceptance.records[1].getX(), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(acceptance.records[1].getY(), 10.0);
    EXPECT_DOUBLE_EQ(acceptance.records[1].getZ(), 1.5);
}

TEST_F(RollAlongModelTest, LettersTypedIntoXBecomeZeroAtOk) {
    addRows(2);
    model.setText(RollAlongModel::fileColumn, 0, existingFile("a.vmn"));
    model.setText(RollAlongModel::fileColumn, 1, existingFile("b.vmn"));
    // setText stores the letters unchecked; they are replaced only when accept reads the cell.
    model.setText(kFirst, 1, "abc");
    model.setText(kSecond, 1, "12.5");
    const RollAlongAcceptance acceptance = model.accept(AppLanguage::English);
    ASSERT_TRUE(acceptance.accepted()) << acceptance.message;
    EXPECT_EQ(model.text(kFirst, 1), "0");
    // The record and the cell agree, so the grid shows the offset that was used.
    EXPECT_EQ(acceptance.records[1].getX(), 0.0);
    EXPECT_EQ(acceptance.records[1].getY(), 12.5);
}

TEST_F(RollAlongModelTest, OkNamesTheMissingFilesThenAsksForEveryName) {
    // Three rows give one of each kind: row 0 names an existing file, row 1 has no name and row 2
    // names a file that was not created.
    addRows(3);
    model.setText(RollAlongModel::fileColumn, 0, existingFile("a.vmn"));
    const std::string missing = (folder.path() / "missing.vmn").string();
    model.setText(RollAlongModel::fileColumn, 2, missing);
    EXPECT_EQ(model.listMissingFiles(), (Texts{"", missing}));
    const RollAlongAcceptance acceptance = model.accept(AppLanguage::English);
    EXPECT_FALSE(acceptance.accepted());
    // The request for names comes last although the unnamed row stands before the missing file,
    // because accept adds it after its loop.
    EXPECT_EQ(acceptance.message, missing + " not exist\nYou must enter a name for each file");
    EXPECT_TRUE(acceptance.records.empty());
}

TEST_F(RollAlongModelTest, OkAsksForFilesWhenTheGridIsEmpty) {
    // With no rows there is no missing file to report, so the message comes from the check on
    // empty records.
    const RollAlongAcceptance acceptance = model.accept(AppLanguage::English);
    EXPECT_EQ(acceptance.message, "You must enter files");
    EXPECT_TRUE(acceptance.records.empty());
}

TEST_F(RollAlongModelTest, OnlyTheFirstRowsFileNameAndNoDeleteButtonCanBeEdited) {
    for (int columnIndex = 0; columnIndex < RollAlongModel::columnCount; ++columnIndex) {
        SCOPED_TRACE(columnIndex);
        // In row 0 the file name is the only editable cell; row 1 stands for the later rows, where
        // everything but the delete column can be edited.
        EXPECT_EQ(RollAlongModel::isEditable(columnIndex, 0),
                  columnIndex == RollAlongModel::fileColumn);
        EXPECT_EQ(RollAlongModel::isEditable(columnIndex, 1),
                  columnIndex != RollAlongModel::deleteColumn);
    }
}

TEST_F(RollAlongModelTest, TheTitlesAndLabelsFollowTheForm) {
    // Reads the titles anew at each call, so the same lambda serves before and after the change of
    // form.
    const auto titles = [this] {
        Texts texts;
        for (int columnIndex = 0; columnIndex < RollAlongModel::columnCount; ++columnIndex)
            texts.push_back(model.columnTitle(AppLanguage::English, columnIndex));
        return texts;
    };
    EXPECT_EQ(titles(), (Texts{"File name", "X", "Y", "Z", "Delete"}));
    EXPECT_EQ(model.stepLabels(AppLanguage::English), (std::array<std::string, 2>{"X", "Y"}));
    model.setForm(RollAlongForm::OffsetOrientation);
    EXPECT_EQ(titles(), (Texts{"File name", "Offset", "Orientation", "Z", "Delete"}));
    EXPECT_EQ(model.stepLabels(AppLanguage::English),
              (std::array<std::string, 2>{"Offset", "Orientation"}));
}

TEST_F(RollAlongModelTest, DeletingARowKeepsTheOthersInOrder) {
    addRows(3);
    model.setText(RollAlongModel::fileColumn, 0, "a");
    model.setText(RollAlongModel::fileColumn, 1, "b");
    model.setText(RollAlongModel::fileColumn, 2, "c");
    model.deleteRow(1);
    EXPECT_EQ(column(RollAlongModel::fileColumn), (Texts{"a", "c"}));
    // Two rows are left after the first deletion, so index 2 is just past the end and deleteRow
    // throws.
    EXPECT_THROW(model.deleteRow(2), std::out_of_range);
}

} // namespace
