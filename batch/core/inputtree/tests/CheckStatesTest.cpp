/*
 * Tests how check states, counts and events of the input tree react to clicks, removals and bulk
 * changes. A fixture builds the same small tree for each test from a fake project and two plain
 * files, and items are addressed by the texts on the way from their branch down. The click cases
 * run as a table: all clicks first, then the expected states and the voltage count. Counts are
 * compared with what the recorded events last reported, so the notifications are tested along with
 * the tree.
 */
#include "batch/core/inputtree/InputTree.h"
#include "batch/core/inputtree/tests/InputTreeFakes.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using inputtreetests::childTexts;
using Line = std::vector<std::string>;

constexpr auto checked = StateCheckbox::checked;
constexpr auto unchecked = StateCheckbox::unchecked;
constexpr auto notDefined = StateCheckbox::notDefined;

// Takes the number as shown, which is one above the listing's index: startIndex 0 appears as n°1.
Line start(int number, const char* time) {
    return {"Voltage", "/d/p.h5", "00000-00017",
            "Start (n°" + std::to_string(number) + ") " + time};
}

// Works for the fixture's two starts only: 1 has the time T1, any other number is given T2.
Line channel(int startNumber, int number) {
    Line line = start(startNumber, startNumber == 1 ? "T1" : "T2");
    line.push_back("Channel " + std::to_string(number));
    return line;
}

// Voltage
//   /d/p.h5
//     00000-00017
//       Start (n°1) T1: Channel 1, Channel 2
//       Start (n°2) T2: Channel 1
//   /d/line1.vmn
// Current
//   /d/line1.iab
class CheckStates : public testing::Test {
protected:
    // The listing has to be in place before addPath asks the fake reader for it. The project has
    // voltage channels only, so Voltage becomes the first branch and Current follows with the last
    // file.
    void SetUp() override {
        m_projects.listings["/d/p.h5"] =
            ProjectListing{false,
                           {},
                           {ListedDevice{7,
                                         "00000-00017",
                                         {ListedStart{11, 0, "T1", {{21, 0}, {22, 1}}},
                                          ListedStart{12, 1, "T2", {{23, 0}}}}}}};
        m_tree.addPath("/d/p.h5");
        m_tree.addPath("/d/line1.vmn");
        m_tree.addPath("/d/line1.iab");
    }

    InputItemId item(const Line& line) const {
        return inputtreetests::itemAt(m_tree.items(), line);
    }
    // The result of find is dereferenced directly, so the line must name an item that is in the
    // tree.
    StateCheckbox state(const Line& line) const { return m_tree.items().find(item(line))->state; }
    void click(const Line& line) { m_tree.click(item(line)); }

    inputtreetests::RecordingPrompt m_prompt;
    inputtreetests::FakeProjects m_projects;
    inputtreetests::HeardEvents m_heard;
    // Declared last because its constructor uses the prompt, the events and the reader above;
    // members are built in declaration order and destroyed in reverse.
    InputTree m_tree{AppLanguage::English, m_prompt, m_heard.events(), m_projects.reader()};
};

const Line s_voltage{"Voltage"};
const Line s_project{"Voltage", "/d/p.h5"};
const Line s_device{"Voltage", "/d/p.h5", "00000-00017"};
const Line s_vmn{"Voltage", "/d/line1.vmn"};

TEST_F(CheckStates, EverythingComesChecked) {
    for (const Line& line : {s_voltage, s_project, s_device, channel(1, 2), s_vmn}) {
        EXPECT_EQ(state(line), checked);
    }
    // Leaves are counted, not files: three channels of the project plus line1.vmn make 4.
    EXPECT_EQ(m_heard.voltage, 4U);
    EXPECT_EQ(m_heard.current, 1U);
}

struct ClickCase {
    const char* name;
    // Clicks, in order, on the items of these lines.
    std::vector<Line> clicks;
    // The states then expected.
    std::vector<std::pair<Line, StateCheckbox>> states;
    // Checked leaves left under Voltage after the last click, out of 4.
    unsigned int voltageCount;
};

