/*
 * Runs splitStartWithList() on a generated survey project in a temporary folder and checks what it
 * leaves in the project and what it reports. The fixture opens the project and notes the ids of
 * the V starts; the tests then call split() and read the project back through resultsOf() and
 * newStarts(). The test context records view updates and progress windows, and drainJournal()
 * hands over the log entries, so the checks run after the call has returned.
 */
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Times = std::map<HighPrecisionTime, bool>;

// A whole number of seconds with a zero second part, added to or subtracted from a start time to
// place a cut.
HighPrecisionTime seconds(std::int64_t count) {
    return HighPrecisionTime(count, 0);
}

// The generated survey with two starts of 60 s per device and the results
// of every pair (one per V channel and start), open in a document.
class SplitWorkerTest : public testing::Test {
protected:
    SplitWorkerTest() {
        viewerprojects::SurveyOptions options;
        options.startCount = 2;
        options.withResults = true;
        const auto survey = viewerprojects::writeSurveyProject(m_folder.path(), options);
        m_t0 = viewerprojects::vStartTime(survey.recordings, 0);
        m_t1 = viewerprojects::vStartTime(survey.recordings, 1);
        m_document->projectFile = std::make_shared<ProjectFile>(survey.path.string(), false);
        // The inner map (status id -> channels) is copied out, so it does not depend on how long
        // the returned outer map lives. begin() is dereferenced unchecked, which needs a survey
        // with at least one V device.
        const auto vStarts =
            project().listChansByStatusByDevice(Channel_Data_t::V, true).begin()->second;
        // The tests rely on this order: element 0 must be the start that begins at m_t0, because
        // the cut times are given as offsets from m_t0.
        for (const auto& [status, channels] : vStarts)
            m_vStarts.push_back(status);
    }

    // Needs an open project file, so it must not be called once a test has reset projectFile.
    ProjectFile& project() { return *m_document->projectFile; }

    // The union of the result ids over the start's channels. Being a set, it counts a result found
    // through two channels once.
    std::set<std::uint64_t> resultsOf(std::uint64_t start) {
        std::set<std::uint64_t> results;
        for (const std::uint64_t channel : project().listChannelsByStatus(start))
            results.merge(project().listResultByChan(channel));
        return results;
    }

    // The starts that are not in `before`, as (start time, sample count).
    std::vector<std::pair<HighPrecisionTime, std::uint64_t>>
    newStarts(const std::set<std::uint64_t>& before) {
        std::vector<std::pair<HighPrecisionTime, std::uint64_t>> starts;
        // A split gives its spans new status ids, so comparing with the ids noted beforehand finds
        // them. The pairs come in the order of listStatus(), and the expected lists must follow
        // it.
        for (const std::uint64_t id : project().listStatus()) {
            if (before.contains(id))
                continue;
            const auto status = project().getProjectBareStatus(id);
            starts.emplace_back(status->getStartTime(), status->getNsample());
        }
        return starts;
    }

    bool split(const std::set<std::uint64_t>& ids, const Times& list) {
        return m_document->splitStartWithList(ids, list);
    }

    // Declaration order matters: the document is made from m_context, so the context must come
    // first. Members are destroyed in reverse, so the document goes before the context and the
    // folder goes last.
    testsupport::TemporaryDirectory m_folder;
    TestDocumentContext m_context;
    std::unique_ptr<COmbrel2Doc> m_document = m_context.makeDocument();
    HighPrecisionTime m_t0;
    HighPrecisionTime m_t1;
    std::vector<std::uint64_t> m_vStarts;
};

