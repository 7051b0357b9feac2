/*
 * Runs COmbrel2Doc::updateDornel on a survey project and checks both ends of the hand-over: the
 * BINX file, by reading it back, and the load message, which the test context records instead of
 * sending. Further tests cover a file already in place, a project without results, a failing write
 * and process ids that stand for no running Dornel. The journal is compared too, since its entries
 * show how far a call got.
 */
#include "commonkit/ProgressCallback.h"
#include "commonkit/SystemUtilities.h"
#include "recorderloader/binx/BINX_File.h"
#include "testsupport/FileBytes.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t s_dornel = 4242;

// Counts the results in a BINX file by parsing it, so a file that is not valid BINX cannot pass as
// an empty one.
std::size_t binxRecords(const std::string& path) {
    DummyProgressCallback progress;
    return BINX_File(path, progress).getDatas().size();
}

class DornelHandOverTest : public surveydocument::SurveyDocumentTest {
protected:
    // The survey has to be opened first, because the BINX path is asked of the opened document.
    // The path is kept as it was at this moment; a later change of the document's projectPath does
    // not alter it.
    void openWithDornel(bool withResults) {
        openSurvey(withResults);
        context.app.dornelProcessId = static_cast<int>(s_dornel);
        binxPath = document->getBinxPath();
    }

    std::string loadMessage() const { return std::string("-load \"") + binxPath + "\""; }

    std::string binxPath;
};

TEST_F(DornelHandOverTest, EveryResultIsWrittenAndDornelToldToLoadIt) {
    openWithDornel(true);
    document->updateDornel();

    DummyProgressCallback progress;
    const BINX_File written(binxPath, progress);
    EXPECT_EQ(written.getDatas().size(), 3u); // one result per V channel
    EXPECT_EQ(written.getSoftware(), BINX_File::Software{4});
    short major = 0, minor = 0, release = 0, build = 0;
    CommonKit::getVersion(major, minor, release, build);
    // The file carries three of the four version numbers; the build number is not part of it.
    EXPECT_EQ(written.getSoftwareVersion(), (std::array<std::int16_t, 3>{major, minor, release}));

    ASSERT_EQ(context.programs.messages.size(), 1u);
    const auto& message = context.programs.messages[0];
    EXPECT_EQ(message.processId, s_dornel);
    EXPECT_EQ(message.windowClass, "");
    EXPECT_EQ(message.text, loadMessage());
    // The 8 characters around the path are the 7 of -load, the space and the opening quote, plus
    // the closing quote.
    EXPECT_EQ(message.text.size(), 8 + binxPath.size()); // no terminating zero
    EXPECT_THAT(drainJournal(Journal::Severity::event),
                ElementsAre("COmbrel2Doc::updateDornel : convert " + document->projectPath +
                                " in " + binxPath + "\n",
                            "Run Dornel : " + binxPath + "\n"));
}

TEST_F(DornelHandOverTest, AnOlderFileIsReplaced) {
    openWithDornel(true);
    testsupport::writeFileBytes(binxPath, "stale");
    document->updateDornel();
    EXPECT_EQ(binxRecords(binxPath), 3u);
    EXPECT_EQ(context.programs.messages.size(), 1u);
}

TEST_F(DornelHandOverTest, AfterTheLastResultIsDeletedDornelLoadsAnEmptyFile) {
    openWithDornel(true);
    document->updateDornel();
    // With the results gone updateDornel still writes, because the file of the first call exists.
    // Dornel gets a second message and so drops the results it had loaded.
    project().eraseResult(project().listResults());
    document->updateDornel();
    EXPECT_EQ(binxRecords(binxPath), 0u);
    ASSERT_EQ(context.programs.messages.size(), 2u);
    EXPECT_EQ(context.programs.messages[1].text, loadMessage());
}

TEST_F(DornelHandOverTest, AProjectThatNeverHadResultsWritesAndTellsNothing) {
    openWithDornel(false);
    document->updateDornel();
    EXPECT_FALSE(std::filesystem::exists(binxPath));
    EXPECT_THAT(context.programs.messages, IsEmpty());
    // The conversion is logged before the results are looked at, so this entry appears even though
    // nothing is written. The "Run Dornel" entry must not follow it.
    EXPECT_THAT(drainJournal(Journal::Severity::event),
                ElementsAre("COmbrel2Doc::updateDornel : convert " + document->projectPath +
                            " in " + binxPath + "\n"));
}

TEST_F(DornelHandOverTest, AFailedWriteIsLoggedAndShownAndDornelNotTold) {
    openWithDornel(true);
    // The project itself stays open and its results can still be read; just the path now leads
    // into a folder that does not exist, which makes the write fail.
    document->projectPath = (context.folder() / "missing" / "survey.h5").string();
    document->updateDornel();
    EXPECT_THAT(context.programs.messages, IsEmpty());
    const auto errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("COmbrel2Doc::updateDornel : ", 0), 0u) << errors[0];
    ASSERT_EQ(context.prompt.asked.size(), 1u);
    EXPECT_EQ(context.prompt.asked[0].kind, "message");
    EXPECT_EQ(context.prompt.asked[0].icon, MessageIcon::Error);
    // The journal and the message box must carry the same error text, the journal with the
    // method's name in front.
    EXPECT_EQ(errors[0], "COmbrel2Doc::updateDornel : " + context.prompt.asked[0].text + "\n");
}

class NoDornelTest : public DornelHandOverTest, public testing::WithParamInterface<int> {};

TEST_P(NoDornelTest, NoFileAndNoMessage) {
    openWithDornel(true);
    context.app.dornelProcessId = GetParam();
    // Drops what opening the survey logged, so that the check at the end sees the entries of
    // updateDornel alone.
    drainJournal();
    document->updateDornel();
    EXPECT_FALSE(std::filesystem::exists(binxPath));
    EXPECT_THAT(context.programs.messages, IsEmpty());
    EXPECT_THAT(drainJournal(), IsEmpty());
}

// An id must be above zero to count as a process, so -1, 0 and -4242 all end the call before its
// first journal entry.
INSTANTIATE_TEST_SUITE_P(Ids, NoDornelTest, testing::Values(-1, 0, -4242),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == -1  ? std::string("None")
                                    : info.param == 0 ? std::string("Zero")
                                                      : std::string("Negative");
                         });

} // namespace
