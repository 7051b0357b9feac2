/*
 * Checks the stack curve, the window start and widths, the window chargeabilities and the
 * Cole-Cole values of exported records. Most tests adjust a ResultPlan, export it through
 * exportPlan and compare the record with worked numbers; the others call writeWindowFields or
 * fillMppBinx directly. The lists in a record have a limited length, so the tests expect surplus
 * values to be cut and unused places to stay 0.
 */
#include "setupdialogs/binxexport/AcquisitionFields.h"
#include "setupdialogs/binxexport/MppWindows.h"
#include "setupdialogs/binxexport/tests/ExportHelpers.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace exporttests;

// A V stack of n values whose first half climbs by 0.002 V and whose second
// half falls by as much: curve value j is (d[j] - d[j + n/2]) / 2 in mV, 2 j.
std::vector<double> climbingStack(std::size_t n) {
    std::vector<double> stack(n, 0.0);
    // For n = 10 half is 5: value 1 is 0.002 and value 6 is -0.002, so curve value 1 is (0.002 +
    // 0.002) / 2 = 0.002 V, or 2 mV. For n = 1 half is 0 and the only sample stays 0.
    const std::size_t half = n / 2;
    for (std::size_t j = 0; j < half; ++j) {
        stack[j] = 0.002 * static_cast<double>(j);
        stack[j + half] = -0.002 * static_cast<double>(j);
    }
    return stack;
}

struct CurveCase {
    std::string name;
    std::size_t stackLength;
    ResultComputationType computation;
    double vp;
    // How many leading values come from the stack, the rest being 0: half the stack length, but at
    // most 800. A stack of 2000 would give 1000 and is cut to 800.
    std::size_t curveValues;
    // -1 where the curve is expected inverted, which is the case for a device-computed result with
    // a negative Vp; a software-computed one keeps its sign.
    float sign;
};

