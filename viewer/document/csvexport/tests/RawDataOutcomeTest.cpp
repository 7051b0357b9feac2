/*
 * Checks what a raw-data export leaves behind: the bytes of the CSV file, the entries of its
 * folder, the messages to the user, the error journal and the progress window. The cancel and
 * failure tests share a fixture with a tiny generated project and an older export at the target,
 * so that damage to it shows. The survey tests export an imported survey and compare the file row
 * by row with the generator's samples. The fixtures select the project and the starts, the test
 * calls exportRawData, and the checks then read the disk and what the context recorded.
 */
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyRecordings.h"
#include "viewer/document/csvexport/tests/TinyRawDataProject.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <csignal>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace rawdatatests;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string s_older_export = "an older export\r\n";

// A document over a tiny generated project with one I channel and two V
// channels, and an older export at the target.
class TinyExportTest : public testing::Test {
protected:
    TinyExportTest() {
        // Discards entries logged earlier, since the failure tests count the errors drained after
        // the export.
        drainJournal();
        const recordings::Survey survey = generateTinySurvey({});
        // The project file lies beside the export folder, not in it, so folder listings show only
        // what the export leaves.
        const TinyProject tiny = writeTinyProject(context.folder() / "tiny.h5",
                                                  currentStartOf(survey, s_voltage_start, {0}),
                                                  voltageStartOf(survey, {0, 1}));
        document->projectFile = tiny.project;
        document->currentIStart = *tiny.currentStart;
        document->currentVStart = *tiny.voltageStart;
        std::filesystem::create_directory(exportFolder);
        testsupport::writeFileBytes(target, s_older_export);
    }

    // The declaration order matters: the document and the folder are built from the context, and
    // target from exportFolder. Destruction runs backwards, so the document goes before its
    // context.
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    const std::filesystem::path exportFolder = context.folder() / "export";
    const std::filesystem::path target = exportFolder / "raw.csv";
};

// Cancelling at any point leaves the older export as it was, and no other
// file, and tells the user nothing. The window moves: the position and one
// step per channel on the loading bar, then the position of the sample bar
// and a step after rows 0, 10, ...
struct CancelCase {
    const char* name;
    int moves;
};

void PrintTo(const CancelCase& cancel, std::ostream* out) {
    *out << cancel.name;
}

// With three channels the loading takes moves 1 to 4 (the position, then three steps), move 5
// positions the sample bar and move 6 follows row 0. So 2 stops after the first channel's step, 5
// before a row is counted and 6 right after the first row.
const CancelCase s_cancel_cases[] = {
    {"BeforeAnything", 0},
    {"WhileLoadingTheChannels", 2},
    {"BeforeTheFirstRow", 5},
    {"AfterTheFirstRow", 6},
};

class RawDataCancelTest : public TinyExportTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(RawDataCancelTest, TheOlderFileStaysAndNothingIsShown) {
    context.progress.cancelAfterMoves = GetParam().moves;
    document->exportRawData(target.string());
    EXPECT_EQ(testsupport::readFileBytes(target), s_older_export);
    EXPECT_THAT(testsupport::folderEntries(exportFolder), ElementsAre("raw.csv"));
    EXPECT_THAT(context.prompt.messages(), IsEmpty());
    ASSERT_EQ(context.progress.windows.size(), 1u);
    EXPECT_EQ(context.progress.windows[0].finishCode, ProgressWindow::cancelledResult);
}

