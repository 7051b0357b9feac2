// The rows of a new sub-dataset put together from columns follow the
// column setters of the result's data group: the lengths they accept, the
// messages they refuse with, and the zeros of the columns never written.

#include "projectstore/storage/ResultRowAssembly.h"

#include "projectstore/storage/ResultDataRecords.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct AssemblyCase {
    const char* name;
    std::size_t rows;
    bool firstColumnSizes;
    std::vector<double> values;
    std::vector<double> errors;
    // The rows as {value, error}; none when refused.
    std::vector<Project_Stack_t> expected;
    // The message of the refusal, empty when accepted.
    std::string refusal;
};

const std::vector<AssemblyCase> s_cases{
    {"BothColumns", 2, false, {1.5, -2.0}, {0.25, 0.5}, {{1.5, 0.25}, {-2.0, 0.5}}, ""},
    {"AnEmptyColumnLeavesZeros", 3, false, {1.0, 2.0, 3.0}, {}, {{1, 0}, {2, 0}, {3, 0}}, ""},
    {"NoColumnKeepsTheRowsZero", 2, false, {}, {}, {{0, 0}, {0, 0}}, ""},
    {"TheFirstColumnSizesAbsentRows", 0, true, {}, {7.0, 8.0}, {{0, 7}, {0, 8}}, ""},
    {"FixedRowsRefuseALongerColumn", 2, true, {1.0, 2.0, 3.0}, {}, {}, "values"},
    {"NoFixedRowsRefuseAnyColumn", 0, false, {}, {1.0}, {}, "errors"},
    {"ALaterColumnOfAnotherLength", 0, true, {1.0, 2.0}, {1.0}, {}, "errors"},
};

class ResultRowAssemblyTest : public testing::TestWithParam<AssemblyCase> {};

TEST_P(ResultRowAssemblyTest, FollowsTheColumnSetters) {
    const AssemblyCase& c = GetParam();
    ResultRowAssembly<Project_Stack_t> rows(c.rows, c.firstColumnSizes);
    try {
        rows.setColumn(c.values, &Project_Stack_t::value, "values");
        rows.setColumn(c.errors, &Project_Stack_t::error, "errors");
    } catch (const std::length_error& error) {
        EXPECT_EQ(error.what(), c.refusal);
        return;
    }
    EXPECT_EQ(c.refusal, "") << "accepted";
    const std::vector<Project_Stack_t> assembled = rows.takeRows();
    ASSERT_EQ(assembled.size(), c.expected.size());
    for (std::size_t k = 0; k < assembled.size(); ++k) {
        EXPECT_EQ(assembled[k].value, c.expected[k].value) << "row " << k;
        EXPECT_EQ(assembled[k].error, c.expected[k].error) << "row " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ResultRowAssemblyTest, testing::ValuesIn(s_cases),
    [](const testing::TestParamInfo<AssemblyCase>& info) { return std::string(info.param.name); });

// Each polarity and phase has its own value and error member.
TEST(CurveMembersTest, NameEveryMemberOnce) {
    Project_Curve_t curve{};
    double next = 1.0;
    for (const bool positive : {false, true}) {
        for (const bool ascending : {false, true}) {
            curve.*curveValueMember<Project_Curve_t>(positive, ascending) = next++;
            curve.*curveErrorMember<Project_Curve_t>(positive, ascending) = next++;
        }
    }
    EXPECT_EQ(curve.neg_desc, 1.0);
    EXPECT_EQ(curve.stderr_neg_desc, 2.0);
    EXPECT_EQ(curve.neg_asc, 3.0);
    EXPECT_EQ(curve.stderr_neg_asc, 4.0);
    EXPECT_EQ(curve.pos_desc, 5.0);
    EXPECT_EQ(curve.stderr_pos_desc, 6.0);
    EXPECT_EQ(curve.pos_asc, 7.0);
    EXPECT_EQ(curve.stderr_pos_asc, 8.0);
}

} // namespace
