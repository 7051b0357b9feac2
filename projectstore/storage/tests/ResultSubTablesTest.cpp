/*
 * Each test here builds its tables in the group of one result inside a fresh project file, writes
 * them through their setters and reads the data back. One parameterised suite overwrites a single
 * value or error column and checks that its neighbours keep their values. Another hands the
 * setters vectors of the wrong length and compares a text dump of all five tables before and after
 * the refusal. The remaining tests take stack columns, stamps and filters through a round trip,
 * with stale output buffers and extreme values. Rows of the curve and polarization tables pass
 * through one shared eight-column order, on which the parameter lists depend.
 */
#include "projectstore/storage/ResultSubTables.h"

#include "StorageTestFiles.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The group of one result in a fresh project file.
class ResultSubTablesTest : public testing::Test {
protected:
    // The order of these members matters: the file is made in the folder and the group in the
    // file. They are destroyed in reverse, so the group and the file go before the folder does.
    testsupport::TemporaryDirectory m_folder;
    h5::File m_file = storagetest::writeFreshProject(m_folder.path() / "project.h5");
    h5::Group m_group = m_file.createGroup("results/vectorData/7");
};

// The eight value and error columns of a row, in the order of the record:
// pos_asc, stderr_pos_asc, pos_desc, stderr_pos_desc, neg_asc,
// stderr_neg_asc, neg_desc, stderr_neg_desc.
template <class Row> std::array<double, 8> curveColumns(const Row& r) {
    // Values sit at the even indexes and each error directly after its value. The indexes in Flags
    // count in this order, so a change here must be made there and in rowFromColumns too.
    return {r.pos_asc, r.stderr_pos_asc, r.pos_desc, r.stderr_pos_desc,
            r.neg_asc, r.stderr_neg_asc, r.neg_desc, r.stderr_neg_desc};
}

// The inverse of curveColumns, which lets the tests treat both row types as plain arrays. The time
// is ignored for a row type that has no such member.
template <class Row> Row rowFromColumns(std::uint64_t time, const std::array<double, 8>& c) {
    Row r{};
    // The test is made at compile time, so the assignment is dropped for rows without a time
    // instead of failing to compile.
    if constexpr (requires { r.time; })
        r.time = time;
    r.pos_asc = c[0];
    r.stderr_pos_asc = c[1];
    r.pos_desc = c[2];
    r.stderr_pos_desc = c[3];
    r.neg_asc = c[4];
    r.stderr_neg_asc = c[5];
    r.neg_desc = c[6];
    r.stderr_neg_desc = c[7];
    return r;
}

// Column c of row i holds 100 c + i.
double storedValue(std::size_t column, std::size_t row) {
    // With eight columns and five rows each cell gets its own number: column 3 of row 4 holds 304,
    // and the largest is 704. A value that lands in the wrong cell therefore shows where it came
    // from.
    return 100.0 * double(column) + double(row);
}

// One choice of polarity and phase, with the two columns that the setters must touch when given
// these flags.
struct Flags {
    const char* name;
    bool positive;
    bool ascending;
    std::size_t valueColumn; // index in curveColumns
    std::size_t errorColumn;
};

// Selects the table class under test. It is a run-time parameter, which the test body turns into
// template arguments.
enum class Kind { Curves, Polarization };

