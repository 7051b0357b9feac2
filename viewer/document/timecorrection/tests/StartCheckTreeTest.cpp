#include "viewer/document/timecorrection/StartCheckTree.h"

#include "commonkit/tests/JournalCapture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int unchecked = StartListModel::unchecked;
constexpr int checked = StartListModel::checked;
constexpr int mixed = StartListModel::mixed;
// Row numbers begin at 0, so -1 cannot be taken for a row.
constexpr long groupItem = -1;
const std::string s_project = "/surveys/line1.h5";

// Device 2 gets the name 00002-00012. The label carries the status id and not the index, so a
// start number read from the label would come out wrong.
StartItem start(std::uint64_t device, std::uint64_t status, std::uint64_t index) {
    const std::string name = "0000" + std::to_string(device) + "-0001" + std::to_string(device);
    return {device, name, DeviceType_t::Unknown, status, index, "start " + std::to_string(status)};
}

// Current: device 1 with starts 10 and 11 (rows 0, 1, 2). Voltage: device 2
// with starts 20 and 21 (rows 0, 1, 2), device 3 with start 30 (rows 3, 4).
StartCheckTree sampleTree() {
    StartCheckTree tree(AppLanguage::English);
    tree.addStart(Channel_Data_t::I, s_project, start(1, 10, 0));
    tree.addStart(Channel_Data_t::I, s_project, start(1, 11, 1));
    tree.addStart(Channel_Data_t::V, s_project, start(2, 20, 0));
    tree.addStart(Channel_Data_t::V, s_project, start(2, 21, 1));
    tree.addStart(Channel_Data_t::V, s_project, start(3, 30, 0));
    return tree;
}

// One entry per row, device rows included, so for V in the sample tree entries 0 and 3 are
// devices.
std::vector<int> rowChecks(const StartCheckTree& tree, Channel_Data_t kind) {
    std::vector<int> checks;
    const StartListModel& rows = tree.groups().at(kind).rows;
    for (long row = 0; row < rows.rowCount(); ++row)
        checks.push_back(rows.row(row).check);
    return checks;
}

// Joins the records of the files into one set; their order is therefore not compared here.
std::set<std::uint32_t> checkedIds(const StartCheckTree& tree, Channel_Data_t kind) {
    std::set<std::uint32_t> ids;
    for (const auto& [file, records] : tree.listCheckedStarts(kind)) {
        for (const Paths& record : records)
            ids.insert(record.getStatusId());
    }
    return ids;
}

struct Click {
    Channel_Data_t kind;
    long row; // groupItem for the group (or project) item
};

struct ClickCase {
    const char* name;
    std::vector<Click> clicks;
    // The state after the last click; states in between are not compared.
    int vGroup;
    std::vector<int> vRows;
    std::set<std::uint32_t> vChecked;
    int iGroup;
};

