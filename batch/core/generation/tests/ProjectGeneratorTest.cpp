/*
 * Runs whole generations on files in a temporary folder, then checks the project made, the count
 * returned, the calls that the file bar received and the lines left in the journal. The base
 * fixture owns a generator that never sees a cancellation; tests that cancel build their own
 * around a bar that does. Derived fixtures add a source project or parameters. The journal is
 * shared by the process, so it is emptied before each test. Several expectations rest on inputs
 * being imported in the order of their paths.
 */
#include "batch/core/generation/ProjectGenerator.h"

#include "batch/core/generation/OutputPaths.h"
#include "batch/core/generation/tests/GeneratedInputs.h"
#include "batch/core/generation/tests/RecordingPrompt.h"
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/file/ProjectLock.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/tests/HoldingProcess.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/Result_File.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/FileBytes.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/TemporaryDirectory.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace generationtests;

// The unit numbers are in the names; all start at the survey's origin.
constexpr const char* s_current = "in3-77@231114_221320.iab";
// The voltage files get the same bytes under different names. The reader takes the unit numbers
// from the name, so each file becomes a device of its own.
constexpr const char* s_voltage = "vp4-78@231114_221320.vmn";
constexpr const char* s_voltage2 = "vp5-79@231114_221320.vmn";
constexpr const char* s_voltage3 = "vp6-80@231114_221320.vmn";

// A file bar that records its calls and reports a cancellation once it has
// advanced `steps` times.
class CancelAfterSteps : public testsupport::ProgressSpy {
public:
    explicit CancelAfterSteps(long steps) : m_steps(steps) {}
    bool IsCancelled() const override {
        // Called so that the spy records the query; its answer is dropped.
        ProgressSpy::IsCancelled();
        // Depends on the steps recorded so far. With m_steps at 0 the very first query already
        // reports a cancellation.
        return count("Step") >= m_steps;
    }

private:
    long m_steps;
};