class ResultCurveColumnTest : public ResultSubTablesTest,
                              public testing::WithParamInterface<std::tuple<Kind, Flags>> {
protected:
    // Has to equal the length of the column written in checkEachColumnAlone, because the setters
    // throw on any other length.
    static constexpr std::size_t s_rows = 5;

    // Runs once for the value column and once for the error column. Reading whole rows afterwards
    // reveals a write that spilled into another column, which the column's own getter could not
    // show.
    template <class Table, class Row> void checkEachColumnAlone(Table table) {
        const Flags flags = std::get<1>(GetParam());
        // All negative, while storedValue gives nothing below zero, so an old value cannot pass
        // for a new one.
        const std::vector<double> written{-1.5, -2.5, -3.5, -4.5, -5.5};
        for (const bool value : {true, false}) {
            SCOPED_TRACE(value ? "value column" : "error column");
            std::vector<Row> rows;
            for (std::size_t i = 0; i < s_rows; ++i) {
                std::array<double, 8> columns{};
                for (std::size_t c = 0; c < 8; ++c)
                    columns[c] = storedValue(c, i);
                rows.push_back(rowFromColumns<Row>(1000 + i, columns));
            }
            // Refills the table on each pass. Without this the error pass would still find the
            // negative numbers that the value pass left behind.
            table.setAll(rows);
            if (value)
                table.setValue(flags.positive, flags.ascending, written);
            else
                table.setError(flags.positive, flags.ascending, written);
            // For NegativeAscending this is column 4 on the value pass and column 5 on the error
            // pass.
            const std::size_t changed = value ? flags.valueColumn : flags.errorColumn;
            // Starts with one row, so getAll has to resize the vector to the five rows of the
            // table.
            std::vector<Row> stored(1);
            table.getAll(stored);
            ASSERT_EQ(stored.size(), s_rows);
            for (std::size_t i = 0; i < s_rows; ++i) {
                const std::array<double, 8> columns = curveColumns(stored[i]);
                for (std::size_t c = 0; c < 8; ++c)
                    EXPECT_EQ(columns[c], c == changed ? written[i] : storedValue(c, i))
                        << "row " << i << ", column " << c;
                if constexpr (requires { stored[i].time; }) {
                    EXPECT_EQ(stored[i].time, 1000 + i);
                }
            }
            // The stale 42 must be gone after the read: the getter replaces the contents of the
            // vector and does not append to them.
            std::vector<double> read{42.0};
            if (value)
                table.getValue(flags.positive, flags.ascending, read);
            else
                table.getError(flags.positive, flags.ascending, read);
            EXPECT_EQ(read, written);
        }
    }
};

// Each test has its own file, so the table names cannot clash between parameters.
TEST_P(ResultCurveColumnTest, EachColumnIsWrittenAloneAndTheOthersStay) {
    if (std::get<0>(GetParam()) == Kind::Curves)
        checkEachColumnAlone<CurveTable, Project_Curve_t>(
            createCurveTable(m_group, "curves", s_rows));
    else
        checkEachColumnAlone<PolarizationTable, Project_Polarization_t>(
            createPolarizationTable(m_group, "polarization", s_rows));
}

// Two classes times four flag sets give eight tests of two columns each, which covers the eight
// columns of both classes. The index pairs follow the order of curveColumns.
INSTANTIATE_TEST_SUITE_P(
    PolarityAndPhase, ResultCurveColumnTest,
    testing::Combine(testing::Values(Kind::Curves, Kind::Polarization),
                     testing::Values(Flags{"PositiveAscending", true, true, 0, 1},
                                     Flags{"PositiveDescending", true, false, 2, 3},
                                     Flags{"NegativeAscending", false, true, 4, 5},
                                     Flags{"NegativeDescending", false, false, 6, 7})),
    [](const testing::TestParamInfo<std::tuple<Kind, Flags>>& info) {
        return std::string(std::get<0>(info.param) == Kind::Curves ? "Curves" : "Polarization") +
               std::get<1>(info.param).name;
    });

// One table of each class, 4 rows each, with distinct stored values.
struct FourRowTables {
    // Aggregate initialisation in tables() relies on this order of the members.
    CurveTable curves;
    PolarizationTable polarization;
    StackTable stack;
    StackSampleTable stamps;
    FilterTable filters;

    // Everything the tables hold, as text.
    std::string contents() const {
        // Reads through the getters, so the text reflects what the tables return and not what was
        // passed in. The stream prints doubles with six significant digits, so test data must
        // differ within those digits to be told apart.
        std::ostringstream text;
        std::vector<Project_Curve_t> curveRows;
        curves.getAll(curveRows);
        for (const auto& row : curveRows)
            for (const double value : curveColumns(row))
                text << value << ' ';
        std::vector<Project_Polarization_t> windows;
        polarization.getAll(windows);
        for (const auto& row : windows) {
            text << row.time << ' ';
            for (const double value : curveColumns(row))
                text << value << ' ';
        }
        std::vector<Project_Stack_t> samples;
        stack.getAll(samples);
        for (const auto& row : samples)
            text << row.value << ' ' << row.error << ' ';
        std::vector<Project_stack_sample_t> stackStamps;
        stamps.getStacks(stackStamps);
        for (const auto& row : stackStamps)
            text << row.Vstack << ' ' << row.Istack << ' ' << int(row.phase) << ' ';
        FilterList chain;
        filters.getFilters(chain);
        for (const auto& [name, scale] : chain)
            text << name << ' ' << scale << ' ';
        return text.str();
    }
};

// A setter call that must be refused, and the exact text of its exception. The call receives all
// five tables, so one parameter list can serve every class.
struct WrongLength {
    const char* name;
    std::function<void(FourRowTables&)> call;
    const char* message;
};

