/*
 * Performs whole runs over generated surveys and checks what they leave behind: results in the
 * project, records in the BINX file, text in the log and the state of a fake window. Tests that
 * build a BatchRun themselves call startRun and wait, then drain the Journal before they look at
 * its text. A second fixture resolves selections against a generated project and runs on chosen
 * channels only.
 */
#include "batch/core/run/ChannelSelections.h"
#include "batch/core/run/tests/RunSurvey.h"
#include "testsupport/FileBytes.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace runtests;
using IPWindowing = InjectionPeriodData::IPWindowing;
using BatchRunTest = RunSurveyTest;

// The positions of the texts in the log, in order; npos for one missing or
// found only before the text before it.
void expectInOrder(const std::string& log, const std::vector<std::string>& texts) {
    // The search resumes behind each match, so a text listed twice must occur twice. A failed
    // ASSERT leaves this helper only; the calling test goes on.
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = log.find(text, from);
        ASSERT_NE(at, std::string::npos) << "\"" << text << "\" missing or out of order in\n"
                                         << log;
        from = at + text.size();
    }
}

// Counts without overlap: "aa" in "aaaa" is found at 0 and 2, which gives 2. The part must not be
// empty, or the search would not advance.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Text without any line feed passes, an empty one included, so the caller also has to check the
// content. In "a\r\nb\n" the second line feed follows 'b', which gives false.
bool everyLineEndIsCrLf(const std::string& text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        if (at == 0 || text[at - 1] != '\r')
            return false;
    }
    return true;
}

TEST_F(BatchRunTest, ProcessesTheSurveyReportsAndExports) {
    generateSurvey();
    runToEnd(plainSetup());

    const auto results = project()->getAllProjectResults();
    ASSERT_EQ(results.size(), 4u); // two channels of each V unit on the I start
    for (const auto& [id, result] : results)
        expectNearTruth(*result, "result " + std::to_string(id));
    // The export holds one record for each stored result.
    EXPECT_EQ(binxRecordCount(), results.size());
    expectEnded();
    EXPECT_TRUE(m_prompt.questions().empty());

    // The units' headers place the electrodes, so each result line gives
    // the apparent resistivity.
    const std::string log = testsupport::readFileBytes(logPath());
    EXPECT_TRUE(everyLineEndIsCrLf(log));
    expectInOrder(log, {"PROCESS", "Type of process", "Voltage data of start",
                        "does not match with any current data", "Nb stack",
                        "Rho : ", "Missing files numbers voltage file : ", "•  6 - 7",
                        "Number injections points", "Duvid ended, process time"});
}

// A start in which no front can be found gives no result: the log says
// why, as an error of that start, before the report lists its channels.
TEST_F(BatchRunTest, AStartWithoutResultIsToldWithItsReason) {
    // Both recordings are made the same way, so that the run reaches processing but finds no
    // front.
    testsupport::writeBinaryFile(file(s_current), onGridRecording(true));
    testsupport::writeBinaryFile(file(s_voltage_a), onGridRecording(false));
    generate({s_current}, {s_voltage_a});
    runToEnd(plainSetup());

    EXPECT_TRUE(project()->getAllProjectResults().empty());
    const std::string told = "no result for V start 1 of 00004-00078 (2023-11-14 22:13:20.000): "
                             "no front found: the front detector found no injection front in "
                             "the I signal over the 68 s searched; a span shorter than two "
                             "injection periods, or a square wave whose switches fall exactly on "
                             "sample boundaries (no sample in transition), shows it none\n";
    const std::vector<std::string> errors = shownOf(Severity::error);
    // Exactly one match: the reason must be neither lost nor repeated for each channel of the
    // start.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), told), 1) << testing::PrintToString(errors);
    // The message ends in a bare line feed, while lines in the log end in CR LF, so the last
    // character is cut off before searching.
    expectInOrder(testsupport::readFileBytes(logPath()),
                  {told.substr(0, told.size() - 1), "Error processing channel",
                   "Errors : ", "Error processing channel"});
}

TEST_F(BatchRunTest, SecondRunCancelledBeforeProcessingExportsWhatIsStoredAndAppends) {
    generateSurvey();
    runToEnd(plainSetup());
    const std::string firstLog = testsupport::readFileBytes(logPath());
    // With the first export gone, the records counted below can only come from the second run.
    std::filesystem::remove(binxPath());

    // The second argument cancels the run before its processing, so the four results below are
    // those stored by the first run.
    runToEnd(plainSetup(), true);

    EXPECT_EQ(project()->getAllProjectResults().size(), 4u);
    EXPECT_EQ(binxRecordCount(), 4u);
    expectEnded();
    const std::string log = testsupport::readFileBytes(logPath());
    ASSERT_EQ(log.compare(0, firstLog.size(), firstLog), 0) << "the first run's text is kept";
    // Only the appended part is searched; otherwise the first run's text could satisfy the
    // expected order.
    const std::string second = log.substr(firstLog.size());
    expectInOrder(second, {"PROCESS", "Missing files numbers voltage file : ", "•  6 - 7",
                           "Number injections points", "Duvid ended, process time"});
    EXPECT_EQ(occurrences(log, "Duvid ended, process time"), 2u);
}