TEST_F(SplitWorkerTest, SplitsAtTheListTimesAndErasesTheStartsResults) {
    const std::uint64_t start = m_vStarts.at(0);
    ASSERT_EQ(resultsOf(start).size(), 3u);
    const std::set<std::uint64_t> otherResults = resultsOf(m_vStarts.at(1));
    const std::set<std::uint64_t> before = project().listStatus();
    // Discards what the setup logged, so that the error check at the end covers the split alone.
    drainJournal();

    // The first row lies before the start: its Keep flag (false) goes to
    // the start's own first span. 60 s is the start's end and stays; 90 s
    // lies past it and is left out.
    EXPECT_TRUE(split({start}, {{m_t0 - seconds(5), false},
                                {m_t0 + seconds(20), true},
                                {m_t0 + seconds(60), true},
                                {m_t0 + seconds(90), true}}));

    // The split start is replaced by its kept spans and does not survive under its old id.
    EXPECT_FALSE(project().listStatus().contains(start));
    // The span from 0 to 20 s is dropped by the false flag. The one from 20 to 60 s lasts 40 s and
    // holds 4000 samples, which is 100 per second. The cut at 60 s has nothing after it, hence 0
    // samples.
    EXPECT_EQ(newStarts(before), (std::vector<std::pair<HighPrecisionTime, std::uint64_t>>{
                                     {m_t0 + seconds(20), 4000}, {m_t0 + seconds(60), 0}}));
    EXPECT_EQ(resultsOf(m_vStarts.at(1)), otherResults);
    // The whole project now holds just the other start's results: the split start's are gone and
    // the new starts have none yet.
    EXPECT_EQ(project().listResults(), otherResults);
    // One view update, with hint 0, for the whole split.
    EXPECT_EQ(m_context.views.hints, (std::vector<std::int64_t>{0}));
    // The split, then the check of the I/V overlap.
    ASSERT_EQ(m_context.progress.windows.size(), 2u);
    // Window 0 belongs to the split. The size is asserted first because the entries below are read
    // by index.
    EXPECT_EQ(m_context.progress.windows[0].finishCode, ProgressWindow::doneResult);
    EXPECT_EQ(m_context.progress.requests[0].title, "Split start");
    EXPECT_EQ(m_context.progress.requests[0].cancelText, "Cancel");
    EXPECT_EQ(m_context.progress.windows[0].bars[0].text, "Split start...");
    EXPECT_TRUE(drainJournal(Journal::Severity::error).empty());
}

TEST_F(SplitWorkerTest, LogsTheRequestWithOffsetZero) {
    drainJournal();
    split({m_vStarts.at(0)}, {{m_t0, true}, {m_t0 + seconds(30), false}});
    const auto info = drainJournal(Journal::Severity::info);
    // The complete log entry, with its tabs and final line break; std::find compares whole
    // strings, so a change in the layout fails the test. Times are formatted with both arguments 0
    // and the flags appear as words.
    const std::string expected = "Split apply to status ID : \n\t- " +
                                 std::to_string(m_vStarts.at(0)) + "\nList time/keep cut : \n\t- " +
                                 m_t0.getDateTime(0, 0) + " / true\n\t- " +
                                 (m_t0 + seconds(30)).getDateTime(0, 0) + " / false\n";
    EXPECT_NE(std::find(info.begin(), info.end(), expected), info.end());
}

TEST_F(SplitWorkerTest, CancellingLeavesTheRemainingStartsUntouched) {
    // The cancel takes effect after one progress move, when the first start has already been split
    // and the second has not begun.
    m_context.progress.cancelAfterMoves = 1;
    const std::uint64_t second = m_vStarts.at(1);
    const std::set<std::uint64_t> secondResults = resultsOf(second);

    // A cancelled run still returns true; the cancel shows in the finish code of the progress
    // window.
    EXPECT_TRUE(split({m_vStarts.at(0), second}, {{m_t0, true}, {m_t0 + seconds(30), true}}));

    EXPECT_FALSE(project().listStatus().contains(m_vStarts.at(0)));
    EXPECT_TRUE(project().listStatus().contains(second));
    EXPECT_EQ(resultsOf(second), secondResults);
    EXPECT_EQ(m_context.progress.windows[0].finishCode, ProgressWindow::cancelledResult);
}

TEST_F(SplitWorkerTest, NothingToSplitFails) {
    // With no ids the call fails, yet a progress window has been opened by then and is closed as
    // cancelled.
    EXPECT_FALSE(split({}, {{m_t0, true}}));
    EXPECT_EQ(m_context.progress.windows[0].finishCode, ProgressWindow::cancelledResult);
    // Without a project file the call must return false instead of using the null pointer, so the
    // id passed here does not matter.
    m_document->projectFile.reset();
    EXPECT_FALSE(split({1}, {{m_t0, true}}));
}

} // namespace