// GoogleTest finds this overload by argument type and shows the case's name in place of the raw
// bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case gets a fresh fixture, so clicks do not carry over from one case to the next.
class ClickCycle : public CheckStates, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickCycle, ItemAndSubtreeTakeTheNewStateAndParentsFollow) {
    // States are compared after the last click only; what a click in between leaves behind shows
    // just through the end result.
    for (const Line& line : GetParam().clicks) {
        click(line);
    }
    for (const auto& [line, expected] : GetParam().states) {
        EXPECT_EQ(state(line), expected) << line.back();
    }
    // The count is checked twice, once by asking the tree and once as the listener last heard it,
    // so a missing notification fails too.
    EXPECT_EQ(m_tree.checkedCount(InputBranch::Voltage), GetParam().voltageCount);
    EXPECT_EQ(m_heard.voltage, GetParam().voltageCount);
    EXPECT_EQ(m_heard.current, 1U);
}

// In the first case Channel 1 of start 1 is unchecked while Channel 2 stays checked, so the start
// is not defined, and so are device, project and branch above it; the count drops from 4 to 3.
// Clicking that not-defined start next, as in the third case, unchecks Channel 2 as well and
// leaves 2: the channel of start 2 and line1.vmn.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickCycle,
    testing::Values(
        ClickCase{"CheckedChannelUnchecksAndLeavesItsLineNotDefined",
                  {channel(1, 1)},
                  {{channel(1, 1), unchecked},
                   {channel(1, 2), checked},
                   {start(1, "T1"), notDefined},
                   {start(2, "T2"), checked},
                   {s_device, notDefined},
                   {s_project, notDefined},
                   {s_voltage, notDefined},
                   {s_vmn, checked}},
                  3},
        ClickCase{"UncheckedChannelChecksAgainAndTheLineFollows",
                  {channel(1, 1), channel(1, 1)},
                  {{channel(1, 1), checked},
                   {start(1, "T1"), checked},
                   {s_device, checked},
                   {s_voltage, checked}},
                  4},
        ClickCase{"NotDefinedItemUnchecksItsWholeSubtree",
                  {channel(1, 1), start(1, "T1")},
                  {{start(1, "T1"), unchecked},
                   {channel(1, 1), unchecked},
                   {channel(1, 2), unchecked},
                   {s_device, notDefined},
                   {s_voltage, notDefined}},
                  2},
        ClickCase{"NotDefinedBranchUnchecksEverythingBelow",
                  {channel(2, 1), s_voltage},
                  {{s_voltage, unchecked},
                   {s_device, unchecked},
                   {channel(1, 2), unchecked},
                   {s_vmn, unchecked}},
                  0},
        ClickCase{"UncheckedBranchChecksEverythingBelow",
                  {s_voltage, s_voltage},
                  {{s_voltage, checked}, {channel(2, 1), checked}, {s_vmn, checked}},
                  4},
        ClickCase{"LastUncheckedChildMakesTheParentUnchecked",
                  {channel(1, 1), channel(1, 2)},
                  {{start(1, "T1"), unchecked}, {s_device, notDefined}, {s_project, notDefined}},
                  2},
        // The device's other start keeps its checked channel: a parent whose
        // children are unchecked and not defined is not defined.
        ClickCase{"NotDefinedSiblingKeepsItsCheckedChannels",
                  {channel(1, 1), start(2, "T2")},
                  {{start(2, "T2"), unchecked},
                   {start(1, "T1"), notDefined},
                   {channel(1, 2), checked},
                   {s_device, notDefined}},
                  2},
        ClickCase{"CheckedFileUnchecks",
                  {s_vmn},
                  {{s_vmn, unchecked}, {s_project, checked}, {s_voltage, notDefined}},
                  3}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// Start 1 is not defined after the first click, so it stays and loses only Channel 1. What remains
// is Channel 2 of start 1 and Channel 1 of start 2, hence the count of 2.
TEST_F(CheckStates, RemoveUncheckedKeepsNotDefinedItemsThenChecksAll) {
    click(channel(1, 1));
    click(s_vmn);
    m_tree.removeUnchecked();
    EXPECT_EQ(childTexts(m_tree.items(), item(start(1, "T1"))), Line{"Channel 2"});
    EXPECT_EQ(childTexts(m_tree.items(), item(s_voltage)), Line{"/d/p.h5"});
    EXPECT_EQ(state(s_voltage), checked);
    EXPECT_EQ(state(start(1, "T1")), checked);
    EXPECT_EQ(m_heard.voltage, 2U);
    EXPECT_EQ(m_heard.current, 1U);
}

TEST_F(CheckStates, RemoveUncheckedDropsAnUncheckedBranch) {
    click(s_voltage);
    m_tree.removeUnchecked();
    EXPECT_EQ(m_tree.branchRoot(InputBranch::Voltage), s_no_item);
    EXPECT_EQ(childTexts(m_tree.items(), s_no_item), Line{"Current"});
    // A file for the dropped branch creates it anew, now behind Current, although Voltage came
    // first originally.
    m_tree.addPath("/d/line2.vmn");
    EXPECT_EQ(childTexts(m_tree.items(), s_no_item), (Line{"Current", "Voltage"}));
    EXPECT_EQ(m_heard.voltage, 1U);
}

TEST_F(CheckStates, RemovingABranchZeroesItsCountAndTheNextFileMakesANewBranchAtTheEnd) {
    const InputItemId old = m_tree.branchRoot(InputBranch::Voltage);
    m_tree.removeBranch(InputBranch::Voltage);
    EXPECT_EQ(m_heard.voltage, 0U);
    EXPECT_EQ(m_tree.checkedCount(InputBranch::Voltage), 0U);
    EXPECT_EQ(m_tree.items().find(old), nullptr);
    m_tree.addPath("/d/line1.vmn");
    EXPECT_EQ(childTexts(m_tree.items(), s_no_item), (Line{"Current", "Voltage"}));
    // Ids come from a counter that only grows, so the new branch cannot get the old one's id.
    EXPECT_NE(m_tree.branchRoot(InputBranch::Voltage), old);
    EXPECT_EQ(m_heard.voltage, 1U);
}

// The two clicks leave 2 of the 4 voltage leaves checked; checkAll must bring back all 4 and
// report it.
TEST_F(CheckStates, CheckAllAndUncheckBranch) {
    click(channel(1, 1));
    click(s_vmn);
    m_tree.checkAll();
    EXPECT_EQ(m_heard.voltage, 4U);
    EXPECT_EQ(state(s_voltage), checked);
    m_tree.uncheckBranch(InputBranch::Current);
    EXPECT_EQ(m_heard.current, 0U);
    EXPECT_EQ(state(Line{"Current", "/d/line1.iab"}), unchecked);
    m_tree.uncheckBranch(InputBranch::Result); // none: nothing happens
    EXPECT_EQ(m_tree.branchRoot(InputBranch::Result), s_no_item);
}

TEST_F(CheckStates, TheViewHearsEveryItemAndChange) {
    // Branches 2, project 1 + device 1 + starts 2 + channels 3, files 2.
    EXPECT_EQ(m_heard.inserted, 11);
    // Items are announced only once their state is set, so building the tree reports insertions
    // but no state changes.
    EXPECT_EQ(m_heard.stateChanges, 0);
    click(channel(1, 1));
    // The channel, its start, device, project file and branch.
    EXPECT_EQ(m_heard.stateChanges, 5);
    // DeleteItem announces just the top item of what it removes, so hearing two removals means the
    // file is deleted on its own before its branch.
    m_tree.removeBranch(InputBranch::Current);
    // The branch's file, then the branch.
    EXPECT_EQ(m_heard.removed, 2);
}

} // namespace