TEST_F(BatchRunTest, DeclinedMultiTxSkipsProcessingButEndsTheRun) {
    writeRecordings({s_current, s_second_current}, {s_voltage_a}, false);
    generate({s_current, s_second_current}, {s_voltage_a});
    // Given to the run in place of the fixture's prompt, to refuse the question that the two
    // current recordings raise in the overlap check.
    AnsweringPrompt declining(false);
    BatchRun run(project(), projectPath(), plainSetup(), {m_session, m_window, declining});
    run.startRun();
    run.wait();
    drainJournal();

    // One question for the whole run: the refusal is not followed by another.
    EXPECT_EQ(declining.questions().size(), 1u);
    EXPECT_TRUE(project()->getAllProjectResults().empty());
    // The export step still follows the refusal, but the project has no result to put in it.
    EXPECT_EQ(binxRecordCount(), 0u);
    expectEnded();
}

TEST_F(BatchRunTest, FailedExportEndsTheRunWithItsMessage) {
    generateSurvey();
    // An ordinary file stands where the project path names a folder, so nothing can be created
    // below it.
    testsupport::writeFileBytes(file("plain"), "a file, not a folder");
    const std::string unwritable = file("plain") + "/survey.h5";
    runToEnd(plainSetup(), false, unwritable);

    // Processing comes before the export, so its failure takes no result away.
    EXPECT_EQ(project()->getAllProjectResults().size(), 4u);
    const std::vector<std::string> errors = shownOf(Severity::error);
    // The run was given survey.h5 and the message names survey.binx, which shows that the export
    // path is derived from the path given to the run.
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "cannot write file " + file("plain") + "/survey.binx\n"),
              1)
        << testing::PrintToString(errors);
    EXPECT_FALSE(std::filesystem::exists(binxPath()));
    expectEnded();
}

TEST_F(BatchRunTest, ProgrammableWindowsServeTheRunAndArePutBack) {
    generateSurvey();
    // Taken before the run, to be compared with the standard periods' windows once the override
    // has been destroyed.
    const auto before = standardUserWindows();
    ProcessingSetup setup = plainSetup();
    setup.setIpWindowing(IPWindowing::Programmable);
    setup.setUserWindowPP({40, 100, 200, 400}); // boundaries at 40, 140, 340 and 740 ms
    runToEnd(setup);

    const auto results = project()->getAllProjectResults();
    ASSERT_EQ(results.size(), 4u);
    for (const auto& [id, result] : results) {
        // The expected values are the window boundaries divided by ten: 40, 140, 340 and 740 ms
        // give 4, 14, 34 and 74.
        EXPECT_EQ(result->getTM(), (std::vector<std::uint64_t>{4, 14, 34, 74}));
        expectNearTruth(*result, "result " + std::to_string(id));
    }
    EXPECT_EQ(standardUserWindows(), before);
    expectEnded();
}

TEST_F(BatchRunTest, SwitchAcAsksTheWindowToClose) {
    generateSurvey();
    m_session.commandLine.m_autoClose = true;
    runToEnd(plainSetup());
    // The worker calls the fake window from its own thread, so its fields are read under its
    // mutex.
    std::lock_guard lock(m_window.m_mutex);
    EXPECT_EQ(m_window.m_closeRequests, 1);
    // finish requests the close before run calls runEnded, so the request is already counted at
    // the worker's last call.
    EXPECT_EQ(m_window.m_closeRequestsAtEnd, 1);
    EXPECT_EQ(m_window.m_endings, 1);
    EXPECT_EQ(m_window.m_caption, "Duvid");
}

// Keeps what the window showed when the hand-over asked for Dornel.
class HandOverPrompt : public AnsweringPrompt {
public:
    // Keeps a reference to the window, which must outlive the prompt.
    explicit HandOverPrompt(FakeRunWindow& window) : AnsweringPrompt(true), m_window(window) {}

    // Called on the worker's thread during the hand-over, hence the lock while the window's state
    // is copied.
    std::string chooseExistingFile(const FileChoice&) override {
        std::lock_guard lock(m_window.m_mutex);
        shownAtChoice.push_back(m_window.m_caption +
                                (m_window.m_cancelEnabled ? " cancel on" : " cancel off"));
        return {};
    }

    std::vector<std::string> shownAtChoice;

private:
    FakeRunWindow& m_window;
};

