/*
 * Tests how the split window answers ticks, the Split button and the close box. TwoStartWindowTest
 * opens the window through the document and so runs over the callbacks the document installs;
 * SplitButtonTest builds the window itself, which lets it put in a split callback that fails or
 * throws. Ticks set the selection and the bounds, the rows set the cuts, and Split combines both
 * or shows one message. The prompt collects its messages, so the tests clear it before a step
 * whose messages they compare.
 */
#include "viewer/document/splitting/tests/SplitWindowFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace splitwindowtests {
namespace {

// Shown as soon as a tick mixes offsets. It is joined from three entries of the splitting texts,
// whereas the refusal by the Split button is the middle one alone.
const std::string s_differentGmtWarning =
    "Warning : All starts must have the same GMT : Split cannot be applied";
const std::string s_sameGmtRefusal = "All starts must have the same GMT";
const std::string s_listNotValid =
    "List of date and time is not valid (not chronological or contain only one value)";

using Times = std::map<HighPrecisionTime, bool>;

// A start: the unit's kind and its start index.
struct StartRef {
    Channel_Data_t kind;
    std::size_t start;
};

// The survey with two starts per unit, the I unit on UTC + 1 h, the V unit
// on UTC; the window opened on the V side over V start 0.
class TwoStartWindowTest : public SplitWindowTest {
protected:
    // The order matters: the survey supplies the channels, the selected pair fills the channel
    // maps, and splitStart takes its starts from the V map.
    TwoStartWindowTest() {
        openSurvey(false, 2, 3600);
        selectPair(*channelsOfStart(Channel_Data_t::I, 0).begin(),
                   *channelsOfStart(Channel_Data_t::V, 0).begin());
        document->splitStart(true, true);
    }