class CurveTest : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, HoldsTheHalfDifferences) {
    const CurveCase& c = GetParam();
    ResultPlan plan;
    plan.record = recordWithVp(c.vp, c.computation, PolarizationComputeType::Standard);
    plan.vStack = climbingStack(c.stackLength);
    const auto data = exportPlan(plan);
    const auto& curve = data->record.stackCurve;
    // Runs over the whole field, so the zeros behind the last curve value are checked too.
    for (std::size_t j = 0; j < curve.size(); ++j) {
        const float expected = j < c.curveValues ? c.sign * 2.0f * static_cast<float>(j) : 0.0f;
        // Stops at the first wrong value instead of reporting every later one as well.
        ASSERT_FLOAT_EQ(curve[j], expected) << "value " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurveTest,
    testing::Values(
        CurveCase{"Stack2000", 2000, ResultComputationType::SoftwareComputed, 0.5, 800, 1.0f},
        CurveCase{"Stack10", 10, ResultComputationType::SoftwareComputed, 0.5, 5, 1.0f},
        CurveCase{"Stack1", 1, ResultComputationType::SoftwareComputed, 0.5, 0, 1.0f},
        CurveCase{"DeviceNegativeVp", 10, ResultComputationType::DeviceComputed, -0.5, 5, -1.0f},
        CurveCase{"DevicePositiveVp", 10, ResultComputationType::DeviceComputed, 0.5, 5, 1.0f},
        CurveCase{"SoftwareNegativeVp", 10, ResultComputationType::SoftwareComputed, -0.5, 5,
                  1.0f}),
    [](const testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

// Boundaries 20 (the M delay), 23, 27, ... with widths 3, 4, 5, ...; each
// field is in ms, 10 per sample.
ResultPlan planWithWindows(std::size_t windows) {
    ResultPlan plan;
    plan.record = recordWithVp(0.5, ResultComputationType::SoftwareComputed,
                               PolarizationComputeType::Standard);
    // The loop below appends, so windows already in the plan have to go first.
    plan.windowEnds.clear();
    plan.windowValues.clear();
    std::uint64_t end = plan.record.Mdelay;
    for (std::size_t k = 0; k < windows; ++k) {
        // From the delay of 20 the ends become 23, 27, 32 and so on; window k is 3 + k samples
        // wide and holds k + 1 mV/V.
        end += 3 + k;
        plan.windowEnds.push_back(end);
        plan.windowValues.push_back(0.001 * static_cast<double>(k + 1));
    }
    return plan;
}

// 24 windows and the delay make 25 boundaries and 24 widths, of which the first 20 are kept. The
// start is 20 * 10 = 200 ms and the widths run from 30 to 220 ms.
TEST(WindowFieldsTest, TwentyFiveBoundariesGiveTheStartAndTwentyWidths) {
    const auto data = exportPlan(planWithWindows(24));
    EXPECT_EQ(data->record.firstWindowStart, 200);
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_EQ(data->record.windowWidths[k], static_cast<std::int32_t>(10 * (3 + k)))
            << "width " << k;
}

TEST(WindowFieldsTest, FewBoundariesLeaveTheOtherWidthsAtZero) {
    const auto data = exportPlan(planWithWindows(2));
    EXPECT_EQ(data->record.firstWindowStart, 200);
    EXPECT_EQ(data->record.windowWidths[0], 30);
    EXPECT_EQ(data->record.windowWidths[1], 40);
    EXPECT_EQ(data->record.windowWidths[2], 0);
    EXPECT_EQ(data->getWindowCount(), 0u); // counted only when a record is read
}

struct WidthCase {
    std::string name;
    // In samples; the first is the start and each later one closes a window.
    std::vector<std::uint64_t> boundaries;
    std::int64_t sampleMs;
    std::int32_t first;
    std::int32_t width;
};

class WindowRangeTest : public testing::TestWithParam<WidthCase> {};

// Fields of 32 bits: products beyond them stay at the bound, a boundary
// below the previous one gives a negative width, as the format reports it.
TEST_P(WindowRangeTest, StaysInTheField) {
    BinxRecord record;
    om_utils::writeWindowFields(GetParam().boundaries, GetParam().sampleMs, record);
    EXPECT_EQ(record.firstWindowStart, GetParam().first);
    EXPECT_EQ(record.windowWidths[0], GetParam().width);
}

// Falling gives 7 * 10 = 70 and (4 - 7) * 10 = -30. HugeWidth asks for 2^40 * 1000 and stops at
// the upper bound. HugeFall stops at the lower bound, written as -2147483647 - 1 because
// 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowRangeTest,
    testing::Values(WidthCase{"Plain", {2, 5}, 10, 20, 30},
                    WidthCase{
                        "HugeStart", {~std::uint64_t{0}, ~std::uint64_t{0}}, 10, 2147483647, 0},
                    WidthCase{"HugeWidth", {0, std::uint64_t{1} << 40}, 1000, 0, 2147483647},
                    WidthCase{"Falling", {7, 4}, 10, 70, -30},
                    WidthCase{"HugeFall", {~std::uint64_t{0}, 0}, 10, 2147483647, -2147483647 - 1},
                    WidthCase{"Empty", {}, 10, 0, 0}),
    [](const testing::TestParamInfo<WidthCase>& info) { return info.param.name; });

TEST(MppxTest, MoreThanTwentyWindowsKeepTheFirstTwenty) {
    const auto data = exportPlan(planWithWindows(24));
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_DOUBLE_EQ(data->record.windowChargeabilities[k], static_cast<double>(k + 1))
            << "window " << k;
    // The key follows from the plan: software-computed with standard polarization. A missing set
    // makes at() throw, which fails the test.
    const BinxWindowSet& own = data->record.windowTable.at({1, 1});
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_DOUBLE_EQ(own.windows[k], static_cast<double>(k + 1)) << "window " << k;
    // The further value of the set is the plan's Vp.
    EXPECT_DOUBLE_EQ(own.further, 0.5);
}

// Values left from an earlier call must not survive a null result.
TEST(MppxTest, FillWithoutResultLeavesTheListEmpty) {
    std::vector<double> values{1.0, 2.0};
    om_utils::fillMppBinx(values, nullptr);
    EXPECT_TRUE(values.empty());
}

// Injection type 0 reads the ascending parts, the others the descending.
TEST(MppxTest, ReadsThePhaseOfTheInjectionType) {
    ExportProject project;
    ResultPlan plan = planWithWindows(2);
    // Replaces the RhoAndIP set by recordWithVp, so that the ascending parts are read.
    plan.record.injType = InjectionType::RhoOnly;
    std::vector<double> values;
    om_utils::fillMppBinx(values, project.project().getProjectResult(project.addResult(plan)));
    EXPECT_EQ(values.size(), 2u);
    // Window 1 stores 0.002, which is 2 mV/V. EXPECT_EQ does not stop the test, so at() guards
    // against a list that is too short.
    EXPECT_DOUBLE_EQ(values.at(1), 2.0);
}

struct ColeColeCase {
    std::string name;
    InjectionType type;
    // Goes into the ascending positive part; the ascending negative part gets 0.25 more.
    double positiveM;
    double expectedM;
    double expectedTau;
};

class ColeColeTest : public testing::TestWithParam<ColeColeCase> {};

// The ascending parts hold M m, tau 2, c 0.5 (negative: m + 0.25, 4, 1.5),
// the descending ones 0.7, 6 and 0.25 (0.9, 8, 0.75).
TEST_P(ColeColeTest, AveragesThePolarities) {
    const ColeColeCase& c = GetParam();
    ResultPlan plan;
    plan.record = recordWithVp(0.5, ResultComputationType::SoftwareComputed,
                               PolarizationComputeType::ExpoFit);
    plan.record.injType = c.type;
    Project_Result_t& r = plan.record;
    r.pos.asc.colecole_M = c.positiveM;
    r.neg.asc.colecole_M = c.positiveM + 0.25;
    r.pos.asc.colecole_tau = 2.0;
    r.neg.asc.colecole_tau = 4.0;
    r.pos.asc.colecole_c = 0.5;
    r.neg.asc.colecole_c = 1.5;
    // Replaces the whole descending part; members not named here fall back to their defaults.
    r.pos.desc = {.colecole_M = 0.7, .colecole_c = 0.25, .colecole_tau = 6.0};
    r.neg.desc = {.colecole_M = 0.9, .colecole_c = 0.75, .colecole_tau = 8.0};
    const auto data = exportPlan(plan);
    EXPECT_DOUBLE_EQ(data->record.coleColeM, c.expectedM);
    EXPECT_DOUBLE_EQ(data->record.coleColeTau, c.expectedTau);
}

// Ascending gives (0.5 + 0.75) / 2 = 0.625 and (2 + 4) / 2 = 3. AscendingWithoutFit has a positive
// M of 0 and expects both values to be 0, although the negative part holds 0.25 and the taus are
// set. Descending gives (0.7 + 0.9) / 2 = 0.8 and (6 + 8) / 2 = 7, whatever the ascending parts
// hold.
INSTANTIATE_TEST_SUITE_P(
    Table, ColeColeTest,
    testing::Values(ColeColeCase{"Ascending", InjectionType::RhoOnly, 0.5, 0.625, 3.0},
                    ColeColeCase{"AscendingWithoutFit", InjectionType::RhoOnly, 0.0, 0.0, 0.0},
                    ColeColeCase{"Descending", InjectionType::RhoAndIP, 0.0, 0.8, 7.0}),
    [](const testing::TestParamInfo<ColeColeCase>& info) { return info.param.name; });

} // namespace
