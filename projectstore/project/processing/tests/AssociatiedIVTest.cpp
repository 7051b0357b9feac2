#include "projectstore/project/processing/AssociatiedIV.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Ids = std::set<std::uint64_t>;

// One start of a timed channel map, its span in whole seconds.
struct SpanStart {
    std::uint64_t device;
    std::uint64_t status;
    Ids channels;
    std::int64_t from;
    std::int64_t to;
};

AssociatiedIV::Interval span(std::int64_t from, std::int64_t to) {
    return {HighPrecisionTime(from, 0), HighPrecisionTime(to, 0)};
}

AssociatiedIV::TimedChannelMap timed(const std::vector<SpanStart>& starts) {
    AssociatiedIV::TimedChannelMap map;
    // Starts are assigned by device and status, so a second one with the same two ids would
    // replace the first.
    for (const SpanStart& start : starts)
        map[start.device][start.status] = {start.channels, span(start.from, start.to)};
    return map;
}

// A match with its V channels and the group's span copied out.
struct FlatMatch {
    std::uint64_t iDevice, iStatus, iChannel, vDevice, vStatus;
    Ids vChannels;
    std::int64_t from, to;
    bool operator==(const FlatMatch&) const = default;
};

// GoogleTest prints the elements of a failing comparison with this. The match of the case
// OneIStartOneV reads "I 1/10/100 V 7/70 { 700 } [0, 10]".
std::ostream& operator<<(std::ostream& out, const FlatMatch& m) {
    out << "I " << m.iDevice << "/" << m.iStatus << "/" << m.iChannel << " V " << m.vDevice << "/"
        << m.vStatus << " {";
    for (std::uint64_t id : m.vChannels)
        out << " " << id;
    return out << " } [" << m.from << ", " << m.to << "]";
}

// Keeps the order of the walk, so that comparing two lists checks the order of the matches as well
// as their content.
std::vector<FlatMatch> flatten(const AssociatiedIV& association) {
    std::vector<FlatMatch> matches;
    for (auto it = association.begin(); it != association.end(); ++it) {
        const AssociatiedIV::Match m = *it;
        matches.push_back({m.iDevice, m.iStatus, m.iChannel, m.vDevice, m.vStatus, m.vChannels,
                           m.interval.first.get_timestamp(), m.interval.second.get_timestamp()});
    }
    return matches;
}

// --- Grouping I starts and attaching V starts --------------------------------

struct GroupingCase {
    // Becomes part of the test's name, so it must be unique within its suite and made of letters
    // and digits.
    std::string name;
    std::vector<SpanStart> i;
    std::vector<SpanStart> v;
    std::vector<FlatMatch> matches;
};

// Found by GoogleTest through the argument's type; without it a failing case would be shown as raw
// bytes.
void PrintTo(const GroupingCase& c, std::ostream* out) {
    *out << c.name;
}

class AssociationGroupingTest : public testing::TestWithParam<GroupingCase> {};

TEST_P(AssociationGroupingTest, YieldsTheMatchesOfEachGroupInKeyOrder) {
    const AssociatiedIV association(timed(GetParam().i), timed(GetParam().v));
    const std::vector<FlatMatch> matches = flatten(association);
    EXPECT_EQ(matches, GetParam().matches);
    EXPECT_EQ(association.getNmatch(), matches.size());
}

const SpanStart s_wholeV{7, 70, {700}, 0, 100};

