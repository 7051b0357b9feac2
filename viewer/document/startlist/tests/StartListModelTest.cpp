/*
 * Exercises StartListModel without a grid: check clicks, row clicks, selection by start number,
 * logging and texts. The fixture fills the model with three devices and records what the
 * kept-starts callback receives in m_reported. Tests then compare the check column, the selected
 * rows and these reports after each action. Two parameterised suites run tables of clicks on the
 * same fixture.
 */
#include "viewer/document/startlist/StartListModel.h"

#include "commonkit/tests/JournalCapture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr std::uint64_t s_deviceA = 17;
constexpr std::uint64_t s_deviceB = 18;
constexpr std::uint64_t s_deviceC = 19;

// Device A with three kept starts (status ids 101, 102, 103, start indices
// 0, 1, 2), device B with two unkept ones (201, 202: indices 0 and 1),
// device C with one (301, index 0). Rows: A 0, starts 1-3; B 4, starts 5-6;
// C 7, start 8.
class StartListModelTest : public testing::Test {
protected:
    // The order of these calls fixes the row numbers that the tests use. None of them reports, so
    // m_reported is empty when a test begins.
    StartListModelTest() {
        addDevice(s_deviceA, {101, 102, 103}, true);
        addDevice(s_deviceB, {201, 202}, false);
        addDevice(s_deviceC, {301}, false);
    }

    void addDevice(std::uint64_t device, const std::vector<std::uint64_t>& statuses, bool kept) {
        // addDeviceRow() returns the row count after the append; minus 1 gives the row's index.
        const long deviceRow =
            m_model.addDeviceRow(device, "D" + std::to_string(device), DeviceType_t::SamrelPro) - 1;
        for (const std::uint64_t status : statuses)
            m_model.addStartRow(kept, device, "D" + std::to_string(device), DeviceType_t::SamrelPro,
                                status, "S" + std::to_string(status));
        // Must follow the starts, since adding them does not touch the device row.
        m_model.updateDeviceCheck(deviceRow);
    }

    // The check column from top to bottom, so one comparison also shows that rows of other devices
    // did not change.
    std::vector<int> checks() const {
        std::vector<int> values;
        for (long row = 0; row < m_model.rowCount(); ++row)
            values.push_back(m_model.row(row).check);
        return values;
    }

    // Each call of the kept-starts callback adds an entry, so the size counts the reports as well.
    std::vector<std::set<std::uint64_t>> m_reported;
    // The first callback computes status ids from the start index: index 1 gives 102 for device A
    // and 202 for device B. It does not check whether such a start exists; an id without a row
    // simply selects nothing.
    StartListModel m_model{
        [](std::uint64_t index) {
            // Device C has no start of index 1.
            std::map<std::uint64_t, std::set<std::uint64_t>> statuses{
                {s_deviceA, {101 + index}}, {s_deviceB, {201 + index}}, {s_deviceC, {}}};
            if (index == 0)
                statuses[s_deviceC] = {301};
            return statuses;
        },
        [this](const std::set<std::uint64_t>& ids) { m_reported.push_back(ids); }};
};

