/*
 * Checks the split list operations of a document through three effects: the contents of splitListI
 * and splitListV, the hints that reach the context's views, and the lines in the journal. The
 * journal is shared by whatever logs, so tests that compare lines drain it after their preparation
 * and before the operation under test. Preparation mostly passes notify as false, which keeps the
 * recorded hints down to those of the operation being checked.
 */
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Hints = std::vector<std::int64_t>;
using Lines = std::vector<std::string>;

// 2023-11-14 22:13:20 UTC.
const HighPrecisionTime s_cut(1'700'000'000, 0);
// One minute after s_cut, so it reads 22:14:20 UTC.
const HighPrecisionTime s_later(1'700'000'060, 0);
// Offsets are in seconds: s_cut reads 23:13:20 at this one and 00:13:20 of the next day at s_cest.
constexpr int s_cet = 3600;
constexpr int s_cest = 7200;

class SplitListsTest : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so lines logged while the document is made are
    // dropped too.
    void SetUp() override { drainJournal(); }

    TestDocumentContext context;
    // Declared after the context, so the document is destroyed first.
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

// One operation and the event line it logs.
struct EventCase {
    std::string name;
    std::function<void(COmbrel2Doc&)> operation;
    std::string line;
};

// Has no members of its own; the test body builds a fresh context and document for each case.
class SplitEventLineTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(SplitEventLineTest, LogsItsEventLine) {
    TestDocumentContext context;
    auto document = context.makeDocument();
    // Gives the V side a mark for the Remove case, because removeSplit logs nothing on an empty
    // list. The journal is drained afterwards, since this call logs an event line of its own.
    document->addToListSplit(true, s_later, true, 0, false);
    drainJournal();
    GetParam().operation(*document);
    // The whole list is compared, so a second event line would fail the case as well. The added
    // line break is the one std::endl writes.
    EXPECT_EQ(drainJournal(Journal::Severity::event), Lines{GetParam().line + "\n"});
}

// AddInZone shows that the offset moves only the printed clock time: 22:13:20 plus two hours is
// 00:13:20 on the next day, while the nanoseconds in brackets stay those of s_cut.
INSTANTIATE_TEST_SUITE_P(
    Operations, SplitEventLineTest,
    ::testing::Values(
        EventCase{"RemoveAll", [](COmbrel2Doc& d) { d.removeAllSplit(true); },
                  "COmbrel2Doc::removeAllSplit v = true"},
        EventCase{"AddInZone",
                  [](COmbrel2Doc& d) { d.addToListSplit(false, s_cut, true, s_cest, true); },
                  "COmbrel2Doc::addToListSplit v = false, start = 2023-11-15 00:13:20 "
                  "(1700000000000000000), keep = true"},
        EventCase{"Keep", [](COmbrel2Doc& d) { d.keepSplit(true, s_cut, false, s_cet, true); },
                  "COmbrel2Doc::keepSplit v = true, start = 2023-11-14 23:13:20, keep = false"},
        EventCase{"Remove", [](COmbrel2Doc& d) { d.removeSplit(true, s_later, 0, true); },
                  "COmbrel2Doc::removeSplit v = true, start = 2023-11-14 22:14:20"}),
    [](const auto& info) { return info.param.name; });

// Time and offset together form the key, so the second call overwrites the flag instead of adding
// a mark. Both calls notify, even though the list keeps its size.
TEST_F(SplitListsTest, TheSameTimeTwiceKeepsOneMarkWithTheLastFlag) {
    document->addToListSplit(false, s_cut, true, s_cet, true);
    document->addToListSplit(false, s_cut, false, s_cet, true);
    EXPECT_EQ(document->splitListI, (COmbrel2Doc::SplitList{{{s_cut, s_cet}, false}}));
    EXPECT_TRUE(document->splitListV.empty());
    EXPECT_EQ(context.views.hints, (Hints{ViewHint::splitListChanged, ViewHint::splitListChanged}));
}

TEST_F(SplitListsTest, KeepSplitSetsTheFlagOfItsMark) {
    document->addToListSplit(true, s_cut, true, s_cet, false);
    document->keepSplit(true, s_cut, false, s_cet, false);
    EXPECT_EQ(document->splitListV, (COmbrel2Doc::SplitList{{{s_cut, s_cet}, false}}));
    EXPECT_TRUE(context.views.hints.empty());
}

// The same instant at two offsets makes two keys. Removal with s_cest has to pass over the s_cet
// mark, whose time matches but whose offset does not.
TEST_F(SplitListsTest, TwoGmtOffsetsGiveTwoMarksAndRemoveTakesTheMatchingOne) {
    document->addToListSplit(true, s_cut, true, s_cet, false);
    document->addToListSplit(true, s_cut, false, s_cest, false);
    ASSERT_EQ(document->splitListV.size(), 2u);
    document->removeSplit(true, s_cut, s_cest, true);
    EXPECT_EQ(document->splitListV, (COmbrel2Doc::SplitList{{{s_cut, s_cet}, true}}));
    EXPECT_EQ(context.views.hints, Hints{ViewHint::splitListChanged});
}

TEST_F(SplitListsTest, RemovingAnAbsentMarkLogsTheListAndStillNotifies) {
    document->addToListSplit(false, s_cut, true, s_cet, false);
    document->addToListSplit(false, s_later, true, 0, false);
    drainJournal();
    document->removeSplit(false, s_cut, 0, true);

    EXPECT_EQ(document->splitListI.size(), 2u);
    EXPECT_EQ(context.views.hints, Hints{ViewHint::splitListChanged});
    // The first listed mark has the same seconds as the wanted one but reads 23:13:20, as entries
    // are printed at their own offset. The marks come in key order, s_cut before s_later.
    EXPECT_EQ(drainJournal(),
              (Lines{"COmbrel2Doc::removeSplit v = false, start = 2023-11-14 22:13:20\n",
                     "COmbrel2Doc::removeSplit : 2023-11-14 22:13:20 (1700000000.000000 s) not "
                     "remove, because not find in i split list\n",
                     "i split list : \n", "\n2023-11-14 23:13:20 (1700000000.000000 s)\n",
                     "\n2023-11-14 22:14:20 (1700000060.000000 s)\n", "\n"}));
}

TEST_F(SplitListsTest, RemovingFromAnEmptyListDoesNothing) {
    document->addToListSplit(false, s_cut, true, 0, false);
    drainJournal();
    document->removeSplit(true, s_cut, 0, true);
    EXPECT_TRUE(context.views.hints.empty());
    EXPECT_TRUE(drainJournal().empty());
    EXPECT_EQ(document->splitListI.size(), 1u);
}

TEST_F(SplitListsTest, RemovalMatchesTimesOfTheSameDoubleOnly) {
    // 10 ns apart: one double in seconds at this magnitude; 1 us apart: two.
    const HighPrecisionTime sameDouble = s_cut + HighPrecisionTime::fromNanoseconds(10);
    const HighPrecisionTime otherDouble = s_cut + HighPrecisionTime::fromNanoseconds(1000);
    // These two checks guard the premise of the test: if the conversion to seconds rounded
    // otherwise, the removals below would prove nothing.
    ASSERT_EQ(sameDouble.toSeconds(), s_cut.toSeconds());
    ASSERT_NE(otherDouble.toSeconds(), s_cut.toSeconds());
    document->addToListSplit(true, s_cut, true, 0, false);

    // At this magnitude neighbouring doubles are about 238 ns apart, so 1000 ns moves on by
    // several steps and the mark stays, while 10 ns rounds back to the time of s_cut.
    document->removeSplit(true, otherDouble, 0, false);
    EXPECT_EQ(document->splitListV.size(), 1u);
    document->removeSplit(true, sameDouble, 0, false);
    EXPECT_TRUE(document->splitListV.empty());
    EXPECT_TRUE(context.views.hints.empty());
}

TEST_F(SplitListsTest, RemoveAllEmptiesOneSideAndNotifies) {
    document->addToListSplit(true, s_cut, true, 0, false);
    document->addToListSplit(true, s_later, false, 0, false);
    document->addToListSplit(false, s_cut, true, 0, false);
    document->removeAllSplit(true);
    EXPECT_TRUE(document->splitListV.empty());
    EXPECT_EQ(document->splitListI.size(), 1u);
    EXPECT_EQ(context.views.hints, Hints{ViewHint::splitListChanged});
}

TEST_F(SplitListsTest, SetSplitStartIdsReplacesTheSetAndNotifies) {
    document->setSplitStartIds({4, 2});
    document->setSplitStartIds({7});
    // Passes the document's own set, which takes the branch without a copy; the ids stay as they
    // were and a third hint is sent.
    document->setSplitStartIds(document->splitStartIds);
    EXPECT_EQ(document->splitStartIds, (std::set<std::uint64_t>{7}));
    EXPECT_EQ(context.views.hints, (Hints{ViewHint::splitListChanged, ViewHint::splitListChanged,
                                          ViewHint::splitListChanged}));
}

} // namespace