    SplitStartWindowModel& window() { return *document->splitStartWindow; }
    std::uint64_t idOf(const StartRef& ref) { return startOf(ref.kind, ref.start); }
};

// --- statuses by start number ---

struct StartNumberCase {
    std::string name;
    std::uint64_t startIndex;
    std::optional<std::size_t> start; // the start of each unit with it, none
};

class StartNumberTest : public TwoStartWindowTest,
                        public testing::WithParamInterface<StartNumberCase> {};

// The indexing of expected creates an entry for both devices before any id is added. For index 2,
// which no start has, the result must therefore hold both devices with empty sets rather than be
// an empty map.
TEST_P(StartNumberTest, GivesEachDeviceItsStartsOfTheIndex) {
    const StartNumberCase& c = GetParam();
    std::map<std::uint64_t, std::set<std::uint64_t>> expected;
    for (const Channel_Data_t kind : {Channel_Data_t::I, Channel_Data_t::V}) {
        std::set<std::uint64_t>& ids = expected[deviceOf(kind)];
        if (c.start)
            ids.insert(startOf(kind, *c.start));
    }
    EXPECT_EQ(window().getStatusesOfStartNumber(c.startIndex), expected);
}

INSTANTIATE_TEST_SUITE_P(Indices, StartNumberTest,
                         testing::Values(StartNumberCase{"First", 0, 0},
                                         StartNumberCase{"Second", 1, 1},
                                         StartNumberCase{"NoneHasIt", 2, std::nullopt}),
                         [](const auto& info) { return info.param.name; });

// --- ticking starts: bounds and GMT offsets ---

struct TickCase {
    std::string name;
    std::vector<StartRef> ticked; // in click order, after V start 0 was unticked
    std::size_t lowerStart;
    std::size_t upperStart;
    // Left empty when the ticked starts mix offsets, and then not compared.
    std::optional<int> gmtOffset; // of the start with the largest id
    bool differentGmt;
};

const std::vector<TickCase> s_tickCases = {
    {"OneVStart", {{Channel_Data_t::V, 1}}, 1, 1, 0, false},
    {"TwoVStarts", {{Channel_Data_t::V, 1}, {Channel_Data_t::V, 0}}, 0, 1, 0, false},
    {"OneIStart", {{Channel_Data_t::I, 1}}, 1, 1, 3600, false},
    {"TwoIStarts", {{Channel_Data_t::I, 0}, {Channel_Data_t::I, 1}}, 0, 1, 3600, false},
    {"IAndVStarts", {{Channel_Data_t::V, 0}, {Channel_Data_t::I, 1}}, 0, 1, std::nullopt, true},
};

class TickTest : public TwoStartWindowTest, public testing::WithParamInterface<TickCase> {};

TEST_P(TickTest, BoundsFollowTheTicksAndDifferentGmtIsRefused) {
    const TickCase& c = GetParam();
    // Opening ticked V start 0, so it is unticked to let the case begin with an empty selection.
    tick(window(), idOf({Channel_Data_t::V, 0}), false);
    std::set<std::uint64_t> ids;
    for (const StartRef& ref : c.ticked) {
        context.prompt.asked.clear();
        tick(window(), idOf(ref), true);
        ids.insert(idOf(ref));
    }

    const SplitRowModel& rows = *window().splitGrid();
    // The bounds span all ticked starts whatever the click order: ticking V start 1 and then V
    // start 0 still gives the beginning of start 0 as the lower bound and the end of start 1 as
    // the upper one.
    EXPECT_EQ(rows.getLowerBound(), startTime(c.lowerStart));
    EXPECT_EQ(rows.getUpperBound(), startTime(c.upperStart) + seconds(60));
    if (c.gmtOffset) {
        EXPECT_EQ(rows.getGmtOffset(), *c.gmtOffset);
    }
    EXPECT_EQ(window().selection(), ids);
    // The select callback has to pass every change of the ticks on to the document.
    EXPECT_EQ(document->splitStartIds, ids);
    EXPECT_EQ(window().sameGmt(), !c.differentGmt);
    EXPECT_EQ(context.prompt.messages(), c.differentGmt
                                             ? std::vector<std::string>{s_differentGmtWarning}
                                             : std::vector<std::string>{});

    // One row: the split is refused for its offsets first, else for the row.
    context.prompt.asked.clear();
    // A refused split must leave the same ids in the project; a split would replace the start by
    // new ones.
    const std::set<std::uint64_t> before = project().listStatus();
    window().OnBnClickedButtonSplit();
    EXPECT_EQ(context.prompt.messages(),
              std::vector<std::string>{c.differentGmt ? s_sameGmtRefusal : s_listNotValid});
    EXPECT_EQ(project().listStatus(), before);
    EXPECT_TRUE(window().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ticks, TickTest, testing::ValuesIn(s_tickCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(TwoStartWindowTest, UntickingBackToOneOffsetLiftsTheRefusal) {
    const std::uint64_t iStart = idOf({Channel_Data_t::I, 0});
    const std::uint64_t vStart = idOf({Channel_Data_t::V, 0});
    tick(window(), iStart, true);
    ASSERT_EQ(context.prompt.messages(), std::vector<std::string>{s_differentGmtWarning});
    context.prompt.asked.clear();

    tick(window(), iStart, false);
    // A second row is needed, since a list with a single time is refused.
    window().OnBnClickedButtonAdd();
    // Moves the border between the two rows to 20 s after the lower bound.
    ASSERT_TRUE(window().splitGrid()->finishEndEdit(0, 0, "20"));
    window().OnBnClickedButtonSplit();

    EXPECT_TRUE(context.prompt.messages().empty());
    // The split start's id is gone, as its parts are stored as new starts.
    EXPECT_FALSE(project().listStatus().contains(vStart));
    EXPECT_FALSE(window().isVisible());
}

// --- the Split button ---

enum class Rows { One, SplitAt20, OutOfOrder };
// Document runs the real split, Fails returns false without reaching the document, and Throws
// raises an exception whose text must turn up in the message.
enum class Splitter { Document, Fails, Throws };

struct SplitCase {
    std::string name;
    bool untick;           // V start 0 unticked before Split
    Rows rows;             // the split grid's rows
    bool eraseStartBehind; // V start 0 erased from the project before Split
    Splitter splitter;     // what the split callback does
    std::string message;   // the one message shown, empty for none
    bool split;            // V start 0 was split into [0, 20) and [20, 60]
};

const std::vector<SplitCase> s_splitCases = {
    {"NoStartTicked", true, Rows::SplitAt20, false, Splitter::Document, "No start selected", false},
    {"SingleRow", false, Rows::One, false, Splitter::Document, s_listNotValid, false},
    {"RowsOutOfOrder", false, Rows::OutOfOrder, false, Splitter::Document, s_listNotValid, false},
    {"Splits", false, Rows::SplitAt20, false, Splitter::Document, "", true},
    {"ProjectFails", false, Rows::SplitAt20, true, Splitter::Document, "Fail split start", false},
    {"CallbackFails", false, Rows::SplitAt20, false, Splitter::Fails, "Fail split start", false},
    {"CallbackThrows", false, Rows::SplitAt20, false, Splitter::Throws,
     "Fail split start (disk full)", false},
};

// The survey with results, one start per unit; the window over V start 0,
// its rows mirrored into the document's V split list.
class SplitButtonTest : public SplitWindowTest, public testing::WithParamInterface<SplitCase> {
protected:
    SplitButtonTest() {
        openSurvey(true, 1);
        m_vStart = startOf(Channel_Data_t::V, 0);
    }

    // Wires a window to the document's V side by hand: true selects that side and 0 is the GMT
    // offset that the tests also give to setData. The lambdas capture the fixture, so a window
    // using them must not outlive the test.
    SplitStartCallbacks callbacks(Splitter splitter) {
        SplitStartCallbacks callbacks;
        callbacks.split = [this, splitter](std::set<std::uint64_t> ids, const Times& list) {
            if (splitter == Splitter::Throws)
                throw std::runtime_error("disk full");
            // For Fails the && stops before the document is called, so the project stays
            // untouched.
            return splitter == Splitter::Document && document->splitStartWithList(ids, list);
        };
        callbacks.rows.add = [this](const HighPrecisionTime& time, bool keep, bool notify) {
            document->addToListSplit(true, time, keep, 0, notify);
        };
        callbacks.rows.removeAll = [this] { document->removeAllSplit(true); };
        callbacks.rows.keep = [this](const HighPrecisionTime& time, bool keep, bool notify) {
            document->keepSplit(true, time, keep, 0, notify);
        };
        callbacks.rows.remove = [this](const HighPrecisionTime& time, bool notify) {
            document->removeSplit(true, time, 0, notify);
        };
        callbacks.select = [this](const std::set<std::uint64_t>& ids) {
            document->setSplitStartIds(ids);
        };
        return callbacks;
    }

    // One keeps the single row made by setData. The others add a row and edit the first row's end:
    // "20" gives the spans 0 to 20 s and 20 to 60 s, while "-5" puts the border before the lower
    // bound. The grid accepts that edit too, so it is left to Split to refuse it.
    static void setRows(SplitRowModel& rows, Rows kind) {
        if (kind == Rows::One)
            return;
        rows.addRow();
        // A failed ASSERT here returns from setRows but does not end the calling test.
        ASSERT_TRUE(rows.finishEndEdit(0, 0, kind == Rows::SplitAt20 ? "20" : "-5"));
    }

    // The V unit's starts as (start time, sample count).
    std::vector<std::pair<HighPrecisionTime, std::uint64_t>> vStarts() {
        std::vector<std::pair<HighPrecisionTime, std::uint64_t>> starts;
        for (const std::uint64_t id : project().listStatusByDevice(deviceOf(Channel_Data_t::V))) {
            const auto status = project().getProjectBareStatus(id);
            starts.emplace_back(status->getStartTime(), status->getNsample());
        }
        return starts;
    }

    std::uint64_t m_vStart = 0;
};

// Runs one press of Split per case. Success must replace the start, empty the rows and the
// document's list and hide the window. Any other outcome must show its message and leave the
// window, rows and results as they were, so that the user can try again.
TEST_P(SplitButtonTest, SplitsOrSaysWhyAndOnlyASplitEmptiesTheRows) {
    const SplitCase& c = GetParam();
    // Built directly instead of by document->splitStart, so that the case can choose the split
    // callback.
    SplitStartWindowModel window(context.prompt, context.app.language, callbacks(c.splitter),
                                 false);
    const HighPrecisionTime t0 = startTime(0);
    window.setData(false, t0, t0 + seconds(60), 0, document->projectFile, {m_vStart});
    // A new window is hidden; without this the visibility check after a success would prove
    // nothing.
    window.setVisible(true);
    setRows(*window.splitGrid(), c.rows);
    if (c.untick)
        tick(window, m_vStart, false);
    // The window is not told, so its selection still names the erased start and the split is
    // attempted and fails.
    if (c.eraseStartBehind)
        project().eraseByStart(m_vStart);
    // Taken after the untick and the erasure, so that later differences can come from Split alone.
    const std::set<std::uint64_t> results = project().listResults();
    const Times rowsBefore = window.splitGrid()->getSplitList();
    const std::size_t rowCount = window.splitGrid()->rowCount();
    // Drops earlier journal lines, so that the check at the end sees those written by Split.
    drainJournal();

    window.OnBnClickedButtonSplit();

    EXPECT_EQ(context.prompt.messages(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    if (c.split) {
        // The start has 6000 samples in 60 s, or 100 per second: a cut at 20 s leaves 2000 samples
        // before it and 4000 from it on.
        EXPECT_EQ(vStarts(), (std::vector<std::pair<HighPrecisionTime, std::uint64_t>>{
                                 {t0, 2000}, {t0 + seconds(20), 4000}}));
        // Results are erased ahead of the split and stored again only if it fails.
        EXPECT_TRUE(project().listResults().empty());
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.splitGrid()->rowCount(), 0u);
        EXPECT_TRUE(document->splitListV.empty());
        return;
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.splitGrid()->rowCount(), rowCount);
    EXPECT_EQ(window.splitGrid()->getSplitList(), rowsBefore);
    EXPECT_EQ(vSplitList(), rowsBefore);
    // Compares ids: results that had been erased and stored again would have new ones and fail
    // here.
    EXPECT_EQ(project().listResults(), results);
    EXPECT_EQ(project().listStatus().contains(m_vStart), !c.eraseStartBehind);
    // The I unit's row and its start, then the same for the V unit, unless its
    // start has left the project.
    EXPECT_EQ(window.startGrid()->rowCount(), c.eraseStartBehind ? 2 : 4);
    // After a failed split the start grid is listed afresh, so a start that has left the project
    // also drops out of the selection.
    const bool ticked = !c.untick && !c.eraseStartBehind;
    EXPECT_EQ(window.selection(),
              ticked ? std::set<std::uint64_t>{m_vStart} : std::set<std::uint64_t>{});
    if (c.splitter == Splitter::Throws) {
        // The exception's text goes to the journal as well as to the prompt.
        EXPECT_EQ(drainJournal(Journal::Severity::error),
                  std::vector<std::string>{
                      "SplitStartFrm::OnBnClickedButtonSplit : fail split start (disk full)\n"});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitButtonTest, testing::ValuesIn(s_splitCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(SplitButtonTest, ASplitChecksTheOverlapWithTheNewStarts) {
    SplitStartWindowModel window(context.prompt, context.app.language,
                                 callbacks(Splitter::Document), false);
    const HighPrecisionTime t0 = startTime(0);
    window.setData(false, t0, t0 + seconds(60), 0, document->projectFile, {m_vStart});
    setRows(*window.splitGrid(), Rows::SplitAt20);

    window.OnBnClickedButtonSplit();

    const std::uint64_t iDevice = deviceOf(Channel_Data_t::I);
    const std::uint64_t vDevice = deviceOf(Channel_Data_t::V);
    const std::set<std::uint64_t> newStarts = project().listStatusByDevice(vDevice);
    // Guards the loop below, which would pass without checking anything if the set were empty.
    ASSERT_EQ(newStarts.size(), 2u);
    for (const std::uint64_t start : newStarts)
        EXPECT_TRUE(document->associatiedIV.containStatusV(iDevice, startOf(Channel_Data_t::I, 0),
                                                           vDevice, start))
            << "V start " << start;
}

TEST_F(SplitButtonTest, CloseEmptiesTheDocumentsListAndHides) {
    SplitStartWindowModel window(context.prompt, context.app.language,
                                 callbacks(Splitter::Document), false);
    const HighPrecisionTime t0 = startTime(0);
    window.setData(false, t0, t0 + seconds(60), 0, document->projectFile, {m_vStart});
    window.setVisible(true);
    window.OnBnClickedButtonAdd();
    // The opening row and the added one must both have reached the document, or the empty list
    // after closing would show nothing.
    ASSERT_EQ(document->splitListV.size(), 2u);

    window.OnClose();

    EXPECT_TRUE(document->splitListV.empty());
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace splitwindowtests