TEST_F(BatchRunTest, SwitchOpHandsOverOnceTheRunHasEnded) {
    generateSurvey();
    m_session.commandLine.m_openInDornel = true;
    HandOverPrompt prompt(m_window);
    {
        // The inner scope destroys the run before the Journal is drained, while the prompt,
        // declared outside, outlives the worker that calls it.
        BatchRun run(project(), projectPath(), plainSetup(), {m_session, m_window, prompt});
        run.startRun();
        run.wait();
    }
    drainJournal();
    // Comparing the whole vector also checks that the file was asked for once. The text shows that
    // finish had set the caption and disabled Cancel before handing over.
    EXPECT_EQ(prompt.shownAtChoice, std::vector<std::string>{"Duvid cancel off"});
    expectEnded();
}

TEST_F(BatchRunTest, FrontDetectionOfTheseDevicesIsNotSkipped) {
    generateSurvey();
    // startRun replaces the detector only when the project can skip front detection, so this
    // condition is what makes the check below meaningful.
    ASSERT_FALSE(project()->canSkipFrontDetection());
    BatchRun run(project(), projectPath(), plainSetup(), {m_session, m_window, m_prompt});
    run.startRun();
    run.wait();
    drainJournal();
    // Read from the run's own copy of the setup, the one that startRun may change.
    EXPECT_EQ(run.setup().getProcess().getFrontDetector(), "BTFrontDetector");
}

// --- The selections of an in-place run ------------------------------------

class SelectionsTest : public BatchRunTest {
protected:
    // Each test gets a survey of its own, generated before its body starts.
    SelectionsTest() { generateSurvey(); }

    // The channel of the V unit with that user serial and channel index,
    // found from the project's tables.
    std::uint64_t channelOf(std::uint16_t userSerial, std::uint64_t channelIndex) const {
        // Each entry maps a channel id to its status and its channel number; the status leads to
        // the device, whose user serial is compared.
        for (const auto& [channelId, statusNum] : project()->listChannelStatusNum()) {
            const std::uint64_t device = project()->getDeviceId(statusNum.first);
            if (project()->getDeviceUserSerial(device) == userSerial &&
                statusNum.second == channelIndex)
                return channelId;
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so a value must still be
        // returned. Zero is also what resolveChannelIds treats as no channel.
        ADD_FAILURE() << "no channel " << channelIndex << " of unit " << userSerial;
        return 0;
    }

    std::int32_t startOf(std::uint16_t userSerial) const {
        // Takes the first status of the matching device, so the device must have at least one.
        for (const std::uint64_t device : project()->listDevices()) {
            if (project()->getDeviceUserSerial(device) == userSerial)
                return static_cast<std::int32_t>(
                    project()->getStartIndex(*project()->listStatusByDevice(device).begin()));
        }
        ADD_FAILURE() << "no unit " << userSerial;
        return -1;
    }

    Paths channelSelection(const std::string& name, std::int32_t start,
                           std::int32_t channel) const {
        return Paths(projectPath(), name, start, channel);
    }
};

TEST_F(SelectionsTest, ResolvesNamesStartsAndChannelIds) {
    const std::int32_t start = startOf(4);
    // Its name belongs to no device, so only the id set on the next line can bring it into the
    // result.
    Paths withId = channelSelection("00099-00099", 0, 0);
    withId.setIdChannel(12345);
    const FileSelections selections{{projectPath(),
                                     {channelSelection("00004-00078", start, 1),
                                      channelSelection("00099-00099", start, 1), withId}}};
    // The first selection resolves through its device, the second gives nothing, and the third
    // contributes 12345 although the project was never asked about it.
    EXPECT_EQ(resolveChannelIds(*project(), selections),
              (std::set<std::uint64_t>{channelOf(4, 1), 12345}));
    // Three selections but two names, since 00099-00099 occurs twice. Names without a device count
    // as well.
    EXPECT_EQ(countDistinctNames(selections), 2);
}

TEST_F(SelectionsTest, NameOfNoDeviceResolvesNothing) {
    // An unknown name is no error: the device list comes back empty and the loop adds nothing.
    const FileSelections selections{{projectPath(), {channelSelection("00042-00042", 0, 1)}}};
    EXPECT_TRUE(resolveChannelIds(*project(), selections).empty());
}

TEST_F(SelectionsTest, InPlaceRunProcessesTheSelectedChannelsOnly) {
    const FileSelections current{{projectPath(), {channelSelection("00003-00077", startOf(3), 0)}}};
    const FileSelections voltage{{projectPath(), {channelSelection("00005-00079", startOf(5), 0)}}};
    {
        BatchRun run(project(), projectPath(), current, voltage, plainSetup(),
                     {m_session, m_window, m_prompt});
        run.startRun();
        run.wait();
    }
    drainJournal();
    const auto results = project()->getAllProjectResults();
    ASSERT_EQ(results.size(), 1u);
    // The single result must hang on the selected V channel; the count alone would also accept a
    // result of another channel.
    EXPECT_EQ(project()->listResultByChan(channelOf(5, 0)),
              (std::set<std::uint64_t>{results.begin()->first}));
    expectNearTruth(*results.begin()->second, "selected channel");
    expectEnded();
}

} // namespace
