/*
 * Checks the list of filters behind the grid and the Qt table model laid over it. Tests load rows
 * of type name and scale, apply one change and read the list back with getFilters, which holds
 * type names whatever language the rows are shown in. Row moves and typed scales run from tables
 * of cases, the other rules from single tests. The language tests vary two independent settings,
 * the language given to the grid and the preference of the user, to show which texts follow which.
 */
#include "setupdialogs/widgets/dialogs/FilterChainModel.h"

#include "setupdialogs/names/tests/TemporaryLanguageFolders.h"
#include "setupdialogs/widgets/dialogs/FilterChainTableModel.h"

#include <QColor>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using FilterList = ProcessOM::FilterList;

constexpr AppLanguage s_english = AppLanguage::English;
constexpr AppLanguage s_french = AppLanguage::French;

// Hint expected over the scale of a Gaussian filter when the language preference is 0.
const std::string s_gaussianHint = "Standart deviation in sample of the Gaussian filter";

// Appends the pairs in their order, so row numbers in the tests are positions in the list given.
FilterChainModel chainOf(const FilterList& filters, AppLanguage language = s_english) {
    FilterChainModel chain(language);
    for (const auto& [typeName, scale] : filters) {
        chain.addRow(typeName, scale);
    }
    return chain;
}

// Types and scales all differ, so a move that carried only the type or only the scale to the other
// row would not match the expected list.
const FilterList s_three = {{"ExpAvgFilter", 3}, {"GaussianFilter", 5}, {"HampelFilter", 7}};

// Moving and removing rows.
enum class Operation { Up, Down, Remove };

// One operation on one row: the list before it, whether the call reports a change, and the list
// after it.
struct RowCase {
    // Becomes the last part of the test's name, so it must be unique in its table and free of
    // blanks and punctuation.
    const char* name;
    FilterList filters;
    Operation operation;
    std::size_t row;
    // Expected return value; where it is false, the expected list equals the one given.
    bool changes;
    FilterList expected;
};

class FilterChainRows : public testing::TestWithParam<RowCase> {};

TEST_P(FilterChainRows, ChangeTheListAsExpected) {
    const RowCase& test = GetParam();
    FilterChainModel chain = chainOf(test.filters);
    // Removal is the last arm of the choice, so an operation added to the enum would run as a
    // removal until it gets an arm of its own.
    const bool changed = test.operation == Operation::Up     ? chain.moveUp(test.row)
                         : test.operation == Operation::Down ? chain.moveDown(test.row)
                                                             : chain.remove(test.row);
    EXPECT_EQ(changed, test.changes);
    EXPECT_EQ(chain.getFilters(), test.expected);
}

// Rows 0 and 1 swapped: the result both of moving row 1 up and of moving row 0 down.
const FilterList s_gaussianFirst = {
    {"GaussianFilter", 5}, {"ExpAvgFilter", 3}, {"HampelFilter", 7}};
// Rows 1 and 2 swapped: the result both of moving row 2 up and of moving row 1 down.
const FilterList s_hampelSecond = {{"ExpAvgFilter", 3}, {"HampelFilter", 7}, {"GaussianFilter", 5}};