bool startsWith(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

class ProjectGeneratorTest : public testing::Test {
protected:
    // Lines left by an earlier test would otherwise turn up in the lists that the tests compare.
    ProjectGeneratorTest() { drainJournal(); }

    std::string file(const std::string& name) const { return (m_folder.path() / name).string(); }

    // The files as the tree's selections of whole files.
    FileSelections selectionsOf(const std::vector<std::string>& names) const {
        // The path is the key, so the order in which the names are listed has no effect on the
        // import.
        FileSelections selections;
        for (const std::string& name : names)
            selections[file(name)] = {Paths(file(name))};
        return selections;
    }

    // The output path is the same for each call, and project() afterwards gives the project of the
    // latest one.
    GeneratedProject generate(const BranchSelections& branches) {
        return m_generator.generateProject(file("out.h5"), branches);
    }
    // Valid only after a generation has created its project; before that the generator's pointer
    // is null.
    ProjectFile& project() const { return *m_generator.project(); }

    // The channels with samples of each kind.
    std::size_t channelsOfKind(Channel_Data_t kind) const {
        // The channels come grouped by status, so the group sizes are added up. One voltage
        // recording puts its three channels into the sum.
        std::size_t count = 0;
        for (const auto& statusChannels : project().listChansByStatus(kind, true))
            count += statusChannels.second.size();
        return count;
    }

    // Declared first and so destroyed last, after the generator has released the project file that
    // lies in this folder.
    testsupport::TemporaryDirectory m_folder;
    BatchSession m_session;
    testsupport::ProgressSpy m_fileBar;
    DummyProgressCallback m_detailBar;
    // Keeps references to the session and both bars, so it must be declared after them: members
    // are built in this order and destroyed in reverse.
    ProjectGenerator m_generator{m_session, m_fileBar, m_detailBar};
};

// --- What a generation imports and counts -----------------------------------

TEST_F(ProjectGeneratorTest, CountsRecordingsButNotResultFiles) {
    writeCurrentRecording(file(s_current));
    writeVoltageRecording(file(s_voltage));
    testsupport::writeFileBytes(file("line.tmq"),
                                tmqFile(tmqLatLongGrid(45.5, 3.25, 100.0, 90.0), 2));
    // Off the global grid, so of these inputs only the TMQ file sets one.
    testsupport::writeFileBytes(file("line.binx"), binxFile({}, false, 2));
    testsupport::writeFileBytes(file("line.bin"), binFile(1));

    const GeneratedProject generated =
        generate({.current = selectionsOf({s_current}),
                  .voltage = selectionsOf({s_voltage}),
                  .result = selectionsOf({"line.tmq", "line.binx", "line.bin"})});

    EXPECT_EQ(generated.path, file("out.h5"));
    // Five inputs, of which the two recordings count.
    EXPECT_EQ(generated.importedCount, 2u);
    EXPECT_EQ(channelsOfKind(Channel_Data_t::I), 1u);
    EXPECT_EQ(channelsOfKind(Channel_Data_t::V), s_voltage_channels);
    // Two TMQ records, two BINX records and one BIN record.
    EXPECT_EQ(project().listResults().size(), 5u);
    EXPECT_EQ(drainJournal(Journal::Severity::error), std::vector<std::string>{});
    // One entry per file, in the order of their paths.
    EXPECT_EQ(m_fileBar.callsWithout({"IsCancelled"}),
              (std::vector<std::string>{"SetBarText(File)", "SetRange(0,5,1)", "SetPos(0)", "Step",
                                        "Step", "Step", "Step", "Step"}));
}

TEST_F(ProjectGeneratorTest, FileWithoutReaderImportsNothing) {
    writeVoltageRecording(file(s_voltage));
    testsupport::writeFileBytes(file("line.vom"), "not read");
    testsupport::writeFileBytes(file("notes.txt"), "not read");

    const GeneratedProject generated =
        generate({.voltage = selectionsOf({s_voltage, "line.vom", "notes.txt"})});

    EXPECT_EQ(generated.importedCount, 1u);
    EXPECT_EQ(project().listDevices().size(), 1u);
    std::map<Journal::Severity, std::vector<std::string>> logged;
    // pop_log removes what it returns, so a single pass sorts the whole journal by severity.
    while (Journal::getInstance()->has_log()) {
        const auto [severity, text] = Journal::getInstance()->pop_log().second;
        logged[severity].push_back(text);
    }
    EXPECT_EQ(logged[Journal::Severity::error], std::vector<std::string>{});
    const std::string noReader = " : no reader for this kind of file\n";
    // The warnings follow the order of the paths: "line.vom" before "notes.txt".
    EXPECT_EQ(logged[Journal::Severity::warning],
              (std::vector<std::string>{"nothing imported from " + file("line.vom") + noReader,
                                        "nothing imported from " + file("notes.txt") + noReader}));
    // An input that imports nothing still advances the bar.
    EXPECT_EQ(m_fileBar.count("Step"), 3);
}

// The old content could not be opened as a project, so the generation can succeed only if the file
// is deleted first.
TEST_F(ProjectGeneratorTest, ReplacesTheFileAtTheOutputPath) {
    testsupport::writeFileBytes(file("out.h5"), "an old file, not a project");
    writeVoltageRecording(file(s_voltage));
    const GeneratedProject generated = generate({.voltage = selectionsOf({s_voltage})});
    EXPECT_EQ(generated.importedCount, 1u);
    EXPECT_EQ(project().listDevices().size(), 1u);
}

TEST_F(ProjectGeneratorTest, AProjectThatAnotherProgramHasOpenStays) {
    { ProjectFile(file("out.h5"), false).setMErrorUnit(MErrorUnit::Percent); }
    // Read once the block above has closed the project, so these are its final bytes.
    const std::string bytes = testsupport::readFileBytes(file("out.h5"));
    writeVoltageRecording(file(s_voltage));
    // The lock sits in another process. A shared one is enough, since the exclusive lock that the
    // generator asks for cannot coexist with it.
    const objecttests::HoldingProcess other(file("out.h5"),
                                            objecttests::HoldingProcess::Kind::FlockShared);
    // Without the lock the generation would simply replace the file, and the checks below would
    // say nothing about locking.
    ASSERT_TRUE(other.held());
    expectMessage<ProjectInUseError>([&] { generate({.voltage = selectionsOf({s_voltage})}); },
                                     "project in use by another program");
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(testsupport::readFileBytes(file("out.h5")) == bytes);
}

// No importer runs, so nothing calls writeToDisk; the file exists because creating the ProjectFile
// makes it.
TEST_F(ProjectGeneratorTest, NoInputGivesAnEmptyProjectOnDisk) {
    const GeneratedProject generated = generate({});
    EXPECT_EQ(generated.importedCount, 0u);
    EXPECT_TRUE(std::filesystem::exists(file("out.h5")));
    EXPECT_TRUE(project().listDevices().empty());
}

// Calls the generator directly, because generate() passes a path of its own.
TEST_F(ProjectGeneratorTest, EmptyPathIsRefused) {
    expectMessage<std::runtime_error>([&] { m_generator.generateProject("", {}); },
                                      "path project is empty");
}

// --- Numbered outputs: the generation writes the project it was given -------

TEST_F(ProjectGeneratorTest, ExistingProjectStaysAndTheNumberedOneIsGenerated) {
    const std::string oldBytes = "the older project";
    testsupport::writeFileBytes(file("survey.h5"), oldBytes);
    writeVoltageRecording(file(s_voltage));
    const BranchSelections branches{.voltage = selectionsOf({s_voltage})};
    RecordingPrompt prompt;

    // The first round finds survey.h5 taken and writes survey_1.h5. That file is then on disk, so
    // the second round, with the same text and inputs, moves on to survey_2.h5.
    for (const std::string expected : {"survey_1", "survey_2"}) {
        const std::optional<OutputPaths> paths =
            prepareOutputPaths(file("survey.h5"), branches, m_session, prompt);
        ASSERT_NE(paths, std::nullopt);
        const GeneratedProject generated = m_generator.generateProject(paths->project, branches);
        EXPECT_EQ(generated.path, file(expected + ".h5"));
        EXPECT_EQ(paths->log, file(expected + ".log"));
        EXPECT_EQ(generated.importedCount, 1u);
        EXPECT_EQ(project().getName(), generated.path);
    }
    // Two generations later the file named in the box still has its first content.
    EXPECT_EQ(testsupport::readFileBytes(file("survey.h5")), oldBytes);
    EXPECT_TRUE(prompt.messages().empty());
}

// --- The global grid of result files ----------------------------------------

struct ExpectedGrid {
    double latitude;
    double longitude;
    double altitude;
    // The global orientation, which is the recorded one less 90: a file with 120 gives 30 here.
    double orientation;
};

void expectGlobalGrid(const ProjectFile& project, const ExpectedGrid& grid) {
    // A fatal failure leaves this function only; the calling test goes on with its own checks.
    ASSERT_TRUE(project.hasGlobal());
    EXPECT_NEAR(project.getGlobalOrigin().latitude(), grid.latitude, 1e-9);
    EXPECT_NEAR(project.getGlobalOrigin().longitude(), grid.longitude, 1e-9);
    EXPECT_NEAR(project.getGlobalOrigin().altitude(), grid.altitude, 1e-9);
    EXPECT_NEAR(project.getGlobalOrientation(), grid.orientation, 1e-9);
}

// Every electrode lies within a few hundred metres of the latitude.
void expectElectrodesNear(ProjectFile& project, double latitude) {
    // A hundredth of a degree of latitude is about 1.1 km, which leaves room for the electrodes'
    // distance from the origin but not for positions on another grid.
    for (const std::uint64_t id : project.listElectrodes())
        EXPECT_NEAR(project.getProjectElectrode(id)->latitude, latitude, 0.01)
            << "electrode " << id;
}

TEST_F(ProjectGeneratorTest, FirstTmqRecordSetsTheGlobalGridThatEveryElectrodeFollows) {
    // The recording sorts first: its electrodes were placed before the grid.
    writeVoltageRecording(file(s_voltage));
    testsupport::writeFileBytes(file("z_line.tmq"),
                                tmqFile(tmqLatLongGrid(45.5, 3.25, 100.0, 120.0), 2));

    const GeneratedProject generated =
        generate({.voltage = selectionsOf({s_voltage}), .result = selectionsOf({"z_line.tmq"})});

    EXPECT_EQ(generated.importedCount, 1u);
    // 120 was recorded, so the orientation is 120 - 90 = 30.
    expectGlobalGrid(project(), {45.5, 3.25, 100.0, 30.0});
    // Includes the recording's electrodes, which reach this latitude only if updateAllFromGlobal
    // moved them when the TMQ file was read.
    expectElectrodesNear(project(), 45.5);
    EXPECT_EQ(project().listResults().size(), 2u);
}

TEST_F(ProjectGeneratorTest, UnreadableFirstOriginGivesTheDefaultPoint) {
    // A latitude of 200 lies outside -90 to 90, so reading the first record's origin throws.
    testsupport::writeFileBytes(file("line.tmq"),
                                tmqFile(tmqLatLongGrid(200.0, 3.25, 100.0, 120.0), 2));

    generate({.result = selectionsOf({"line.tmq"})});

    // The origin falls back to zero, while the orientation still comes from the record: 120 - 90 =
    // 30.
    expectGlobalGrid(project(), {0.0, 0.0, 0.0, 30.0});
    // A bad origin does not keep the records from being stored.
    EXPECT_EQ(project().listResults().size(), 2u);
    const std::vector<std::string> warnings = drainJournal(Journal::Severity::warning);
    ASSERT_EQ(warnings.size(), 1u);
    // Only the start and the end of the line are compared; the exception's own text between them
    // is left open.
    EXPECT_TRUE(
        startsWith(warnings[0], "CBatchDlg::addToProject : results.front()->getGridGeo() : "))
        << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with(" (" + file("line.tmq") + ")\n")) << warnings[0];
}

