// The values of the stacks gathered row by row come back column by column,
// in stack order, each column holding only the rows that reach it.

#include "signalcore/processing/StackValueRows.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double s_inf = std::numeric_limits<double>::infinity();

struct RowsCase {
    std::string name;
    std::size_t width;
    std::vector<Values> rows;
    std::vector<Values> columns;
};

const std::vector<RowsCase> s_cases = {
    {"no row", 3, {}, {{}, {}, {}}},
    {"full rows", 3, {{1, 2, 3}, {4, 5, 6}}, {{1, 4}, {2, 5}, {3, 6}}},
    {"rows cut to the width", 2, {{1, 2, 3}, {4, 5, 6, 7}}, {{1, 4}, {2, 5}}},
    {"a short row skipped by the columns past it", 3, {{1, 2, 3}, {4}, {5, 6, 7}},
     {{1, 4, 5}, {2, 6}, {3, 7}}},
    {"an empty row", 2, {{1, 2}, {}, {3, 4}}, {{1, 3}, {2, 4}}},
    {"infinities kept in stack order", 2, {{s_inf, 1}, {-s_inf, 2}}, {{s_inf, -s_inf}, {1, 2}}},
};

TEST(StackValueRows, GiveEachColumnInStackOrder) {
    for (const RowsCase& c : s_cases) {
        StackValueRows rows(c.width);
        for (const Values& row : c.rows)
            rows.add(row);
        ASSERT_EQ(rows.width(), c.columns.size()) << c.name;
        for (std::size_t k = 0; k < c.columns.size(); ++k)
            EXPECT_EQ(rows.column(k), c.columns[k]) << c.name << ", column " << k;
    }
}

TEST(StackValueRows, KeepANaNWhereItWasAdded) {
    StackValueRows rows(2);
    rows.add(Values{1.0, s_nan});
    rows.add(Values{2.0, 3.0});
    const Values second = rows.column(1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_TRUE(std::isnan(second[0]));
    EXPECT_EQ(second[1], 3.0);
}

} // namespace
