/*
 * Drives the tool commands that open dialogs or export files, and checks what they leave behind. A
 * test first scripts the answers of the recording windows or the prompt, then runs a command by
 * its ribbon id, and last compares the recorded calls, hints, journal lines and stored
 * configuration. Batch corrections, downloads and ribbon rules are table-driven: a row holds the
 * input and the expected outcome, and the test body is shared.
 */
#include "setupdialogs/names/PolarizationComputeFunction.h"
#include "viewer/document/ViewHints.h"
#include "viewer/shell/commands/tools/SetupCommands.h"
#include "viewer/shell/commands/tools/tests/ToolCommandsTest.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace RibbonCommand;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ToolCommandsTest, FiltersChosenInTheDialogAreSavedAndShown) {
    const ProcessOM::FilterList inUse{{"NotchFilter", 50}};
    frame().setup.setListDataFilterName(inUse);
    // A filled chosenFilters plays a dialog closed with OK. It differs from the filters in use in
    // both value and length, so the comparisons below can tell the old list from the new one.
    windows().chosenFilters = ProcessOM::FilterList{{"NotchFilter", 60}, {"LowPass", 3}};
    commands.run(ID_FILTERS, document.get());
    EXPECT_EQ(windows().filtersShown, inUse);
    EXPECT_EQ(frame().setup.getProcess().getFilters(), *windows().chosenFilters);
    // The stored "config" text equals the name of the setup, which shows that the change was saved
    // as well as applied in memory.
    EXPECT_EQ(FrameCommandHarness::storedText("config"), frame().setup.getName());
    EXPECT_THAT(hints(), ElementsAre(362));
}

// chosenFilters is left unset here, which plays the cancelled dialog. The filters keep their
// values, nothing is stored under "config" and no view gets a hint.
TEST_F(ToolCommandsTest, FiltersDialogCancelledChangesNothing) {
    const ProcessOM::FilterList inUse{{"NotchFilter", 50}};
    frame().setup.setListDataFilterName(inUse);
    commands.run(ID_FILTERS, document.get());
    EXPECT_EQ(frame().setup.getProcess().getFilters(), inUse);
    EXPECT_EQ(FrameCommandHarness::storedText("config"), std::nullopt);
    EXPECT_THAT(hints(), IsEmpty());
}

TEST_F(ToolCommandsTest, PolarizationComputeTakesTheTypeOfTheItemText) {
    // Two different types run one after the other, so the second pass has to change the type
    // whatever the setup started with.
    for (const PolarizationComputeType type :
         {PolarizationComputeType::OhmicDrop, PolarizationComputeType::Standard}) {
        selectPolarizationCompute(commands.frameContext, polarizationComputeFunction::toString(
                                                             AppLanguage::English, type));
        EXPECT_EQ(frame().setup.getOptions().getPolarizationComputeType(), type);
        EXPECT_EQ(FrameCommandHarness::storedText("config"), frame().setup.getName());
    }
}

namespace {

// One batch correction command: the ribbon id that starts it and the correction that its dialog
// must be opened with.
struct BatchCase {
    const char* name;
    unsigned int id;
    BatchCorrection correction;
};

const BatchCase s_batchCases[] = {
    {"GmtOffset", ID_CHANGE_GMT_OFFSET, BatchCorrection::gmtOffset},
    {"TimeOffset", ID_CHANGE_TIME_OFFSET, BatchCorrection::timeOffset},
};

class BatchCorrectionDialog : public ToolCommandsTest,
                              public testing::WithParamInterface<BatchCase> {
protected:
    // Builds the line that the recording windows write for the dialog: the call's name, a blank
    // and the numeric value of the correction. It ties the ribbon id of the row to the right
    // correction.
    std::string dialogCall() const {
        return "runBatchCorrection " + std::to_string(static_cast<int>(GetParam().correction));
    }
};

} // namespace