TEST_F(StartListModelTest, DeviceRowsFollowTheirStarts) {
    EXPECT_EQ(checks(), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0}));
    // Row 2 is status 102. With 101 and 103 still kept, device A turns mixed; the next two clicks
    // remove the rest and it becomes unchecked.
    m_model.clickCheck(2, 0);
    EXPECT_EQ(checks(), (std::vector<int>{2, 1, 0, 1, 0, 0, 0, 0, 0}));
    m_model.clickCheck(1, 0);
    m_model.clickCheck(3, 0);
    EXPECT_EQ(checks(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // One report per click, the last one empty: the callback is also called when nothing is kept.
    EXPECT_EQ(m_reported, (std::vector<std::set<std::uint64_t>>{{101, 103}, {103}, {}}));
}

// The tri-state box of a device cycles 0 -> 1 -> 2 -> 0; a click that
// leaves it mixed counts as unchecking.
struct DeviceClick {
    std::string name;
    int before;   // of the device row, set through its starts
    int boxValue; // what the click left in the box
    int after;
    std::set<std::uint64_t> kept;
};

// Device A starts out fully kept, so the case with `before` 1 needs no preparation.
const std::vector<DeviceClick> s_deviceClicks{
    {"MixedClickedUnchecks", 2, 2, 0, {}},
    {"UncheckedClickedChecks", 0, 1, 1, {101, 102, 103}},
    {"CheckedClickedUnchecks", 1, 0, 0, {}},
};

class DeviceClickTest : public StartListModelTest,
                        public testing::WithParamInterface<DeviceClick> {};

TEST_P(DeviceClickTest, SetsEveryStartOfTheDevice) {
    const DeviceClick& click = GetParam();
    // Unticking one of the three starts makes the device mixed.
    if (click.before == 2)
        m_model.clickCheck(2, 0);
    // A click on the device row itself unticks its three starts.
    if (click.before == 0)
        m_model.clickCheck(0, 0);
    ASSERT_EQ(m_model.row(0).check, click.before);
    m_model.clickCheck(0, click.boxValue);
    // After a device click the starts share the device's value; this works because `after` is 0 or
    // 1 here and not mixed.
    const int start = click.after;
    EXPECT_EQ(checks(), (std::vector<int>{click.after, start, start, start, 0, 0, 0, 0, 0}));
    // Only the last report counts, as the preparing clicks above have reported too.
    EXPECT_EQ(m_reported.back(), click.kept);
    EXPECT_EQ(m_model.getKeptStatusIds(), click.kept);
}

INSTANTIATE_TEST_SUITE_P(Clicks, DeviceClickTest, testing::ValuesIn(s_deviceClicks),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartListModelTest, CheckSelectionChecksDevicesAndSingleStarts) {
    // Row 4 is device B and row 8 the single start of device C. Checking them passes the check
    // down to rows 5 and 6 and up to row 7.
    m_model.clickRow(4, false, false);
    m_model.clickRow(8, false, true);
    m_model.checkSelection(true);
    EXPECT_EQ(checks(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // A plain click drops the earlier selection, so the uncheck reaches status 102 alone and
    // leaves device A mixed.
    m_model.clickRow(2, false, false);
    m_model.checkSelection(false);
    EXPECT_EQ(checks(), (std::vector<int>{2, 1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(m_reported.back(), (std::set<std::uint64_t>{101, 103, 201, 202, 301}));
}

TEST_F(StartListModelTest, SelectStartNumberTwoPicksIndexOneOnEveryDevice) {
    // Users count starts from 1 while the model takes an index from 0, so start number 2 is index
    // 1. Device C has no such start and adds no row.
    m_model.selectStartIndex(2 - 1);
    EXPECT_EQ(m_model.selectedRows(), (std::set<long>{2, 6}));
    EXPECT_EQ(m_reported.size(), 1u);
    // A negative index returns early: the selection stays and nothing more is reported.
    m_model.selectStartIndex(-1);
    EXPECT_EQ(m_model.selectedRows(), (std::set<long>{2, 6}));
    EXPECT_EQ(m_reported.size(), 1u);
}

struct ClickCase {
    std::string name;
    std::set<long> before;
    long row;
    bool shift;
    bool control;
    std::set<long> after;
};

// `before` lists the rows selected at first and `after` those expected once `row` has been clicked
// with the given keys.
const std::vector<ClickCase> s_clicks{
    {"PlainClickSelectsAlone", {1, 2}, 5, false, false, {5}},
    {"ControlClickAdds", {1}, 5, false, true, {1, 5}},
    {"ClickOnSelectedUnselects", {1, 5}, 5, false, false, {1}},
    {"ShiftClickSelectsFromTheSmallest", {3, 7}, 5, true, false, {3, 4, 5}},
    {"ShiftClickAboveTheSelection", {6}, 4, true, false, {4, 5, 6}},
    {"ShiftClickWithNothingSelected", {}, 5, true, false, {5}},
};

class RowClickTest : public StartListModelTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(RowClickTest, SelectsRows) {
    const ClickCase& click = GetParam();
    // Control-clicks build the starting selection one row at a time; without control each click
    // would clear the one before.
    for (const long row : click.before)
        m_model.clickRow(row, false, true);
    m_model.clickRow(click.row, click.shift, click.control);
    EXPECT_EQ(m_model.selectedRows(), click.after);
}

INSTANTIATE_TEST_SUITE_P(Clicks, RowClickTest, testing::ValuesIn(s_clicks),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartListModelTest, ClickOnARowOutsideTheGridIsLogged) {
    // Empties the log first, so that the single line expected below comes from the click.
    drainJournal();
    // The grid has rows 0 to 8, so 42 makes the row access throw before the callback is reached.
    m_model.clickCheck(42, 1);
    const auto lines = drainJournal(Journal::Severity::error);
    ASSERT_EQ(lines.size(), 1u);
    // Compares the beginning only, because the rest is the exception's own text, which depends on
    // the standard library.
    EXPECT_EQ(lines[0].rfind("StartListCtrl::OnCellTypeNotify : ", 0), 0u) << lines[0];
    EXPECT_TRUE(m_reported.empty());
}

struct HintCase {
    DeviceType_t type;
    std::optional<std::string> hint;
};

TEST(StartListHintTest, NamesTheDeviceType) {
    // The name table has 23 entries, for values 0 to 22. QERL 12000 is the last of them and 23 the
    // first value without a name.
    const std::vector<HintCase> hints{
        {DeviceType_t::Unknown, "Unknown"},      {DeviceType_t::ITarkel, "I-Tarkel"},
        {DeviceType_t::SamrelPro, "Samrel Pro"}, {DeviceType_t::Qerl12000, "QERL 12000"},
        {DeviceType_t::Virtual, std::nullopt},   {static_cast<DeviceType_t>(23), std::nullopt}};
    for (const HintCase& hint : hints)
        EXPECT_EQ(StartListModel::deviceTypeHint(hint.type), hint.hint)
            << static_cast<int>(hint.type);
}

TEST(StartListTextsTest, HeadingsAndMenuInEnglish) {
    EXPECT_EQ(StartListModel::headings(AppLanguage::English),
              (std::vector<std::string>{"Keep", "Type", "Device", "Start"}));
    const auto menu = StartListModel::menuItems(AppLanguage::English);
    // Asserted before the indexing below, which would run past the end of a shorter menu.
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(menu[0], std::make_pair(StartListModel::MenuCommand::CheckSelection,
                                      std::string("Check selection")));
    // The stored text has no dots; menuItems() appends them.
    EXPECT_EQ(menu[3], std::make_pair(StartListModel::MenuCommand::SelectStartNumber,
                                      std::string("Select all start n°...")));
}

} // namespace