INSTANTIATE_TEST_SUITE_P(Moments, RawDataCancelTest, testing::ValuesIn(s_cancel_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here there is no older file to keep, so after a cancel past the first row the folder must be
// empty, with neither a partial target nor a helper file.
TEST_F(TinyExportTest, ACancelledFirstExportLeavesNoFile) {
    std::filesystem::remove(target);
    context.progress.cancelAfterMoves = 6;
    document->exportRawData(target.string());
    EXPECT_THAT(testsupport::folderEntries(exportFolder), IsEmpty());
}

// Lets a write of this process beyond `bytes` fail (EFBIG) for the object's
// lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write
        // returns an error instead, so this has to come before the limit applies.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit drops; the hard limit keeps its value, so the destructor may raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undoes the steps in reverse, so that the limit is never in force with the previous
        // handler back.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

enum class Failure {
    MissingFolder,
    TargetIsAFolder,
    WriteFails,
    NoStartSelected,
    NoProject,
    StartWithoutSamples
};

struct FailureCase {
    const char* name;
    Failure failure;
    const char* message;
    // The beginning of the one error line logged; none logged when empty.
    const char* logged;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

// A missing folder is logged as a failure to open, a target that is a folder as a failure to
// write; the user reads the same message for both.
const FailureCase s_failure_cases[] = {
    {"MissingFolder", Failure::MissingFolder, "Error in writting file.", "Cannot open file : "},
    {"TargetIsAFolder", Failure::TargetIsAFolder, "Error in writting file.",
     "Cannot write file : "},
    {"WriteFails", Failure::WriteFails, "Error in writting file.", "Cannot write file : "},
    {"NoStartSelected", Failure::NoStartSelected,
     "Error in writting file : the current I and V starts have no channel", ""},
    {"NoProject", Failure::NoProject,
     "Error in writting file : the current I and V starts have no channel", ""},
    {"StartWithoutSamples", Failure::StartWithoutSamples,
     "Error in writting file : unknown data table id",
     "COmbrel2Doc::exportRawDataThread : unknown data table id"},
};

class RawDataFailureTest : public TinyExportTest, public testing::WithParamInterface<FailureCase> {
protected:
    // The path the export is asked to write, set up for the failure.
    std::filesystem::path arrange() {
        switch (GetParam().failure) {
        case Failure::MissingFolder:
            return exportFolder / "missing" / "raw.csv";
        case Failure::TargetIsAFolder:
            std::filesystem::create_directory(exportFolder / "folder.csv");
            return exportFolder / "folder.csv";
        case Failure::NoStartSelected:
            document->currentIStart = document->currentVStart = COmbrel2Doc::none;
            return target;
        case Failure::NoProject:
            document->projectFile.reset();
            return target;
        case Failure::StartWithoutSamples:
            // Without channel indices addTinyStart stores a start but no time series, and does not
            // read the electrodes. The cast holds because writeTinyProject made the fixture's
            // project as a ProjectProbe.
            document->currentVStart = addTinyStart(
                static_cast<objecttests::ProjectProbe&>(*document->projectFile), 2, {5, 6, 7, 8},
                TinyStart{s_voltage_start, 0, {}, {}, {}}, Channel_Data_t::V);
            return target;
        case Failure::WriteFails:
            break;
        }
        return target;
    }
};

TEST_P(RawDataFailureTest, TheUserIsToldAndNoFileIsLeft) {
    const std::filesystem::path path = arrange();
    if (GetParam().failure == Failure::WriteFails) {
        // Ends with this block, so the checks below and later tests run without the limit.
        const FileSizeLimit limit(100);
        document->exportRawData(path.string());
    } else {
        document->exportRawData(path.string());
    }
    EXPECT_THAT(context.prompt.messages(), ElementsAre(GetParam().message));
    EXPECT_EQ(context.prompt.asked.at(0).icon, MessageIcon::Error);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    if (std::string(GetParam().logged).empty()) {
        EXPECT_THAT(errors, IsEmpty());
    } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::StartsWith(GetParam().logged));
    }
    EXPECT_EQ(testsupport::readFileBytes(target), s_older_export);
    if (GetParam().failure == Failure::TargetIsAFolder) {
        EXPECT_THAT(testsupport::folderEntries(exportFolder), ElementsAre("folder.csv", "raw.csv"));
        // An empty listing shows that the existing folder was neither replaced by a file nor
        // written into.
        EXPECT_THAT(testsupport::folderEntries(path), IsEmpty());
    } else {
        EXPECT_THAT(testsupport::folderEntries(exportFolder), ElementsAre("raw.csv"));
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, RawDataFailureTest, testing::ValuesIn(s_failure_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TinyExportTest, TheLogNamesThePathThatCannotBeOpened) {
    const std::filesystem::path path = exportFolder / "missing" / "raw.csv";
    document->exportRawData(path.string());
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("Cannot open file : " + path.string() + "\n"));
}

// The generated survey as imported from its recorder files: every row
// holds the stored (float) samples of its instant, and the window shows the
// export's progress.
class RawDataSurveyTest : public surveydocument::SurveyDocumentTest {
protected:
    void SetUp() override {
        openSurvey(false);
        document->currentIStart =
            project().listChansByStatus(Channel_Data_t::I, true).begin()->first;
        document->currentVStart =
            project().listChansByStatus(Channel_Data_t::V, true).begin()->first;
    }

    const std::filesystem::path target = context.folder() / "survey.csv";
};

// Rounds through float first, as the project stores floats: 16777217 becomes 16777216 and prints
// as 16777216.00 with two digits. The buffer suffices for the two or three digits asked for here,
// as the largest float has 39 digits before the point.
std::string fixedFloat(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits,
                  static_cast<double>(static_cast<float>(value)));
    return text;
}

// Row k of the survey: 22:13:20 UTC + 10 k ms.
std::string surveyClock(std::size_t k) {
    // Row 4005 gives 800 + 40 = 840 s, so 22:14:00, and 5 * 10 = 50 ms, written without padding.
    // The hour is fixed, which holds for k below 280000.
    const std::size_t seconds = 13 * 60 + 20 + k / 100;
    char text[64];
    std::snprintf(text, sizeof text, "2023-11-14 22:%02zu:%02zu;%zu", seconds / 60, seconds % 60,
                  (k % 100) * 10);
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line feed but keeps the carriage return, so the expected lines end in one;
    // a final line feed adds no empty line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(RawDataSurveyTest, EveryRowHoldsTheStoredSamplesOfItsInstant) {
    const viewerprojects::SurveyRecordings recordings = viewerprojects::generateSurveyRecordings();
    const recordings::Survey& survey = recordings.starts[0].survey;

    document->exportRawData(target.string());

    const std::vector<std::string> lines = linesOf(testsupport::readFileBytes(target));
    ASSERT_EQ(lines.size(), viewerprojects::s_samples_per_start + 1);
    EXPECT_EQ(lines[0], "Date;Time (ms);PPS Current;Current (mA); PPS V;V Channel 1 (mV);"
                        "V Channel 2 (mV);V Channel 3 (mV)\r");
    std::size_t wrongRows = 0;
    for (std::size_t k = 0; k < viewerprojects::s_samples_per_start; ++k) {
        std::string row = surveyClock(k) + ";" + (survey.currentPps[k] ? "1" : "0") + ";" +
                          fixedFloat(survey.current.samples[k], 2) + ";" +
                          (survey.voltagePps[k] ? "1" : "0");
        for (const recordings::Trace& voltage : survey.voltages)
            row += ";" + fixedFloat(voltage.samples[k], 3);
        // The count rises for each wrong row, but just the first three are printed, so a
        // systematic error does not flood the output.
        if (lines[k + 1] != row + "\r" && wrongRows++ < 3)
            ADD_FAILURE() << "row " << k << ": " << lines[k + 1] << " instead of " << row;
    }
    EXPECT_EQ(wrongRows, 0u);
}

TEST_F(RawDataSurveyTest, TheWindowShowsTheLoadingAndTheRows) {
    document->exportRawData(target.string());
    ASSERT_EQ(context.progress.requests.size(), 1u);
    EXPECT_EQ(context.progress.requests[0].title, "Please wait...");
    EXPECT_EQ(context.progress.requests[0].barCount, 1u);
    EXPECT_EQ(context.progress.requests[0].cancelText, "Cancel");
    const RecordedProgressWindow& window = context.progress.windows.at(0);
    EXPECT_THAT(window.texts, ElementsAre("Export raw data..."));
    EXPECT_THAT(window.bars.at(0).texts, ElementsAre("Extract channel data", "Sample"));
    // 600 steps of 10, after rows 0, 10, ... 5990, end exactly at 6000.
    EXPECT_EQ(window.bars[0].max, 6000);
    EXPECT_EQ(window.bars[0].step, 10);
    EXPECT_EQ(window.bars[0].pos, 6000); // a step after each tenth row
    EXPECT_EQ(window.finishCode, ProgressWindow::doneResult);
    EXPECT_THAT(context.prompt.messages(), ElementsAre("File created : " + target.string() + "."));
}

} // namespace