struct BinxGridCase {
    const char* name;
    // Written into every record of the file; the grid itself is the same in both cases.
    bool onGlobalGrid;
};

void PrintTo(const BinxGridCase& c, std::ostream* out) {
    *out << c.name;
}

class BinxGlobalGridTest : public ProjectGeneratorTest,
                           public testing::WithParamInterface<BinxGridCase> {};

TEST_P(BinxGlobalGridTest, FirstRecordOnTheGlobalGridSetsIt) {
    testsupport::writeFileBytes(
        file("line.binx"),
        binxFile(binxLatLongGrid(-12.75, 130.5, 20.0, 100.0), GetParam().onGlobalGrid, 2));

    const GeneratedProject generated = generate({.result = selectionsOf({"line.binx"})});

    // Zero even though two records are stored, since a result file does not add to the count.
    EXPECT_EQ(generated.importedCount, 0u);
    EXPECT_EQ(project().listResults().size(), 2u);
    if (GetParam().onGlobalGrid) {
        // Recorded 100 gives a global orientation of 10.
        expectGlobalGrid(project(), {-12.75, 130.5, 20.0, 10.0});
    } else {
        // The records carry a grid here as well, but with the flag off it stays theirs and the
        // project gets none.
        EXPECT_FALSE(project().hasGlobal());
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, BinxGlobalGridTest,
                         testing::Values(BinxGridCase{"OnGlobalGrid", true},
                                         BinxGridCase{"OwnGrid", false}),
                         [](const testing::TestParamInfo<BinxGridCase>& info) {
                             return std::string(info.param.name);
                         });

// --- Project inputs ----------------------------------------------------------

// A source project with the survey's recordings and one TMQ record (a
// result without samples).
class ProjectInputTest : public ProjectGeneratorTest {
protected:
    ProjectInputTest() {
        writeCurrentRecording(file(s_current));
        writeVoltageRecording(file(s_voltage));
        testsupport::writeFileBytes(file("line.tmq"), tmqFile({}, 1));
        // Local to the constructor, so the source is written and closed before a test generates
        // from it or opens it again.
        ProjectFile source(file("source.h5"), false);
        const std::unique_ptr<IV_File_Reader> current(
            IV_File_Reader::buildFileReader(file(s_current)));
        source.copy(*current);
        const std::unique_ptr<IV_File_Reader> voltage(
            IV_File_Reader::buildFileReader(file(s_voltage)));
        source.copy(*voltage);
        // Kept for the selections, which must name the device exactly as the source stores it.
        m_voltageDevice = voltage->getDataName();
        const std::unique_ptr<Result_File> results(
            Result_File::buildResultReader(file("line.tmq")));
        // Only the first record is stored, so the source holds exactly one result.
        source.copy(*results->getResults().front());
        // Looks up the ids that the source gave to channels 0 to 2 at start 0. It must follow the
        // copy of the voltage recording: the first device id is dereferenced, and there is none
        // before that.
        for (std::uint64_t c = 0; c < s_voltage_channels; ++c)
            m_voltageChannels.push_back(
                source.getChannelId(*source.getDeviceId(m_voltageDevice).begin(), 0, c));
    }

    // The selection of a V channel of the source, as the input tree makes it.
    Paths voltageChannel(std::size_t index) const {
        Paths selection(file("source.h5"), m_voltageDevice, 0, static_cast<std::int32_t>(index));
        // The import finds a channel by this id together with the device name and the start; the
        // index given to the constructor is not what it compares.
        selection.setIdChannel(static_cast<std::uint32_t>(m_voltageChannels.at(index)));
        return selection;
    }

    std::string m_voltageDevice;
    std::vector<std::uint64_t> m_voltageChannels;
};

TEST_F(ProjectInputTest, CopiesTheSelectedChannelsAndTheResultsWithoutSamples) {
    const GeneratedProject generated =
        generate({.voltage = {{file("source.h5"), {voltageChannel(0), voltageChannel(2)}}}});

    // The source counts once, however many of its channels are selected.
    EXPECT_EQ(generated.importedCount, 1u);
    // Channels 0 and 2 were selected out of three; the current channel was not selected, which
    // gives the zero below.
    EXPECT_EQ(channelsOfKind(Channel_Data_t::V), 2u);
    EXPECT_EQ(channelsOfKind(Channel_Data_t::I), 0u);
    // No selection names this result. It comes along because it has no samples.
    EXPECT_EQ(project().listResults().size(), 1u);
    EXPECT_EQ(drainJournal(Journal::Severity::error), std::vector<std::string>{});
}

// The selection holds the path alone and matches no channel. The result without samples is still
// copied and the write succeeds, so the input counts.
TEST_F(ProjectInputTest, ResultLeafAloneCopiesNoChannel) {
    const GeneratedProject generated =
        generate({.result = {{file("source.h5"), {Paths(file("source.h5"))}}}});

    EXPECT_EQ(generated.importedCount, 1u);
    EXPECT_EQ(project().listChannels(true).size(), 0u);
    EXPECT_EQ(project().listResults().size(), 1u);
}

TEST_F(ProjectInputTest, SelectionOfAnotherStartCopiesNoChannel) {
    Paths otherStart = voltageChannel(0);
    // Device name and channel id stay right; only the start differs, 1 against the 0 stored in the
    // source. The id alone must therefore not be enough.
    otherStart.setStart(1);
    generate({.voltage = {{file("source.h5"), {otherStart}}}});
    EXPECT_EQ(project().listChannels(true).size(), 0u);
}

TEST_F(ProjectInputTest, FailedCopyIsLoggedAndTheProjectStillWritten) {
    // Results of another M error unit than those the project holds already.
    {
        // Changed inside a block, so that the source is closed again before the generation opens
        // it.
        ProjectFile source(file("source.h5"), false);
        source.setMErrorUnit(MErrorUnit::Percent);
    }
    // "line.tmq" sorts before "source.h5", so the project already holds a result in its own unit
    // when the source is copied.
    const GeneratedProject generated =
        generate({.voltage = {{file("source.h5"), {voltageChannel(0)}}},
                  .result = selectionsOf({"line.tmq"})});

    // Checks the premise: if both projects used Percent, the copy would have no reason to fail.
    ASSERT_NE(project().getMErrorUnit(), MErrorUnit::Percent);
    // This is the source: its copy failed but the write after it succeeded. The TMQ file adds
    // nothing to the count.
    EXPECT_EQ(generated.importedCount, 1u);
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{
                  "CBatchDlg::addToProject : cannot merge results of another M error unit\n"});
}

