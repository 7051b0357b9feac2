/*
 * Checks single values of an exported record where the export converts, limits or replaces what is
 * stored: resistivity, chargeability, temperatures, stack and overload counts, and the geometric
 * factor. A test starts from the plan of one result, changes the fields that matter and reads the
 * record that exportPlan gives back. The first geometric factor test stores its result itself, so
 * that it can compare the record with the result's own quadrupole. The journal keeps its messages
 * until it is drained, so the tests that count warnings drain it just before the export.
 */
#include "commonkit/tests/JournalCapture.h"
#include "setupdialogs/binxexport/tests/ExportHelpers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace {

using namespace exporttests;

// The name becomes the suffix of the test name, so it must be unique in the table and hold no
// spaces.
struct ResistivityCase {
    std::string name;
    double vp;
    double current;
    bool absoluteRho;
    double expected;
};

class ResistivityTest : public testing::TestWithParam<ResistivityCase> {};

// On V channel 3 the factor cannot be computed, so the resistivity is the
// resistance Vp / In of the two alike polarities; with no current at all it
// is minus infinity for a positive Vp.
TEST_P(ResistivityTest, ExportsTheFiniteValue) {
    const ResistivityCase& c = GetParam();
    ResultPlan plan;
    plan.record = recordWithVp(c.vp, ResultComputationType::SoftwareComputed,
                               PolarizationComputeType::Standard);
    plan.record.VchanID = ids::vChannel3;
    // The two polarities carry opposite currents. For a current of 0 this gives 0.0 and -0.0, the
    // case in which the resistance is infinite.
    plan.record.pos.In = c.current;
    plan.record.neg.In = -c.current;
    // With Vp -50 and In 2 the resistance is -25, which the absolute form turns into 25. An
    // infinite value comes out as 0 in both forms.
    EXPECT_EQ(exportPlan(plan, c.absoluteRho)->record.resistivity, c.expected);
    // Exporting on this channel logs warnings about the factor; they are removed here so that they
    // do not stay in the journal.
    drainJournal();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResistivityTest,
    testing::Values(ResistivityCase{"MinusInfinityAbsolute", 1.0, 0.0, true, 0.0},
                    ResistivityCase{"MinusInfinityRaw", 1.0, 0.0, false, 0.0},
                    ResistivityCase{"MinusTwentyFiveAbsolute", -50.0, 2.0, true, 25.0},
                    ResistivityCase{"MinusTwentyFiveRaw", -50.0, 2.0, false, -25.0},
                    ResistivityCase{"PositiveRaw", 50.0, 2.0, false, 25.0}),
    [](const testing::TestParamInfo<ResistivityCase>& info) { return info.param.name; });

} // namespace