// With three rows, row 3 is the first one past the end. Row 0 of an empty list matters for the
// downward move: a bound computed as size minus one would wrap there to the largest unsigned
// number and let the move through.
INSTANTIATE_TEST_SUITE_P(
    Table, FilterChainRows,
    testing::Values(
        RowCase{"FirstUpDoesNothing", s_three, Operation::Up, 0, false, s_three},
        RowCase{"SecondUpBecomesFirst", s_three, Operation::Up, 1, true, s_gaussianFirst},
        RowCase{"LastUpSwapsWithSecondToLast", s_three, Operation::Up, 2, true, s_hampelSecond},
        RowCase{"LastDownDoesNothing", s_three, Operation::Down, 2, false, s_three},
        RowCase{"SecondToLastDownBecomesLast", s_three, Operation::Down, 1, true, s_hampelSecond},
        RowCase{"FirstDownBecomesSecond", s_three, Operation::Down, 0, true, s_gaussianFirst},
        RowCase{"RemoveTheMiddleRow",
                s_three,
                Operation::Remove,
                1,
                true,
                {{"ExpAvgFilter", 3}, {"HampelFilter", 7}}},
        RowCase{"RemoveTheOnlyRow", {{"HampelFilter", 7}}, Operation::Remove, 0, true, {}},
        RowCase{"DownOnAnEmptyListDoesNothing", {}, Operation::Down, 0, false, {}},
        RowCase{"UpBeyondTheEndDoesNothing", s_three, Operation::Up, 3, false, s_three},
        RowCase{"RemoveBeyondTheEndDoesNothing", s_three, Operation::Remove, 3, false, s_three}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Typing a scale.
struct ScaleCase {
    const char* name;
    const char* text;
    // Expected return value of setScaleText; a refused text goes with a scale still at 9.
    bool accepted;
    std::uint64_t scale; // the scale after the text, from a scale of 9
};

class FilterChainScale : public testing::TestWithParam<ScaleCase> {};

// The row starts at 9, which no accepted text of the table yields, so a refused text that reset or
// changed the scale would be noticed.
TEST_P(FilterChainScale, KeepsOnlyDigitsWithinThirtyTwoBits) {
    const ScaleCase& test = GetParam();
    FilterChainModel chain = chainOf({{"GaussianFilter", 9}});
    EXPECT_EQ(chain.setScaleText(0, test.text), test.accepted);
    EXPECT_EQ(chain.getFilters(), (FilterList{{"GaussianFilter", test.scale}}));
}

// The limit lies between 4294967295, which is kept, and 4294967296. The longest number is ten
// times two to the 64th: arithmetic that wraps at 64 bits would make it 0, a valid scale, so the
// overflow has to be detected while parsing. Signs, blanks and points are refused even where a
// usual number parser would take them.
INSTANTIATE_TEST_SUITE_P(
    Table, FilterChainScale,
    testing::Values(
        ScaleCase{"ClearedIsZero", "", true, 0}, ScaleCase{"Zero", "0", true, 0},
        ScaleCase{"Digits", "250", true, 250}, ScaleCase{"LeadingZeros", "0042", true, 42},
        ScaleCase{"LargestOfThirtyTwoBits", "4294967295", true, 4294967295},
        ScaleCase{"TwoToTheThirtyTwoIsRefused", "4294967296", false, 9},
        ScaleCase{"BeyondSixtyFourBitsIsRefused", "184467440737095516160", false, 9},
        ScaleCase{"LetterIsRefused", "a", false, 9},
        ScaleCase{"DigitsThenLetterAreRefused", "12a", false, 9},
        ScaleCase{"MinusIsRefused", "-1", false, 9}, ScaleCase{"PlusIsRefused", "+1", false, 9},
        ScaleCase{"BlankIsRefused", " 1", false, 9}, ScaleCase{"PointIsRefused", "1.5", false, 9}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(FilterChainModelTest, AnEmptyListGivesAnEmptyList) {
    EXPECT_TRUE(chainOf({}).getFilters().empty());
}

// The scale a configuration brought is given back as it was, all 64 bits of
// it, unless the user types another.
TEST(FilterChainModelTest, RowsComeBackUnchanged) {
    // The first scale, 1099511627776, is beyond what may be typed: the limit of setScaleText does
    // not apply to addRow. The scale of 0 shows that such a row is kept too.
    const FilterList filters = {{"MedianSmoothingFilter", 1ULL << 40}, {"ExpAvgFilter", 0}};
    EXPECT_EQ(chainOf(filters).getFilters(), filters);
}

TEST(FilterChainModelTest, RowsShowTheNamesOfTheirTypes) {
    const FilterChainModel chain = chainOf(s_three);
    EXPECT_EQ(chain.getRow(0).shownName, "Exponential average");
    EXPECT_EQ(chain.getRow(1).shownName, "Gaussian");
    EXPECT_EQ(chain.getRow(2).shownName, "Hampel");
    EXPECT_EQ(chain.getScaleText(2), "7");
    // Reading past the end throws, whereas moving, removing or renaming a row there returns false.
    EXPECT_THROW(chain.getRow(3), std::out_of_range);
}

TEST(FilterChainModelTest, AnUnknownTypeShowsAsItselfAndComesBackUnchanged) {
    FilterChainModel chain = chainOf({{"RetiredFilter", 4}});
    EXPECT_EQ(chain.getRow(0).shownName, "RetiredFilter");
    EXPECT_EQ(chain.getScaleHint(0), "");
    const std::vector<std::string> choices = chain.getChoices();
    // A row of an unknown type does not add that type to the choices.
    EXPECT_EQ(std::count(choices.begin(), choices.end(), "RetiredFilter"), 0);
    EXPECT_EQ(chain.getFilters(), (FilterList{{"RetiredFilter", 4}}));
}

TEST(FilterChainModelTest, AChosenNameGivesItsType) {
    FilterChainModel chain = chainOf({{"ExpAvgFilter", 4}});
    // The shown name is turned back into a type name, and the scale of 4 stays with the row.
    EXPECT_TRUE(chain.setShownName(0, "Median smoothing"));
    // The name is a valid choice, but the only row is row 0, so the call is refused for its row.
    EXPECT_FALSE(chain.setShownName(1, "Gaussian"));
    EXPECT_EQ(chain.getFilters(), (FilterList{{"MedianSmoothingFilter", 4}}));
}

// The new row goes to the end, after the Gaussian one, and takes the type that comes first among
// the choices.
TEST(FilterChainModelTest, AddAppendsTheFirstRegisteredSmoothingFilterWithScaleOne) {
    FilterChainModel chain = chainOf({{"GaussianFilter", 5}});
    chain.addDefaultRow();
    EXPECT_EQ(chain.getFilters(), (FilterList{{"GaussianFilter", 5}, {"ExpAvgFilter", 1}}));
}

// The choices of the standard registry: its eleven smoothing filters, in the
// order of registration.
TEST(FilterChainModelTest, TheChoicesAreTheRegisteredSmoothingFilters) {
    // Whole lists are compared, so a filter added to the registry, renamed or registered at
    // another place has to be changed here too.
    const std::vector<std::string> expected = {"Exponential average",
                                               "Gaussian",
                                               "Hampel",
                                               "Harmonic 50hz",
                                               "Harmonic 60hz filter",
                                               "Harmonic 50/3Hz filter",
                                               "Harmonic Hz filter",
                                               "Mean smoothing",
                                               "Median smoothing",
                                               "Savitzky-Golay cubic filter",
                                               "Savitzky-Golay qunitic filter"};
    EXPECT_EQ(FilterChainModel(s_english).getChoices(), expected);
}

TEST(FilterChainModelTest, NoOpFilterIsNeverAChoice) {
    FilterChainModel chain(s_english);
    // Type names go in and shown names come out. Both occurrences of NoOpFilter are dropped, while
    // a type without a known name stays in the list as itself.
    chain.setNameFilters({"NoOpFilter", "GaussianFilter", "NoOpFilter", "RetiredFilter"});
    EXPECT_EQ(chain.getChoices(), (std::vector<std::string>{"Gaussian", "RetiredFilter"}));
}

// Names and headings follow the language of the grid, the hint over the
// scale the language the user chose in the viewer.
class FilterChainLanguages : public TemporaryLanguageFolders {
protected:
    void SetUp() override {
        TemporaryLanguageFolders::SetUp();
        // Text 96 is the name of the Gaussian type and 58 its hint; 30 to 32 are the headings of
        // the last three columns.
        writeFrenchCatalogue(R"({"96": "Gaussien", "58": "Ecart type en nombre d'echantillons",
                                 "30": "Filtres", "31": "Echelle", "32": "Supprimer"})");
    }

    // Builds a new model for the language and collects its headings from left to right.
    static std::vector<QString> headings(AppLanguage language) {
        const FilterChainTableModel model(language);
        std::vector<QString> texts;
        for (int column = 0; column < model.columnCount(); ++column) {
            texts.push_back(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        }
        return texts;
    }
};

TEST_F(FilterChainLanguages, AFrenchGridShowsFrenchNamesWithTheHintOfTheUsersLanguage) {
    setLanguagePreference(0);
    FilterChainModel chain = chainOf({{"GaussianFilter", 2}}, s_french);
    EXPECT_EQ(chain.getRow(0).shownName, "Gaussien");
    EXPECT_EQ(chain.getScaleHint(0), s_gaussianHint);
    // Gaussian is the second choice in the order of registration, and translation does not reorder
    // the list.
    EXPECT_EQ(chain.getChoices().at(1), "Gaussien");
    // The list read back holds the type name and not the French text, so it does not depend on the
    // language of the grid.
    EXPECT_EQ(chain.getFilters(), (FilterList{{"GaussianFilter", 2}}));
}

// The reverse of the test above: with an English grid and a French preference, only the hint is in
// French.
TEST_F(FilterChainLanguages, AnEnglishGridShowsTheHintInFrenchWhenTheUserChoseFrench) {
    setLanguagePreference(1);
    FilterChainModel chain = chainOf({{"GaussianFilter", 2}}, s_english);
    EXPECT_EQ(chain.getRow(0).shownName, "Gaussian");
    EXPECT_EQ(chain.getScaleHint(0), "Ecart type en nombre d'echantillons");
    // The preference is read again at each hint.
    setLanguagePreference(0);
    EXPECT_EQ(chain.getScaleHint(0), s_gaussianHint);
}

// The preference stays at 1 for both grids, so the English headings of the second can come only
// from the language given to it. The two arrows are the same in both languages.
TEST_F(FilterChainLanguages, HeadingsFollowTheLanguageOfTheGrid) {
    setLanguagePreference(1);
    const QString up(QChar(0x25B2));
    const QString down(QChar(0x25BC));
    EXPECT_EQ(headings(s_french),
              (std::vector<QString>{up, down, "Filtres", "Echelle", "Supprimer"}));
    drainJournal();
    EXPECT_EQ(headings(s_english), (std::vector<QString>{up, down, "Filters", "Scale", "Remove"}));
}

// With preferences of its own, so that the hints are in English.
class FilterChainTableModelTest : public TemporaryLanguageFolders {};

// What the grid shows in each column of a row.
TEST_F(FilterChainTableModelTest, ColumnsOfARow) {
    FilterChainTableModel model(s_english);
    model.addRow("GaussianFilter", 12);
    // Reads the cell through its index and a role, as a view does.
    const auto cell = [&](int column, int role) { return model.index(0, column).data(role); };
    EXPECT_EQ(cell(FilterChainTableModel::MoveUp, Qt::DisplayRole).toString(), QChar(0x25B2));
    EXPECT_EQ(cell(FilterChainTableModel::MoveDown, Qt::DisplayRole).toString(), QChar(0x25BC));
    EXPECT_EQ(cell(FilterChainTableModel::Type, Qt::DisplayRole).toString(), "Gaussian");
    EXPECT_EQ(cell(FilterChainTableModel::Scale, Qt::DisplayRole).toString(), "12");
    EXPECT_EQ(cell(FilterChainTableModel::Scale, Qt::ToolTipRole).toString(),
              QString::fromStdString(s_gaussianHint));
    // Only the scale carries a hint; an invalid value means that there is no tooltip to show.
    EXPECT_FALSE(cell(FilterChainTableModel::Type, Qt::ToolTipRole).isValid());
    EXPECT_EQ(cell(FilterChainTableModel::Remove, Qt::DisplayRole).toString(), "-");
    EXPECT_EQ(cell(FilterChainTableModel::Remove, Qt::ForegroundRole).value<QColor>(),
              QColor(255, 0, 0));
    EXPECT_EQ(cell(FilterChainTableModel::Remove, Qt::TextAlignmentRole).toInt(), Qt::AlignCenter);
    for (int column : {FilterChainTableModel::MoveUp, FilterChainTableModel::MoveDown,
                       FilterChainTableModel::Remove}) {
        // A view opens no editor on cells without this flag. The column is printed because the
        // loop would not otherwise tell which one failed.
        EXPECT_FALSE(model.flags(model.index(0, column)) & Qt::ItemIsEditable) << column;
    }
    EXPECT_TRUE(model.flags(model.index(0, FilterChainTableModel::Scale)) & Qt::ItemIsEditable);
    drainJournal();
}

TEST_F(FilterChainTableModelTest, EditsOfTheScaleFollowTheScaleRules) {
    FilterChainTableModel model(s_english);
    model.addRow("GaussianFilter", 12);
    // One index serves for the whole test, since no edit here adds, removes or moves a row.
    const QModelIndex scale = model.index(0, FilterChainTableModel::Scale);
    EXPECT_FALSE(model.setData(scale, "4294967296", Qt::EditRole));
    EXPECT_FALSE(model.setData(scale, "x", Qt::EditRole));
    // The text would be a valid scale; it is the column that refuses it.
    EXPECT_FALSE(model.setData(model.index(0, FilterChainTableModel::Remove), "1", Qt::EditRole));
    EXPECT_EQ(scale.data(Qt::DisplayRole).toString(), "12");
    // The empty text is accepted and stored as 0, while the refused edits before it left 12 in
    // place.
    EXPECT_TRUE(model.setData(scale, "", Qt::EditRole));
    EXPECT_EQ(model.chain().getFilters(), (FilterList{{"GaussianFilter", 0}}));
    drainJournal();
}

} // namespace
