/*
 * Checks which files and channels an input tree hands over for processing. Each test fills a tree
 * with paths, backed by faked project listings where a project file is involved, and most then
 * read one branch's selections. Those come back as a map from file path to a list of Paths, which
 * most tests flatten into tuples so that one comparison covers six properties. The tests register
 * a listing before adding its path, because the tree learns a project's content through the reader
 * it was built with.
 */
#include "batch/core/inputtree/InputTree.h"
#include "batch/core/inputtree/tests/InputTreeFakes.h"
#include "commonkit/tests/JournalCapture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Fields =
    std::tuple<std::string, std::string, std::int32_t, std::int32_t, std::uint32_t, std::uint32_t>;

// A selection as (file path, name, start, channel number, status id,
// channel id).
Fields fieldsOf(const Paths& selection) {
    // The order must follow Fields. Neighbouring slots share a type, so swapping start with
    // channel number, or status id with channel id, would still compile.
    return {selection.getFilePath(),   selection.getName(),     selection.getStart(),
            selection.getNumChannel(), selection.getStatusId(), selection.getChannelId()};
}

// Keeps the order of the list, so comparing the results checks the order of the selections as well
// as their content.
std::vector<Fields> fieldsOf(const std::vector<Paths>& selections) {
    std::vector<Fields> fields;
    for (const Paths& selection : selections) {
        fields.push_back(fieldsOf(selection));
    }
    return fields;
}

constexpr std::uint32_t s_none = Paths::s_no_id;
// Equals 4294967301. Cut to 32 bits it would become 5, a plausible id, so a truncating conversion
// would yield a wrong selection instead of an obvious failure.
constexpr std::uint64_t s_beyond_32_bits = (std::uint64_t{1} << 32) + 5;

class Selections : public testing::Test {
protected:
    // Discards messages left by earlier tests, which would otherwise be counted by a test that
    // checks the number of errors.
    void SetUp() override { drainJournal(); }

    inputtreetests::RecordingPrompt m_prompt;
    inputtreetests::FakeProjects m_projects;
    // Declared last because its initialiser uses the prompt and the projects, and members are
    // built in declaration order and destroyed in reverse.
    InputTree m_tree{AppLanguage::English, m_prompt, {}, m_projects.reader()};
};

TEST_F(Selections, PlainFilesCarryTheirPathOnlyInByteOrder) {
    m_tree.addPath("/d/b.iab");
    m_tree.addPath("/d/B.iab");
    m_tree.addPath("/d/a.irw");
    const FileSelections selections = m_tree.selections(InputBranch::Current);
    ASSERT_EQ(selections.size(), 3U);
    std::vector<std::string> keys;
    for (const auto& [path, list] : selections) {
        keys.push_back(path);
        // A file without listed channels has one selection: an empty name, -1 for start and
        // channel number, and no id for either record.
        EXPECT_EQ(fieldsOf(list), (std::vector<Fields>{{path, "", -1, -1, s_none, s_none}}));
    }
    // Byte order puts capitals first: 'B' is 0x42, 'a' is 0x61 and 'b' is 0x62.
    EXPECT_EQ(keys, (std::vector<std::string>{"/d/B.iab", "/d/a.irw", "/d/b.iab"}));
}

TEST_F(Selections, ProjectChannelsCarryDeviceStartAndChannelWithTheirIds) {
    // The listing holds the current devices first, then the voltage devices. In a start, 40 is the
    // status id and 0 the start index; in a channel pair such as {52, 2}, the id comes before the
    // index. Channels are expected in listing order, so index 2 precedes index 1.
    m_projects.listings["/d/p.h5"] = ProjectListing{
        false,
        {ListedDevice{3, "00000-00017", {ListedStart{40, 0, "T", {{50, 0}}}}}},
        {ListedDevice{3, "00000-00017", {ListedStart{40, 0, "T", {{52, 2}, {51, 1}}}}},
         ListedDevice{4, "Dev.2.vmn", {ListedStart{41, 6, "T", {{53, 3}}}}}}};
    m_tree.addPath("/d/p.h5");
    m_tree.addPath("/d/z.vmn");
    const FileSelections voltage = m_tree.selections(InputBranch::Voltage);
    ASSERT_EQ(voltage.size(), 2U);
    // A device name with a dot and an extension is still a device name.
    EXPECT_EQ(fieldsOf(voltage.at("/d/p.h5")),
              (std::vector<Fields>{{"/d/p.h5", "00000-00017", 0, 2, 40, 52},
                                   {"/d/p.h5", "00000-00017", 0, 1, 40, 51},
                                   {"/d/p.h5", "Dev.2.vmn", 6, 3, 41, 53}}));
    EXPECT_EQ(fieldsOf(voltage.at("/d/z.vmn")),
              (std::vector<Fields>{{"/d/z.vmn", "", -1, -1, s_none, s_none}}));
    EXPECT_EQ(fieldsOf(m_tree.selections(InputBranch::Current).at("/d/p.h5")),
              (std::vector<Fields>{{"/d/p.h5", "00000-00017", 0, 0, 40, 50}}));
}