TEST_F(ProjectInputTest, CancelWhileGatheringCopiesWhatWasGathered) {
    // Queries: before the entry, then after the first selection.
    testsupport::ProgressSpy fileBar(2);
    ProjectGenerator generator(m_session, fileBar, m_detailBar);
    expectMessage<std::runtime_error>(
        [&] {
            generator.generateProject(
                file("out.h5"),
                {.voltage = {{file("source.h5"), {voltageChannel(0), voltageChannel(1)}}}});
        },
        "Cancel generate project");
    // The second query stops the gathering after channel 0, and that channel is still copied and
    // written.
    EXPECT_EQ(generator.project()->listChannels(true).size(), 1u);
    // The loop asks the bar again after the import and leaves before Step, although the input
    // itself was finished.
    EXPECT_EQ(fileBar.count("Step"), 0);
}

// --- Inputs that fail --------------------------------------------------------

TEST_F(ProjectGeneratorTest, FailedInputsAreReportedAndTheOthersImported) {
    writeCurrentRecording(file(s_current));
    writeVoltageRecording(file(s_voltage));
    testsupport::writeFileBytes(file("broken.h5"), "not a project");
    testsupport::writeFileBytes(file("broken.bin"), "");
    // The name is that of a voltage recording, so a recording reader takes the file and then fails
    // on its content.
    testsupport::writeFileBytes(file(s_voltage2), std::string(100, 'x'));

    const GeneratedProject generated =
        generate({.current = selectionsOf({s_current}),
                  .voltage = selectionsOf({s_voltage, s_voltage2}),
                  .result = {{file("broken.h5"), {Paths(file("broken.h5"))}},
                             {file("broken.bin"), {Paths(file("broken.bin"))}}}});

    EXPECT_EQ(generated.importedCount, 2u);
    EXPECT_EQ(channelsOfKind(Channel_Data_t::V), s_voltage_channels);
    EXPECT_EQ(channelsOfKind(Channel_Data_t::I), 1u);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    // In the order of the paths, which is also the order of the errors, whichever branch an input
    // came from.
    const std::vector<std::string> failed{"broken.bin", "broken.h5", s_voltage2};
    // Fatal, because the loop below reads errors by the index of `failed`.
    ASSERT_EQ(errors.size(), failed.size());
    for (std::size_t k = 0; k < failed.size(); ++k)
        EXPECT_TRUE(startsWith(errors[k], "Error in add file : " + file(failed[k]) + " ("))
            << errors[k];
    // Failed inputs advance the bar as well, so all five are stepped.
    EXPECT_EQ(m_fileBar.count("Step"), 5);
}