// Failures name the case.
void PrintTo(const ClickCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

const Channel_Data_t I = Channel_Data_t::I;
const Channel_Data_t V = Channel_Data_t::V;

// A click on a checked item unchecks it, and a click on a mixed or unchecked one checks it; a
// device or group passes its new state down. A parent is mixed when its starts differ. Clicking V
// row 2 unchecks start 21, so device 2 and the group are mixed while device 3 stays checked; a
// click on row 0 then checks start 21 again.
const ClickCase s_clickCases[] = {
    {"AllStartsBeginChecked",
     {},
     checked,
     {checked, checked, checked, checked, checked},
     {20, 21, 30},
     checked},
    {"UncheckingOneStartMakesItsParentsMixed",
     {{V, 2}},
     mixed,
     {mixed, checked, unchecked, checked, checked},
     {20, 30},
     checked},
    {"CheckingItAgainRestoresCheckedParents",
     {{V, 2}, {V, 2}},
     checked,
     {checked, checked, checked, checked, checked},
     {20, 21, 30},
     checked},
    {"ClickOnMixedDeviceChecksAllItsStarts",
     {{V, 2}, {V, 0}},
     checked,
     {checked, checked, checked, checked, checked},
     {20, 21, 30},
     checked},
    {"ClickOnMixedGroupChecksAll",
     {{V, 2}, {V, 3}, {V, groupItem}},
     checked,
     {checked, checked, checked, checked, checked},
     {20, 21, 30},
     checked},
    {"ClickOnCheckedGroupUnchecksAll",
     {{V, groupItem}},
     unchecked,
     {unchecked, unchecked, unchecked, unchecked, unchecked},
     {},
     checked},
    {"ClickOnUncheckedGroupChecksAll",
     {{V, groupItem}, {V, groupItem}},
     checked,
     {checked, checked, checked, checked, checked},
     {20, 21, 30},
     checked},
    {"ClickOnCheckedDeviceUnchecksItsStarts",
     {{V, 3}},
     mixed,
     {checked, checked, checked, unchecked, unchecked},
     {20, 21},
     checked},
    {"UncheckingEveryStartUnchecksEveryParent",
     {{V, 1}, {V, 2}, {V, 4}},
     unchecked,
     {unchecked, unchecked, unchecked, unchecked, unchecked},
     {},
     checked},
    {"CheckingOneStartOfUncheckedGroupMakesItMixed",
     {{V, groupItem}, {V, 4}},
     mixed,
     {unchecked, unchecked, unchecked, checked, checked},
     {30},
     checked},
    {"CurrentGroupIsApart",
     {{I, groupItem}},
     checked,
     {checked, checked, checked, checked, checked},
     {20, 21, 30},
     unchecked},
};

class StartCheckClickTest : public testing::TestWithParam<ClickCase> {};

TEST_P(StartCheckClickTest, ChecksFollowTheTriStateRule) {
    StartCheckTree tree = sampleTree();
    for (const Click& click : GetParam().clicks) {
        if (click.row == groupItem)
            tree.clickGroup(click.kind);
        else
            tree.clickRow(click.kind, click.row);
    }
    EXPECT_EQ(tree.groupCheck(V), GetParam().vGroup);
    EXPECT_EQ(rowChecks(tree, V), GetParam().vRows);
    EXPECT_EQ(checkedIds(tree, V), GetParam().vChecked);
    EXPECT_EQ(tree.groupCheck(I), GetParam().iGroup);
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

INSTANTIATE_TEST_SUITE_P(Clicks, StartCheckClickTest, testing::ValuesIn(s_clickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartCheckTreeTest, CheckedStartsAreReadFromTheRowsNotFromTheirLabels) {
    StartCheckTree tree = sampleTree();
    tree.clickRow(V, 1); // start 20
    // What is left is start 21 of device 2 and start 30 of device 3.
    const StartsByFile starts = tree.listCheckedStarts(V);
    ASSERT_EQ(starts.size(), 1u);
    const std::vector<Paths>& records = starts.at(s_project);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].getFilePath(), s_project);
    EXPECT_EQ(records[0].getName(), "00002-00012");
    // The index given to addStart, not the 21 of the label.
    EXPECT_EQ(records[0].getStart(), 1);
    EXPECT_EQ(records[0].getStatusId(), 21u);
    EXPECT_EQ(records[1].getName(), "00003-00013");
    EXPECT_EQ(records[1].getStart(), 0);
    EXPECT_EQ(records[1].getStatusId(), 30u);
}

TEST(StartCheckTreeTest, VoltageStartsOnlyHaveNoCurrentGroup) {
    StartCheckTree tree(AppLanguage::English);
    tree.addStart(V, s_project, start(2, 20, 0));
    ASSERT_EQ(tree.groups().size(), 1u);
    EXPECT_EQ(tree.groups().begin()->second.title, "Voltage");
    // A kind without a group answers unchecked and an empty list, so callers need not look for the
    // group first.
    EXPECT_EQ(tree.groupCheck(I), unchecked);
    EXPECT_TRUE(tree.listCheckedStarts(I).empty());
    EXPECT_EQ(checkedIds(tree, V), (std::set<std::uint32_t>{20}));
}

TEST(StartCheckTreeTest, CurrentGroupComesFirstWhateverTheOrderOfAdding) {
    StartCheckTree tree(AppLanguage::English);
    // V is added first on purpose: groups() must go by kind and not by the order of insertion.
    tree.addStart(V, s_project, start(2, 20, 0));
    tree.addStart(I, s_project, start(1, 10, 0));
    ASSERT_EQ(tree.groups().size(), 2u);
    EXPECT_EQ(tree.groups().begin()->second.title, "Current");
    EXPECT_EQ(std::next(tree.groups().begin())->second.title, "Voltage");
}

} // namespace
