/*
 * Checks which chargeability sets an exported result carries and which stored result each set is
 * taken from. Each case stores results whose values encode their index, exports the first one and
 * works the indices back from the exported numbers. A separate test covers an export without a
 * project.
 */
#include "setupdialogs/binxexport/tests/ExportHelpers.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace exporttests;

using Key = std::pair<std::uint8_t, std::uint8_t>;

// Index 0 is the exported result, so `keys` must not be empty. A key missing from `expected` must
// not be exported, such as {1, 1} in DuvidExpoFitWithSoftware.
struct SetsCase {
    std::string name;
    // The exported result's key, then those of the other results of its
    // channels, stored in this order.
    std::vector<Key> keys;
    // Key -> index in `keys` of the result whose values it holds.
    std::map<Key, std::size_t> expected;
};

class ChargeabilitySetsTest : public testing::TestWithParam<SetsCase> {};

// Result i has Vp 0.1 (i + 1) and one window of (i + 1) mV/V.
ResultPlan planOf(const Key& key, std::size_t i) {
    ResultPlan plan;
    plan.record = recordWithVp(0.1 * static_cast<double>(i + 1),
                               static_cast<ResultComputationType>(key.first),
                               static_cast<PolarizationComputeType>(key.second));
    plan.windowEnds = {30};
    // Stored as a ratio and exported in mV/V: result 1 stores 0.002 and its set shows 2.
    plan.windowValues = {0.001 * static_cast<double>(i + 1)};
    return plan;
}

TEST_P(ChargeabilitySetsTest, HoldTheValuesOfTheirResults) {
    const SetsCase& c = GetParam();
    ExportProject project;
    std::vector<std::uint64_t> ids;
    for (std::size_t i = 0; i < c.keys.size(); ++i)
        ids.push_back(project.addResult(planOf(c.keys[i], i)));
    DummyProgressCallback progress;
    // The ids of all the stored results are passed as associated ids; they are where the sets of
    // other results come from.
    const om_utils::BinxDataExport exported(
        project.shared(), project.project().getProjectResult(ids[0]), GeographicPoint(), 90.0, 3,
        false, "I", "V", 0, progress, false, std::set<std::uint64_t>(ids.begin(), ids.end()));
    const BinxWindowTable& sets = exported.getChargeabilitySets();
    std::map<Key, std::size_t> holders;
    for (const auto& [key, set] : sets) {
        // Result 1 has a first window of 2, so source is 1 and its further value must be 0.1 * 2 =
        // 0.2. Both numbers must thus come from the same result.
        const double source = set.windows[0] - 1.0;
        EXPECT_NEAR(set.further, 0.1 * (source + 1.0), 1e-12)
            << "key " << int(key.first) << "," << int(key.second);
        EXPECT_EQ(set.windows[1], 0.0);
        // Adding 0.5 rounds to the nearest index; a plain cast would turn 0.9999999 into 0.
        holders[key] = static_cast<std::size_t>(source + 0.5);
    }
    // Comparing whole maps also catches sets that are missing or not expected.
    EXPECT_EQ(holders, c.expected);
    EXPECT_EQ(om_utils::toBinxData(exported)->record.windowTable, sets);
}

// A {0, 1} set is expected in every row but DuvidExpoFitWithStandard. It holds the exported
// result's values, except in UnnamedExpoFitWithDevice, where result 1 has that key itself.
INSTANTIATE_TEST_SUITE_P(
    Table, ChargeabilitySetsTest,
    testing::Values(
        SetsCase{
            "DuvidStandardWithExpoFit", {{2, 1}, {2, 3}}, {{{0, 1}, 0}, {{2, 1}, 0}, {{2, 3}, 1}}},
        SetsCase{"DuvidStandardAlone", {{2, 1}}, {{{0, 1}, 0}, {{2, 1}, 0}}},
        SetsCase{"DuvidStandardTakesTheFirstExpoFit",
                 {{2, 1}, {2, 3}, {2, 3}},
                 {{{0, 1}, 0}, {{2, 1}, 0}, {{2, 3}, 1}}},
        SetsCase{"DuvidExpoFitWithStandard", {{2, 3}, {2, 1}}, {{{2, 3}, 0}, {{2, 1}, 1}}},
        SetsCase{"DuvidExpoFitAlone", {{2, 3}}, {{{2, 3}, 0}, {{0, 1}, 0}}},
        SetsCase{"DuvidExpoFitWithSoftware", {{2, 3}, {1, 1}}, {{{2, 3}, 0}, {{0, 1}, 0}}},
        SetsCase{"Software", {{1, 1}, {2, 3}}, {{{1, 1}, 0}, {{0, 1}, 0}}},
        SetsCase{"DeviceAlone", {{0, 1}}, {{{0, 1}, 0}}},
        SetsCase{"DeviceWithUnnamedExpoFit", {{0, 1}, {16, 3}}, {{{0, 1}, 0}, {{16, 3}, 1}}},
        SetsCase{"UnnamedExpoFitWithDevice", {{16, 3}, {0, 1}}, {{{16, 3}, 0}, {{0, 1}, 1}}},
        SetsCase{"UnnamedExpoFitAlone", {{16, 3}}, {{{16, 3}, 0}, {{0, 1}, 0}}},
        SetsCase{"InteractiveOhmicDrop", {{4, 2}}, {{{4, 2}, 0}, {{0, 1}, 0}}}),
    [](const testing::TestParamInfo<SetsCase>& info) { return info.param.name; });

// With a null project the export can still be built from the result, but it has no sets and its M
// error unit is 0.
TEST(ChargeabilitySetsTest, NoneWithoutProject) {
    ExportProject project;
    const std::uint64_t id = project.addResult(planOf({1, 1}, 0));
    DummyProgressCallback progress;
    const om_utils::BinxDataExport exported(nullptr, project.project().getProjectResult(id),
                                            GeographicPoint(), 90.0, 3, false, "I", "V", 0,
                                            progress, false, {id});
    EXPECT_TRUE(exported.getChargeabilitySets().empty());
    EXPECT_EQ(exported.getMErrorUnit(), 0);
}

} // namespace