namespace {

using namespace exporttests;

// Returned by value, so a test can change its plan freely. The row lies on V channel 1, whose
// geometric factor can be computed.
ResultPlan softwarePlan(double vp = 0.5) {
    ResultPlan plan;
    plan.record = recordWithVp(vp, ResultComputationType::SoftwareComputed,
                               PolarizationComputeType::Standard);
    return plan;
}

// Injection type 1 reads the descending part: M 0.02 gives 20.
TEST(ChargeabilityTest, IsTheDescendingMInMillivoltsPerVolt) {
    ResultPlan plan = softwarePlan();
    // The ascending part gets another value on purpose: reading it by mistake would give 500
    // instead of 20.
    plan.record.pos.asc.M = plan.record.neg.asc.M = 0.5;
    plan.record.pos.desc.M = plan.record.neg.desc.M = 0.02;
    EXPECT_DOUBLE_EQ(exportPlan(plan)->record.m, 20.0);
}

TEST(ChargeabilityTest, IgnoredIsStoredAs9999) {
    ResultPlan plan = softwarePlan();
    // This M would export as 20, as in the test above, so the 9999 can come from the ignore flag
    // alone.
    plan.record.pos.desc.M = plan.record.neg.desc.M = 0.02;
    plan.record.ignoreM = true;
    const auto data = exportPlan(plan);
    EXPECT_EQ(data->record.m, 9999.0);
    EXPECT_TRUE(data->getIgnoreM());
}

TEST(TemperatureTest, NoUnitGivesNaNAndOthersStay) {
    const auto missing =
        exportPlan(softwarePlan(), false, {.txTemperature = -300.0, .rxTemperature = -300.0});
    // NaN is unequal to itself, so it needs isnan; an equality check could not pass.
    EXPECT_TRUE(std::isnan(missing->record.txTemperature));
    EXPECT_TRUE(std::isnan(missing->record.rxTemperature));
    const auto present = exportPlan(softwarePlan());
    // The defaults of ProjectPlan. Both are exact in a float, so they can be compared without a
    // tolerance.
    EXPECT_EQ(present->record.txTemperature, 41.5f);
    EXPECT_EQ(present->record.rxTemperature, 31.5f);
}

struct StackCountCase {
    std::uint64_t stacks;
    std::int32_t expected;
};

class StackCountTest : public testing::TestWithParam<StackCountCase> {};

// Two half periods are left out; fewer than two leave none instead of
// wrapping round.
TEST_P(StackCountTest, LeavesOutTwo) {
    ResultPlan plan = softwarePlan();
    plan.stacks = GetParam().stacks;
    EXPECT_EQ(exportPlan(plan)->record.stackCount, GetParam().expected);
}

// With 1 stack an unsigned 1 - 2 would wrap to 2^64 - 1, so the expected count is 0; 2 is the last
// count that gives 0, and 3 the first that leaves one.
INSTANTIATE_TEST_SUITE_P(Table, StackCountTest,
                         testing::Values(StackCountCase{1, 0}, StackCountCase{2, 0},
                                         StackCountCase{3, 1}, StackCountCase{6, 4}),
                         [](const testing::TestParamInfo<StackCountCase>& info) {
                             // The case has no name of its own, so the count makes it, as in
                             // Stacks3; two cases with one count would clash.
                             return "Stacks" + std::to_string(info.param.stacks);
                         });

struct OverloadCase {
    std::string name;
    std::uint64_t overloaded;
    std::int32_t expected;
};

class OverloadTest : public testing::TestWithParam<OverloadCase> {};

// A count beyond the field stays the largest count instead of its low bits
// (2^32 would read as no overload at all).
TEST_P(OverloadTest, KeepsTheCountInRange) {
    ResultPlan plan = softwarePlan();
    plan.record.Voverload = GetParam().overloaded;
    const auto data = exportPlan(plan);
    EXPECT_EQ(data->record.overloadFlag, GetParam().expected);
}

// 2^31 is the first count that no longer fits: its low 32 bits would read as a negative number,
// and those of the all-ones count as -1.
INSTANTIATE_TEST_SUITE_P(
    Table, OverloadTest,
    testing::Values(OverloadCase{"None", 0, 0}, OverloadCase{"Five", 5, 5},
                    OverloadCase{"TwoToThe32", std::uint64_t{1} << 32, 2147483647},
                    OverloadCase{"TwoToThe31", std::uint64_t{1} << 31, 2147483647},
                    OverloadCase{"AllOnes", ~std::uint64_t{0}, 2147483647}),
    [](const testing::TestParamInfo<OverloadCase>& info) { return info.param.name; });

TEST(GeometricFactorTest, ComesFromTheQuadrupole) {
    ExportProject project;
    const std::uint64_t id = project.addResult(softwarePlan());
    // Taken before the journal is drained, so that nothing logged while storing the result or
    // computing this factor counts as a warning of the export.
    const double expected = project.project().getProjectResult(id)->getQuadrupole().factorK();
    drainJournal();
    const auto data = exportStored(project, id);
    // A Wenner line of about 100 m spacing: K = 2 pi a.
    EXPECT_NEAR(data->record.geometricFactor, 2.0 * std::numbers::pi * 100.0, 5.0);
    // The tolerance above checks the size of the factor (about 628); this one requires exactly the
    // value of the quadrupole.
    EXPECT_EQ(data->record.geometricFactor, expected);
    EXPECT_TRUE(drainJournal(Journal::Severity::warning).empty());
}

// The export's own warning, then the result's for the resistivity that
// falls back to the resistance.
TEST(GeometricFactorTest, FailingIsZeroWithTheReasonThenTheQuadrupole) {
    ResultPlan plan = softwarePlan();
    plan.record.VchanID = ids::vChannel3;
    drainJournal();
    const auto data = exportPlan(plan);
    // The record gets 0 for the missing factor, although the resistivity is computed with K = 1.
    EXPECT_EQ(data->record.geometricFactor, 0.0);
    const auto warnings = drainJournal(Journal::Severity::warning);
    // An assertion that ends the test, as the lines below index both warnings.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "injection electrodes are too close to each other\n");
    // rfind from position 0 finds the text at the very start or not at all, so this is a prefix
    // check.
    EXPECT_EQ(warnings[1].rfind("geometric factor of the quadrupole ", 0), 0u) << warnings[1];
    EXPECT_NE(warnings[1].find("(injection electrodes are too close to each other): K = 1 is used"),
              std::string::npos)
        << warnings[1];
}

} // namespace