INSTANTIATE_TEST_SUITE_P(
    Spans, AssociationGroupingTest,
    testing::Values(
        GroupingCase{"OneIStartOneV",
                     {{1, 10, {100}, 0, 10}},
                     {s_wholeV},
                     {{1, 10, 100, 7, 70, {700}, 0, 10}}},
        GroupingCase{"DisjointIAndV", {{1, 10, {100}, 0, 10}}, {{7, 70, {700}, 20, 30}}, {}},
        GroupingCase{"IAndVTouching", {{1, 10, {100}, 0, 10}}, {{7, 70, {700}, 10, 20}}, {}},
        GroupingCase{"VEndingWhereIStarts", {{1, 10, {100}, 10, 20}}, {{7, 70, {700}, 0, 10}}, {}},
        GroupingCase{"IStartsTouchingStayApart",
                     {{1, 10, {100}, 0, 10}, {2, 20, {200}, 10, 20}},
                     {s_wholeV},
                     {{1, 10, 100, 7, 70, {700}, 0, 10}, {2, 20, 200, 7, 70, {700}, 10, 20}}},
        GroupingCase{"OverlappingIStartsShareTheirCommonSpan",
                     {{1, 10, {100}, 0, 10}, {2, 20, {200}, 5, 15}},
                     {s_wholeV},
                     {{1, 10, 100, 7, 70, {700}, 5, 10}, {2, 20, 200, 7, 70, {700}, 5, 10}}},
        GroupingCase{"NestedIStartKeepsTheInnerSpan",
                     {{1, 10, {100}, 0, 20}, {2, 20, {200}, 5, 10}},
                     {{7, 70, {700}, 6, 8}},
                     {{1, 10, 100, 7, 70, {700}, 5, 10}, {2, 20, 200, 7, 70, {700}, 5, 10}}},
        // The V start overlaps the outer I start only where the inner one
        // does not run, so it meets no group.
        GroupingCase{"VOutsideTheNestedSpan",
                     {{1, 10, {100}, 0, 20}, {2, 20, {200}, 5, 10}},
                     {{7, 70, {700}, 12, 18}},
                     {}},
        // A = [0, 10], B = [5, 15], C = [12, 20]: {A, B} over [5, 10] and
        // {B, C} over [12, 15], the V start in both.
        GroupingCase{"ChainOfThreeIStarts",
                     {{1, 10, {100}, 0, 10}, {2, 20, {200}, 5, 15}, {3, 30, {300}, 12, 20}},
                     {s_wholeV},
                     {{1, 10, 100, 7, 70, {700}, 5, 10},
                      {2, 20, 200, 7, 70, {700}, 5, 10},
                      {2, 20, 200, 7, 70, {700}, 12, 15},
                      {3, 30, 300, 7, 70, {700}, 12, 15}}},
        // Two I channels against three V starts: both channels, each against
        // the V starts in (device, status) order.
        GroupingCase{"SeveralIChannelsOfOneStart",
                     {{1, 10, {100, 101}, 0, 10}},
                     {{8, 81, {811}, 2, 4}, {7, 71, {711, 712}, 0, 10}, {8, 80, {801}, 9, 12}},
                     {{1, 10, 100, 7, 71, {711, 712}, 0, 10},
                      {1, 10, 100, 8, 80, {801}, 0, 10},
                      {1, 10, 100, 8, 81, {811}, 0, 10},
                      {1, 10, 101, 7, 71, {711, 712}, 0, 10},
                      {1, 10, 101, 8, 80, {801}, 0, 10},
                      {1, 10, 101, 8, 81, {811}, 0, 10}}},
        GroupingCase{"GroupsOrderedByTheirLowestDevice",
                     {{2, 20, {200}, 0, 10}, {1, 10, {100}, 20, 30}},
                     {s_wholeV},
                     {{1, 10, 100, 7, 70, {700}, 20, 30}, {2, 20, 200, 7, 70, {700}, 0, 10}}},
        // A = [0, 10] of device 1 with B = [0, 4] and with C = [6, 12]: both
        // groups are headed by A and ordered by their second device.
        GroupingCase{"GroupsOfOneHeadOrderedByTheirNextDevice",
                     {{1, 10, {100}, 0, 10}, {2, 20, {200}, 0, 4}, {3, 30, {300}, 6, 12}},
                     {s_wholeV},
                     {{1, 10, 100, 7, 70, {700}, 0, 4},
                      {2, 20, 200, 7, 70, {700}, 0, 4},
                      {1, 10, 100, 7, 70, {700}, 6, 10},
                      {3, 30, 300, 7, 70, {700}, 6, 10}}},
        GroupingCase{"StartsWithoutChannelsTakeNoPart",
                     {{1, 10, {}, 0, 10}, {2, 20, {200}, 5, 15}},
                     {{7, 70, {}, 0, 20}, {8, 80, {800}, 0, 20}},
                     {{2, 20, 200, 8, 80, {800}, 5, 15}}},
        GroupingCase{"NoIStarts", {}, {s_wholeV}, {}}),
    [](const testing::TestParamInfo<GroupingCase>& info) { return info.param.name; });