TEST_P(BatchCorrectionDialog, OkChecksTheOverlapAgainAndRefillsTheSelection) {
    openSurvey(false);
    commands.run(GetParam().id, document.get());
    EXPECT_THAT(windows().calls, ElementsAre(dialogCall(), "refillSelectionCombos"));
    EXPECT_EQ(windows().dialogProject, document->projectFile);
    EXPECT_THAT(document->associatiedIV.getListStatusI(), testing::Not(IsEmpty()));
}

TEST_P(BatchCorrectionDialog, CancelChangesNothing) {
    openSurvey(false);
    // Must be set before the run, because the command reads the dialog's answer while it runs.
    // Only the dialog call is then recorded: no refill follows and the status list stays empty.
    windows().dialogAccepted = false;
    commands.run(GetParam().id, document.get());
    EXPECT_THAT(windows().calls, ElementsAre(dialogCall()));
    EXPECT_THAT(document->associatiedIV.getListStatusI(), IsEmpty());
}

// Covers two ways of having no project: a document in which no survey was opened, and no document
// at all. The calls of both runs would add up in the same list, so one check at the end is enough.
TEST_P(BatchCorrectionDialog, WithoutProjectNoDialogOpens) {
    commands.run(GetParam().id, document.get());
    commands.run(GetParam().id, nullptr);
    EXPECT_THAT(windows().calls, IsEmpty());
}

// The last argument turns the row's name into the test's suffix. GoogleTest needs these names to
// be unique and made of letters and digits, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(Table, BatchCorrectionDialog, testing::ValuesIn(s_batchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolCommandsTest, PositionsDialogClosedRefreshesPositionsMapAndSelection) {
    openSurvey(false);
    // This value comes back in the recorded call "showPositions 2", which shows that the refresh
    // keeps the display mode of the frame.
    frame().posDisplay = 2;
    commands.run(ID_IMPORT_POSITION, document.get());
    EXPECT_THAT(windows().calls, ElementsAre("runPositionsDialog", "showPositions 2", "redrawMap",
                                             "refillSelectionCombos"));
    EXPECT_EQ(windows().dialogProject, document->projectFile);
    // The current result takes its electrodes again: its rho follows them.
    EXPECT_THAT(hints(), ElementsAre(ViewHint::caCbPositionsChanged));
}

// The scripted failure ends the command at the dialog, so none of the three refresh calls follow.
// The text reaches the error journal behind the command's prefix, and the user is asked nothing.
TEST_F(ToolCommandsTest, PositionsDialogFailureIsOnlyLogged) {
    openSurvey(false);
    windows().dialogFailure = "bad positions";
    commands.run(ID_IMPORT_POSITION, document.get());
    EXPECT_THAT(windows().calls, ElementsAre("runPositionsDialog"));
    EXPECT_THAT(drainJournal(Journal::Severity::error),
                ElementsAre("CMainFrame::OnImportPosition : bad positions\n"));
    EXPECT_THAT(context.prompt.asked, IsEmpty());
}

namespace {

// One outcome of a device download: the function played as the download, then the window calls and
// user messages it must lead to.
struct DownloadCase {
    const char* name;
    std::function<bool()> download;
    std::vector<std::string> calls;
    std::vector<std::string> messages;
};

// True opens a new document and false opens nothing. The throwing row spells out its bool return
// type, because a lambda that only throws would be deduced as void and would not fit
// std::function<bool()>.
const DownloadCase s_downloadCases[] = {
    {"SomethingDownloaded", [] { return true; }, {"runDeviceDownload", "openNewDocument"}, {}},
    {"NothingToOpen", [] { return false; }, {"runDeviceDownload"}, {}},
    {"NotDownloaded",
     []() -> bool { throw std::runtime_error("Plenar not downloaded"); },
     {"runDeviceDownload"},
     {"Error in open downloaded data : Plenar not downloaded"}},
};

class DeviceDownload : public ToolCommandsTest, public testing::WithParamInterface<DownloadCase> {};

} // namespace