class SubTableWrongLengthTest : public ResultSubTablesTest,
                                public testing::WithParamInterface<WrongLength> {
protected:
    // Fills the tables with data that differs between rows, so that a partial write changes the
    // dump. All have four rows, which makes vectors of three and five elements one too short and
    // one too long.
    FourRowTables tables() {
        FourRowTables t{createCurveTable(m_group, "curves", 4),
                        createPolarizationTable(m_group, "polarization", 4),
                        createStackTable(m_group, "Vstack", 4),
                        createStackSampleTable(m_group, "stackStamples", 4),
                        createFilterTable(m_group, "filters", 4)};
        t.curves.setAll({{1, 2, 3, 4, 5, 6, 7, 8}, {}, {}, {9, 9, 9, 9, 9, 9, 9, 9}});
        t.polarization.setAll({{10, 1, 2, 3, 4, 5, 6, 7, 8}, {}, {}, {20}});
        t.stack.setAll({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
        t.stamps.setStacks({{0, 0, StackPhase::Positive},
                            {10, 8, StackPhase::Negative},
                            {20, 16, StackPhase::Positive},
                            {30, 24, StackPhase::Negative}});
        t.filters.setFilters({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
        return t;
    }
};

// The dump is taken before the call and again after the exception. A setter that wrote some
// elements before checking the length would fail the last comparison, even with the right message.
TEST_P(SubTableWrongLengthTest, ThrowsItsMessageAndWritesNothing) {
    FourRowTables t = tables();
    const std::string before = t.contents();
    try {
        GetParam().call(t);
        ADD_FAILURE() << "no exception";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    EXPECT_EQ(t.contents(), before);
}

// Row and value setters share the data message, while the error setters have their own. Setting
// the polarization times reports the curve message, and the stamps report the stack message.
const char* const s_curve_data = "incorrect curve data length";
const char* const s_curve_error = "incorrect curve error length";
const char* const s_stack_data = "incorrect stack data length";
const char* const s_stack_error = "incorrect stack error length";
// These have static storage, so the lambdas below use them without a capture.
const std::vector<double> s_three{1, 2, 3};
const std::vector<double> s_five{1, 2, 3, 4, 5};

// The lengths lie on both sides of the four rows, and CurveValueEmpty adds an empty column, which
// must be refused like any other wrong length and not be taken as nothing to do.
INSTANTIATE_TEST_SUITE_P(
    SubTables, SubTableWrongLengthTest,
    testing::Values(
        WrongLength{"CurveRows",
                    [](FourRowTables& t) {
                        t.curves.setAll({{}, {}, {}});
                    },
                    s_curve_data},
        WrongLength{"CurveValue", [](FourRowTables& t) { t.curves.setValue(true, true, s_five); },
                    s_curve_data},
        WrongLength{"CurveValueEmpty", [](FourRowTables& t) { t.curves.setValue(false, true, {}); },
                    s_curve_data},
        WrongLength{"CurveError",
                    [](FourRowTables& t) { t.curves.setError(false, false, s_three); },
                    s_curve_error},
        WrongLength{"PolarizationRows",
                    [](FourRowTables& t) {
                        t.polarization.setAll({{}, {}, {}, {}, {}});
                    },
                    s_curve_data},
        WrongLength{"PolarizationTime",
                    [](FourRowTables& t) {
                        t.polarization.setTime({1, 2, 3});
                    },
                    s_curve_data},
        WrongLength{"PolarizationValue",
                    [](FourRowTables& t) { t.polarization.setValue(true, false, s_three); },
                    s_curve_data},
        WrongLength{"PolarizationError",
                    [](FourRowTables& t) { t.polarization.setError(true, true, s_five); },
                    s_curve_error},
        WrongLength{"StackRows", [](FourRowTables& t) { t.stack.setAll({{}}); }, s_stack_data},
        WrongLength{"StackValue", [](FourRowTables& t) { t.stack.setValue(s_five); }, s_stack_data},
        WrongLength{"StackError", [](FourRowTables& t) { t.stack.setError(s_three); },
                    s_stack_error},
        WrongLength{"Stamps",
                    [](FourRowTables& t) {
                        t.stamps.setStacks({{}, {}, {}});
                    },
                    s_stack_data},
        WrongLength{"Filters",
                    [](FourRowTables& t) {
                        t.filters.setFilters({{"a", 1}});
                    },
                    "incorrect filters length"}),
    [](const testing::TestParamInfo<WrongLength>& info) { return info.param.name; });

// After the first setValue row 2 must hold {-3, 30}: the new value beside the old error. The later
// setError must in turn leave the negative values in place.
TEST_F(ResultSubTablesTest, StackColumnsAreWrittenAloneByName) {
    StackTable stack = createStackTable(m_group, "Istack", 3);
    stack.setAll({{1, 10}, {2, 20}, {3, 30}});
    stack.setValue({-1, -2, -3});
    std::vector<Project_Stack_t> rows;
    stack.getAll(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].value, -3);
    EXPECT_EQ(rows[2].error, 30);
    stack.setError({-10, -20, -30});
    std::vector<double> values{7}, errors;
    stack.getValue(values);
    stack.getError(errors);
    EXPECT_EQ(values, (std::vector<double>{-1, -2, -3}));
    EXPECT_EQ(errors, (std::vector<double>{-10, -20, -30}));
    EXPECT_EQ(stack.getNsample(), 3u);
}

// The largest 64-bit number in either position would be changed by a detour through a double or a
// signed integer. The phase 255 is given by number, so the table has to hand back the stored
// number unchanged.
TEST_F(ResultSubTablesTest, StampsRoundTripWithEveryPhaseValue) {
    StackSampleTable stamps = createStackSampleTable(m_group, "stackStamples", 4);
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    const std::vector<Project_stack_sample_t> written{{0, 0, StackPhase::Positive},
                                                      {largest, 1, StackPhase::Negative},
                                                      {5, largest, StackPhase::None},
                                                      {6, 7, static_cast<StackPhase>(255)}};
    stamps.setStacks(written);
    // Longer than the table, so getStacks must also shrink its output.
    std::vector<Project_stack_sample_t> read(9);
    stamps.getStacks(read);
    EXPECT_EQ(read, written);
    EXPECT_EQ(stamps.getNstack(), 4u);
}

// The bytes above 0x7f are written as escapes, so the text does not depend on the encoding of this
// source file.
const std::string s_non_ascii =
    "Passe-bas \xc3\xa9lectrique \xe9\x9b\xbb\xe6\xa5\xb5 \xf0\x9f\x94\x8c";

// The filter names and scales are written and read as two whole columns;
// each row read alone, as by a reader going row by row, gives the same.
TEST_F(ResultSubTablesTest, FiltersReadWholeEqualTheRowsReadOneByOne) {
    // The list mixes a repeated row, an empty name with scale 0, a name of 5000 characters and the
    // largest scale. Filters are kept by position, so the duplicates must survive.
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    FilterList written{{"lowpass", 3},
                       {"", 0},
                       {s_non_ascii, largest},
                       {"lowpass", 3},
                       {std::string(5000, 'n'), 1}};
    for (std::uint64_t i = 0; i < 2500; ++i)
        written.emplace_back("notch" + std::to_string(i % 7), i * 1'000'003);
    FilterTable filters = createFilterTable(m_group, "filters", written.size());
    filters.setFilters(written);
    FilterList read{{"stale", 9}};
    filters.getFilters(read);
    EXPECT_EQ(read, written);
    EXPECT_EQ(filters.getNfilter(), written.size());
    // HDF5 matches compound members by name, so a type with only the scale at offset 0 and a size
    // of 8 bytes reads each row into a bare 64-bit integer.
    const h5::CompoundType scaleOnly({{"scale", h5::DataType::uint64(), 0}}, 8);
    // Five special rows precede the 2500 generated ones, so 2504 is the last index. It comes from
    // i = 2499 and holds the name notch0, since 2499 is 357 times 7, with the scale 2499007497.
    for (const std::uint64_t row : {0ull, 1ull, 2ull, 4ull, 2504ull}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(filters.dataSet().readStrings(row, 1, "name").front(), written[row].first);
        EXPECT_EQ(filters.dataSet().read<std::uint64_t>(row, 1, scaleOnly).front(),
                  written[row].second);
    }
}

// The faulty name is in the second row, after a valid one. If names were written as they were
// checked, "new" would already have replaced "kept".
TEST_F(ResultSubTablesTest, AFilterNameHoldingANulIsRefusedAndNothingIsWritten) {
    FilterTable filters = createFilterTable(m_group, "postFilters", 2);
    const FilterList kept{{"kept", 1}, {"kept too", 2}};
    filters.setFilters(kept);
    // The explicit length of 7 keeps the NUL and the text after it. Built from the literal alone,
    // the string would end at "cut" and be accepted.
    EXPECT_THROW(filters.setFilters({{"new", 5}, {std::string("cut\0off", 7), 6}}),
                 h5::DataTypeException);
    FilterList read;
    filters.getFilters(read);
    EXPECT_EQ(read, kept);
}

} // namespace