// --- Queries ----------------------------------------------------------------

// A = 1/11 {101} over [0, 10], B = 2/21 {201, 202} over [5, 15], C = 3/31
// {301} over [12, 20]. Groups: G1 = {A, B} over [5, 10] with V 7/71 and 8/81,
// G2 = {B, C} over [12, 15] with V 7/71; V 8/82 meets no group.
AssociatiedIV chainAssociation() {
    // Device 2 is in both groups but heads only the second, and device 3 heads none, which the
    // queries below rely on. V start 8/81 over [6, 9] meets [5, 10] but ends before [12, 15]
    // begins.
    return AssociatiedIV(
        timed({{1, 11, {101}, 0, 10}, {2, 21, {201, 202}, 5, 15}, {3, 31, {301}, 12, 20}}),
        timed({{7, 71, {701, 702}, 0, 20}, {8, 81, {801}, 6, 9}, {8, 82, {802}, 30, 40}}));
}

struct ContainCase {
    std::string name;
    std::function<bool(const AssociatiedIV&)> query;
    bool expected;
};

void PrintTo(const ContainCase& c, std::ostream* out) {
    *out << c.name;
}

class AssociationContainTest : public testing::TestWithParam<ContainCase> {};

TEST_P(AssociationContainTest, AnswersForTheGroupsHeadedByTheIds) {
    EXPECT_EQ(GetParam().query(chainAssociation()), GetParam().expected);
}

using A = const AssociatiedIV&;

INSTANTIATE_TEST_SUITE_P(
    Queries, AssociationContainTest,
    testing::Values(
        ContainCase{"DeviceHeadingAGroup", [](A a) { return a.containDeviceI(1); }, true},
        ContainCase{"DeviceHeadingTheSecondGroup", [](A a) { return a.containDeviceI(2); }, true},
        ContainCase{"DeviceOnlyInsideAGroup", [](A a) { return a.containDeviceI(3); }, false},
        ContainCase{"UnknownDevice", [](A a) { return a.containDeviceI(9); }, false},
        ContainCase{"HeadingStatus", [](A a) { return a.containStatusI(1, 11); }, true},
        ContainCase{"StatusOfAnotherDevice", [](A a) { return a.containStatusI(1, 21); }, false},
        ContainCase{"StatusOnlyInsideAGroup", [](A a) { return a.containStatusI(3, 31); }, false},
        ContainCase{"HeadingChannel", [](A a) { return a.containChannelI(1, 11, 101); }, true},
        ContainCase{"ChannelOfTheSecondGroupHead",
                    [](A a) { return a.containChannelI(2, 21, 202); }, true},
        ContainCase{"ChannelOfAnotherStart", [](A a) { return a.containChannelI(1, 11, 201); },
                    false},
        ContainCase{"VDeviceOfTheFirstGroup", [](A a) { return a.containDeviceV(1, 11, 8); }, true},
        ContainCase{"VDeviceNotInTheSecondGroup", [](A a) { return a.containDeviceV(2, 21, 8); },
                    false},
        ContainCase{"VStatus", [](A a) { return a.containStatusV(1, 11, 8, 81); }, true},
        ContainCase{"VStatusOfTheSecondGroup", [](A a) { return a.containStatusV(2, 21, 7, 71); },
                    true},
        ContainCase{"VStatusWithoutGroup", [](A a) { return a.containStatusV(1, 11, 8, 82); },
                    false},
        ContainCase{"VChannel", [](A a) { return a.containChannelV(1, 11, 7, 71, 702); }, true},
        ContainCase{"VChannelOfAnotherStart",
                    [](A a) { return a.containChannelV(1, 11, 7, 71, 801); }, false},
        ContainCase{"VChannelNotInTheSecondGroup",
                    [](A a) { return a.containChannelV(2, 21, 8, 81, 801); }, false},
        ContainCase{"AssociatedIChannel", [](A a) { return a.isVAssociated(2, 21, 201); }, true},
        ContainCase{"IChannelNotHeading", [](A a) { return a.isVAssociated(3, 31, 301); }, false},
        ContainCase{"UnknownIChannel", [](A a) { return a.isVAssociated(1, 11, 102); }, false},
        ContainCase{"MultipleTransmitters", [](A a) { return a.hasMultiTx(); }, true}),
    [](const testing::TestParamInfo<ContainCase>& info) { return info.param.name; });