TEST_P(DeviceDownload, OpensADocumentOnlyOverDownloadedData) {
    const DownloadCase& c = GetParam();
    windows().download = c.download;
    commands.run(ID_DOWNLOAD, nullptr);
    EXPECT_EQ(windows().calls, c.calls);
    EXPECT_EQ(context.prompt.messages(), c.messages);
    // Builds one expected journal line for each expected message: none for the two rows without
    // messages, one for the row that throws. A failure must therefore be both shown and logged.
    const std::vector<std::string> logged(c.messages.size(),
                                          "CMainFrame::OnDownload : Plenar not downloaded\n");
    EXPECT_EQ(drainJournal(Journal::Severity::error), logged);
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceDownload, testing::ValuesIn(s_downloadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The proposed name is survey.kml while the scripted answer is chosen.kml, so finding the file at
// the target proves that the user's path wins over the proposal.
TEST_F(ToolCommandsTest, ElectrodesKmlGoesToTheChosenPath) {
    openSurvey(false);
    const std::filesystem::path target = context.folder() / "chosen.kml";
    context.prompt.filesToSave.push_back(target);
    commands.run(ID_EXPORT_ELECTRODES_KML, document.get());
    // Has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(context.prompt.fileDialogs.size(), 1U);
    EXPECT_EQ(context.prompt.fileDialogs.front().initialFileName, "survey.kml");
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
}

namespace {

// One question to a ribbon rule. In the expected state the first value is enabled and the second
// is ticked.
struct RuleCase {
    const char* name;
    unsigned int id;
    bool withDocument;
    RibbonElementState expected;
};

// KmlWithoutProject passes a document and still expects a disabled element: that rule needs a
// project file, not just a document. The case with a project file needs an opened survey, which
// the table cannot express, so it has its own test at the end.
const RuleCase s_ruleCases[] = {
    {"ImportPositionWithDocument", ID_IMPORT_POSITION, true, {true, false}},
    {"ImportPositionWithoutDocument", ID_IMPORT_POSITION, false, {false, false}},
    {"GmtOffsetWithoutDocument", ID_CHANGE_GMT_OFFSET, false, {false, false}},
    {"TimeOffsetWithDocument", ID_CHANGE_TIME_OFFSET, true, {true, false}},
    {"RemoveAllWithoutDocument", ID_REMOVE_ALL_DATA_DONT_MATCH, false, {false, false}},
    {"RemoveAllWithDocument", ID_REMOVE_ALL_DATA_DONT_MATCH, true, {true, false}},
    {"PolarizationWithoutDocument", ID_POLARIZATION_COMPUTE, false, {false, false}},
    {"PolarizationWithDocument", ID_POLARIZATION_COMPUTE, true, {true, false}},
    {"KmlWithoutProject", ID_EXPORT_ELECTRODES_KML, true, {false, false}},
    {"MatlabAlwaysEnabled", ID_EXPORT_MATLAB, false, {true, false}},
    {"FiltersAlwaysEnabled", ID_FILTERS, false, {true, false}},
    {"DownloadAlwaysEnabled", ID_DOWNLOAD, false, {true, false}},
    {"CheckUpdateAlwaysEnabled", ID_CHECK_UPDATE, false, {true, false}},
    {"HelpAlwaysEnabled", IDHELP, false, {true, false}},
};

class ToolRules : public ToolCommandsTest, public testing::WithParamInterface<RuleCase> {};

} // namespace

TEST_P(ToolRules, AnswerTheElementState) {
    const RuleCase& c = GetParam();
    // The update gets a null document when the row has none, as the ribbon would ask with no
    // project open.
    EXPECT_EQ(commands.update(c.id, c.withDocument ? document.get() : nullptr), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ToolRules, testing::ValuesIn(s_ruleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolCommandsTest, KmlIsEnabledWithAProjectFile) {
    openSurvey(false);
    EXPECT_EQ(commands.update(ID_EXPORT_ELECTRODES_KML, document.get()),
              (RibbonElementState{true, false}));
}