// --- Cancellation ------------------------------------------------------------

struct CancelCase {
    const char* name;
    // Given to the bar as its limit and expected again as the number of steps it received.
    long stepsBeforeCancel;
    // Equals the number of files imported, as each recording here is a device of its own.
    std::size_t importedDevices;
};

void PrintTo(const CancelCase& c, std::ostream* out) {
    *out << c.name;
}

class CancelGenerationTest : public ProjectGeneratorTest,
                             public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelGenerationTest, StopsBetweenFilesAndKeepsWhatWasImported) {
    for (const char* name : {s_voltage, s_voltage2, s_voltage3})
        writeVoltageRecording(file(name));
    CancelAfterSteps fileBar(GetParam().stepsBeforeCancel);
    ProjectGenerator generator(m_session, fileBar, m_detailBar);

    expectMessage<std::runtime_error>(
        [&] {
            generator.generateProject(
                file("out.h5"), {.voltage = selectionsOf({s_voltage, s_voltage2, s_voltage3})});
        },
        "Cancel generate project");

    // The exception leaves the unfinished project with the generator; the pointer is checked
    // before it is dereferenced below.
    ASSERT_NE(generator.project(), nullptr);
    EXPECT_EQ(generator.project()->listDevices().size(), GetParam().importedDevices);
    EXPECT_EQ(fileBar.count("Step"), GetParam().stepsBeforeCancel);
}

// With 0 the loop stops at its first query and the project stays empty. With 1 the first file is
// imported and stepped, and the query before the second file ends the loop, leaving one device.
// With 2 the same happens before the third file.
INSTANTIATE_TEST_SUITE_P(Points, CancelGenerationTest,
                         testing::Values(CancelCase{"BeforeTheFirstFile", 0, 0},
                                         CancelCase{"AfterTheFirstFile", 1, 1},
                                         CancelCase{"AfterTheSecondFile", 2, 2}),
                         [](const testing::TestParamInfo<CancelCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