struct ListCase {
    std::string name;
    std::function<Ids(const AssociatiedIV&)> query;
    Ids expected;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class AssociationListTest : public testing::TestWithParam<ListCase> {};

TEST_P(AssociationListTest, GathersTheIds) {
    EXPECT_EQ(GetParam().query(chainAssociation()), GetParam().expected);
}

// Without arguments the lists cover the members of both groups, so status 31 appears; with a
// device they go by the head, so getListStatusI(3) is empty. V status 82 and its channel 802 are
// in no list, as their start meets no group. An unknown or absent id gives an empty set, not an
// exception.
INSTANTIATE_TEST_SUITE_P(
    Queries, AssociationListTest,
    testing::Values(
        ListCase{"EveryIStatus", [](A a) { return a.getListStatusI(); }, {11, 21, 31}},
        ListCase{"EveryAttachedVStatus", [](A a) { return a.getListStatusV(); }, {71, 81}},
        ListCase{"EveryChannel",
                 [](A a) { return a.getListChannels(); },
                 {101, 201, 202, 301, 701, 702, 801}},
        ListCase{"IStatusesOfTheFirstHead", [](A a) { return a.getListStatusI(1); }, {11}},
        ListCase{"IStatusesOfTheSecondHead", [](A a) { return a.getListStatusI(2); }, {21}},
        ListCase{"IStatusesOfADeviceNeverHeading", [](A a) { return a.getListStatusI(3); }, {}},
        ListCase{"IChannelsOfAHead", [](A a) { return a.getListChannelI(2, 21); }, {201, 202}},
        ListCase{"IChannelsOfAnUnknownStatus", [](A a) { return a.getListChannelI(2, 22); }, {}},
        ListCase{"VDevicesOfTheFirstGroup", [](A a) { return a.getListDeviceV(1, 11); }, {7, 8}},
        ListCase{"VDevicesOfTheSecondGroup", [](A a) { return a.getListDeviceV(2, 21); }, {7}},
        ListCase{"VStatusesOfADevice", [](A a) { return a.getListStatusV(1, 11, 8); }, {81}},
        ListCase{"VStatusesOfAnAbsentDevice", [](A a) { return a.getListStatusV(2, 21, 8); }, {}},
        ListCase{
            "VChannelsOfAStart", [](A a) { return a.getListChannelV(1, 11, 7, 71); }, {701, 702}},
        ListCase{
            "VChannelsOfAnAbsentStart", [](A a) { return a.getListChannelV(2, 21, 8, 81); }, {}}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST(AssociationCountsTest, CountTheChannelsAndStartsOfEachGroup) {
    const AssociatiedIV association = chainAssociation();
    // G1: 3 I channels x 2 V starts, G2: 3 x 1.
    EXPECT_EQ(association.getNmatch(), 9u);
    // A start in two groups counts in both: 101, 201 and 202 in the first, then 201, 202 and 301
    // in the second.
    EXPECT_EQ(association.getNmatchI(), 6u);
    // V start 7/71 counts once for each of its two groups, 8/81 once.
    EXPECT_EQ(association.getNmatchV(), 3u);
    EXPECT_EQ(flatten(association).size(), 9u);
}

// The map is keyed by V status id, so 7/71 of both groups fills one entry, where getNmatchV counts
// it twice.
TEST(AssociationCountsTest, VMatchListsAVStartOfTwoGroupsOnce) {
    const std::map<std::uint64_t, Ids> expected{{71, {701, 702}}, {81, {801}}};
    EXPECT_EQ(chainAssociation().getVMatch(), expected);
}

TEST(AssociationCountsTest, MultiTxListsEveryGroupOfSeveralIChannelsWithItsSpan) {
    const std::vector<std::pair<AssociatiedIV::IGroup, AssociatiedIV::Interval>> expected{
        {{{1, {{11, {101}}}}, {2, {{21, {201, 202}}}}}, span(5, 10)},
        {{{2, {{21, {201, 202}}}}, {3, {{31, {301}}}}}, span(12, 15)}};
    EXPECT_EQ(chainAssociation().getMultiTx(), expected);
}

TEST(AssociationCountsTest, ASingleIChannelIsNoMultipleTransmitter) {
    const AssociatiedIV association(timed({{1, 10, {100}, 0, 10}}), timed({s_wholeV}));
    EXPECT_FALSE(association.hasMultiTx());
    EXPECT_TRUE(association.getMultiTx().empty());
}

// The groups headed by an id are found from it alone, also for the lowest
// and the highest ids.
TEST(AssociationQueriesTest, AddressesGroupsHeadedByTheExtremeIds) {
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    const AssociatiedIV association(timed({{0, 0, {0}, 0, 10}, {top, top, {top}, 20, 30}}),
                                    timed({{5, 5, {5}, 0, 30}}));
    // Adding one to the highest id wraps to zero, and zero has no lower neighbour, so a search
    // bounded by neighbouring ids could miss these groups.
    EXPECT_TRUE(association.containStatusI(0, 0));
    EXPECT_TRUE(association.containChannelI(top, top, top));
    EXPECT_TRUE(association.containStatusV(top, top, 5, 5));
    EXPECT_TRUE(association.isVAssociated(0, 0, 0));
    EXPECT_EQ(association.getListStatusI(top), Ids{top});
    EXPECT_EQ(association.getListChannelI(top, top), Ids{top});
    EXPECT_EQ(association.getListChannelV(0, 0, 5, 5), Ids{5});
    // Device 1 lies between the two heads and must not be answered by the group that follows.
    EXPECT_FALSE(association.containDeviceI(1));
    // Status 0 exists, but under device 0 only.
    EXPECT_FALSE(association.containStatusI(top, 0));
}

// --- Value semantics and iteration -------------------------------------------

TEST(AssociationIterationTest, EmptyAssociationBeginsAtItsEnd) {
    const AssociatiedIV association;
    EXPECT_TRUE(association.begin() == association.end());
    EXPECT_EQ(association.getNmatch(), 0u);
}

TEST(AssociationIterationTest, DefaultIteratorsAreEqualAndDifferFromAWalk) {
    const AssociatiedIV association = chainAssociation();
    EXPECT_TRUE(AssociatiedIV::iterator() == AssociatiedIV::iterator());
    // Default iterators equal each other but not the end of an association, so one cannot serve as
    // the end of a walk.
    EXPECT_FALSE(AssociatiedIV::iterator() == association.end());
}

TEST(AssociationIterationTest, IteratorsOfACopyWalkTheCopy) {
    const AssociatiedIV original = chainAssociation();
    const AssociatiedIV copy = original;
    // Both stand at an equal first match, so they can differ only by the association they walk;
    // equality here would mean that the copy's iterators still point into the original.
    EXPECT_FALSE(copy.begin() == original.begin());
    EXPECT_EQ(flatten(copy), flatten(original));
}

TEST(AssociationIterationTest, ClearRemovesEveryGroup) {
    AssociatiedIV association = chainAssociation();
    // The association has two groups before this, so the checks below cannot pass merely because
    // it was empty from the start.
    association.clear();
    EXPECT_TRUE(association.begin() == association.end());
    EXPECT_TRUE(association.getListChannels().empty());
}

} // namespace