TEST_F(Selections, OnlyCheckedLeavesAreSelected) {
    m_projects.listings["/d/p.h5"] = ProjectListing{
        false, {}, {ListedDevice{3, "D", {ListedStart{40, 0, "T", {{51, 0}, {52, 1}}}}}}};
    m_tree.addPath("/d/p.h5");
    m_tree.addPath("/d/z.vmn");
    // Leaves start out checked, so one click unchecks. Captions count from 1: "Channel 1" is index
    // 0 with id 51, which leaves only the channel with id 52.
    m_tree.click(inputtreetests::itemAt(m_tree.items(),
                                        {"Voltage", "/d/p.h5", "D", "Start (n°1) T", "Channel 1"}));
    m_tree.click(inputtreetests::itemAt(m_tree.items(), {"Voltage", "/d/z.vmn"}));
    const FileSelections voltage = m_tree.selections(InputBranch::Voltage);
    // A file whose leaves are all unchecked has no entry in the map, rather than an entry with an
    // empty list.
    ASSERT_EQ(voltage.size(), 1U);
    EXPECT_EQ(fieldsOf(voltage.at("/d/p.h5")),
              (std::vector<Fields>{{"/d/p.h5", "D", 0, 1, 40, 52}}));
}

TEST_F(Selections, ResultLeavesAreNamedAfterTheBranch) {
    m_projects.listings["/d/results.h5"] = ProjectListing{true, {}, {}};
    m_tree.addPath("/d/results.h5");
    m_tree.addPath("/d/r.tmq");
    // A project that lists no devices adds no Current or Voltage branch, so Result stands alone at
    // the top level.
    EXPECT_EQ(inputtreetests::childTexts(m_tree.items(), s_no_item),
              std::vector<std::string>{"Result"});
    const FileSelections results = m_tree.selections(InputBranch::Result);
    EXPECT_EQ(fieldsOf(results.at("/d/results.h5")),
              (std::vector<Fields>{{"/d/results.h5", "Result", -1, -1, s_none, s_none}}));
    EXPECT_EQ(fieldsOf(results.at("/d/r.tmq")),
              (std::vector<Fields>{{"/d/r.tmq", "Result", -1, -1, s_none, s_none}}));
    EXPECT_EQ(m_tree.checkedCount(InputBranch::Voltage), 0U);
}

TEST_F(Selections, AMissingBranchSelectsNothing) {
    EXPECT_TRUE(m_tree.selections(InputBranch::Voltage).empty());
}

// The ids and indexes of the start under test, and whether its channel is expected among the
// selections.
struct RefusalCase {
    const char* name;
    std::uint64_t statusId;
    std::uint64_t startIndex;
    std::uint64_t channelId;
    std::uint64_t channelIndex;
    bool selected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class IdsOf64Bits : public Selections, public testing::WithParamInterface<RefusalCase> {};

// The model keeps the record ids whole; a selection whose ids or indexes
// Paths cannot hold is refused, never truncated, and the others stay.
TEST_P(IdsOf64Bits, AreKeptWholeAndRefusedWhenPathsCannotHoldThem) {
    const RefusalCase& c = GetParam();
    // The second start, with status id 8 and channel id 9, fits in every case and shows that a
    // refusal leaves its neighbours alone.
    m_projects.listings["/d/p.h5"] = ProjectListing{
        false,
        {},
        {ListedDevice{1,
                      "D",
                      {ListedStart{c.statusId, c.startIndex, "T", {{c.channelId, c.channelIndex}}},
                       ListedStart{8, 5, "T", {{9, 1}}}}}}};
    m_tree.addPath("/d/p.h5");
    const std::string startText = "Start (n°" + std::to_string(c.startIndex + 1) + ") T";
    const InputItemId channel =
        inputtreetests::itemAt(m_tree.items(), {"Voltage", "/d/p.h5", "D", startText,
                                                "Channel " + std::to_string(c.channelIndex + 1)});
    // Must stop the test on failure, as the next lines dereference what find returns for this
    // item.
    ASSERT_NE(channel, s_no_item);
    EXPECT_EQ(m_tree.items().find(channel)->recordId, c.channelId);
    EXPECT_EQ(m_tree.items().find(m_tree.items().find(channel)->parent)->recordId, c.statusId);

    // The second start keeps an entry for the file even when the first is refused, so at() finds
    // one in both outcomes.
    const std::vector<Paths> selected = m_tree.selections(InputBranch::Voltage).at("/d/p.h5");
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    if (c.selected) {
        ASSERT_EQ(selected.size(), 2U);
        EXPECT_EQ(selected[0].getChannelId(), c.channelId);
        EXPECT_EQ(selected[0].getStatusId(), c.statusId);
        EXPECT_TRUE(errors.empty());
    } else {
        ASSERT_EQ(selected.size(), 1U);
        EXPECT_EQ(selected[0].getChannelId(), 9U);
        ASSERT_EQ(errors.size(), 1U);
        // rfind with position 0 matches only at the start of the text, which makes this a prefix
        // check.
        EXPECT_EQ(errors[0].rfind("not selected: /d/p.h5 / D / " + startText + " / Channel ", 0),
                  0U)
            << errors[0];
    }
}

// The largest id that fits is 4294967294, since 4294967295 is the value that stands for no id. For
// indexes, 2147483646 must pass and 2147483648 must be refused. The last argument turns the name
// field into the test name's suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ids, IdsOf64Bits,
    testing::Values(RefusalCase{"LargestIdsThatFit", 4294967294U, 0, 4294967294U, 0, true},
                    RefusalCase{"ChannelIdBeyond32Bits", 40, 0, s_beyond_32_bits, 0, false},
                    RefusalCase{"StatusIdBeyond32Bits", s_beyond_32_bits, 0, 50, 0, false},
                    RefusalCase{"ChannelIdOfNoId", 40, 0, 4294967295U, 0, false},
                    RefusalCase{"LargestIndexesThatFit", 40, 2147483646, 50, 2147483646, true},
                    RefusalCase{"StartIndexBeyond31Bits", 40, 2147483648U, 50, 0, false},
                    RefusalCase{"ChannelIndexBeyond31Bits", 40, 0, 50, 2147483648U, false}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
