#include "viewer/shell/commands/selection/ForceIVChannel.h"

#include "commonkit/tests/JournalCapture.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "signalcore/model/IV_File_Reader.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Marks an id that was not found, on the document as well as in the lookups of this fixture.
constexpr std::uint64_t s_none = COmbrel2Doc::none;
const std::string s_iName = "00003-00077";
const std::string s_vName = "00004-00078";

// 2023-11-14 08:00:00 UTC; the units keep UTC + 2 h, so their local time of
// the first starts is 10:00:00, that of the second starts 10:02:00.
constexpr std::int64_t s_first_start_utc = 1'699'948'800;
// In seconds, as the survey options take it; the Tarkel header below wants hours, so 7200 becomes
// 2.0 there.
constexpr int s_gmt_offset = 7200;
// 2023-11-14 as a serial date: 25569 (1970-01-01) + 19675 days.
constexpr double s_survey_day = 45244.0;

// The local time of day as a serial date of the survey's day, as another
// program sends it.
double localDate(int hour, int minute, double second) {
    // For 10:00:00 this gives 45244 + 36000 / 86400 = 45244.41666..., which a double cannot hold
    // exactly. The command therefore has to cope with an instant slightly off the full second.
    return s_survey_day + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

viewerprojects::SurveyOptions surveyOptions() {
    viewerprojects::SurveyOptions options;
    options.startTime = s_first_start_utc;
    options.iGmtOffset = options.vGmtOffset = s_gmt_offset;
    options.startCount = 2;
    // The result checks need stored results to look up; without them they would have no ids to ask
    // for.
    options.withResults = true;
    return options;
}

// Returns nothing because ASSERT_TRUE requires a void function. A failed assertion leaves just
// this function, not the test that called it.
void importRecording(ProjectFile& project, const std::filesystem::path& path) {
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path.string()));
    ASSERT_TRUE(reader) << path;
    project.copy(*reader);
}

// The V unit's first start written twice under one name: as a plain Tarkel
// V unit and flagged as a Samrel one (another device type, so another
// device), imported in the given order.
std::filesystem::path writeTwinVUnitsProject(const std::filesystem::path& folder,
                                             bool samrelFirst) {
    viewerprojects::SurveyOptions options = surveyOptions();
    options.startCount = 1;
    options.withResults = false;
    // One start is generated and copied out of the temporary survey, so both units are written
    // from identical data.
    const viewerprojects::GeneratedStart start =
        viewerprojects::generateSurveyRecordings(options).starts.front();
    // Writes the recording under a fixed file name, hence the separate folders: in one folder the
    // second unit would overwrite the first. Only config differs between the two files.
    const auto writeUnit = [&](const std::string& subFolder, std::int32_t config) {
        testsupport::TarkelHeaderPage header;
        header.gmtOffset = static_cast<float>(s_gmt_offset) / 3600.0f;
        header.config = config;
        header.electrodes[0] = {static_cast<float>(start.setup.aEast), 0.0f};
        header.electrodes[1] = {static_cast<float>(start.setup.bEast), 0.0f};
        const std::filesystem::path path = folder / subFolder / "vp4-78@111423_100000.vmn";
        std::filesystem::create_directories(path.parent_path());
        testsupport::writeBinaryFile(path.string(), testsupport::encodeTarkelRecording(
                                                        start.survey, start.setup.voltageRecorder,
                                                        testsupport::TarkelUnit::Voltage, header));
        return path;
    };
    const std::filesystem::path plain = writeUnit("plain", 0);
    const std::filesystem::path samrel = writeUnit("samrel", 0xE0);
    const std::filesystem::path projectPath = folder / "twins.h5";
    ProjectFile project(projectPath.string(), false);
    // The order of these two imports is what the caller varies: the device imported first gets the
    // lower id.
    importRecording(project, samrelFirst ? samrel : plain);
    importRecording(project, samrelFirst ? plain : samrel);
    // The caller opens the project again by its path, so the imported units have to be in the file
    // before this function returns.
    project.writeToDisk();
    return projectPath;
}

// The generated survey with results, written once for all tests.
class ForceIVChannelTest : public testing::Test {
protected:
    // GoogleTest calls this once per suite, so a fixture derived from this one gets its own
    // survey. The folder is created first because the project is written into it.
    static void SetUpTestSuite() {
        s_folder.emplace();
        s_survey = viewerprojects::writeSurveyProject(s_folder->path(), surveyOptions());
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    void SetUp() override {
        // Journal lines left by earlier code are removed, since the tests compare the complete
        // list of errors.
        drainJournal();
        open(s_survey.path);
    }

    void open(const std::filesystem::path& path) {
        m_document = m_context.makeDocument();
        m_document->projectFile = std::make_shared<ProjectFile>(path.string(), false);
        ProjectProcessor processor(m_document->projectFile);
        processor.checkOverlap();
        m_document->associatiedIV = processor.getIVOverlap();
    }

    // Needs an open project; a test that resets projectFile must not call this or the lookups
    // below afterwards.
    ProjectFile& project() { return *m_document->projectFile; }

    // The device of the name and the type.
    std::uint64_t deviceOf(const std::string& name, DeviceType_t type) {
        // The type is compared too, because the twin project holds two devices of the same name
        // and the name alone would be ambiguous.
        for (const std::uint64_t id : project().listDevices()) {
            const auto device = project().getProjectDevice(id);
            if (device->getName() == name && device->getType() == type) {
                return id;
            }
        }
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and the test goes on with s_none.
        ADD_FAILURE() << "no device " << name;
        return s_none;
    }
    // The start of the device at that UTC second.
    std::uint64_t startAt(std::uint64_t device, std::int64_t utcSeconds) {
        for (const std::uint64_t id : project().listStatusByDevice(device)) {
            // Compared in UTC seconds as stored, without the zone conversion that the command has
            // to do.
            if (project().getProjectBareStatus(id)->getStartTime().get_timestamp() == utcSeconds) {
                return id;
            }
        }
        ADD_FAILURE() << "no start at " << utcSeconds;
        return s_none;
    }
    // The channel of the start with that 0-based index.
    std::uint64_t channelOf(std::uint64_t start, std::uint64_t index) {
        for (const std::uint64_t id : project().listChannelsByStatus(start)) {
            if (project().getProjectBareChannel(id)->getChannel() == index) {
                return id;
            }
        }
        ADD_FAILURE() << "no channel " << index;
        return s_none;
    }

    std::uint64_t iDevice() { return deviceOf(s_iName, DeviceType_t::ITarkel); }
    std::uint64_t vDevice() { return deviceOf(s_vName, DeviceType_t::VTarkel); }
    // The starts are 120 s apart: k = 0 is 1699948800, 10:00:00 local time, and k = 1 is
    // 1699948920, 10:02:00.
    std::uint64_t iStart(int k) { return startAt(iDevice(), s_first_start_utc + 120 * k); }
    std::uint64_t vStart(int k) { return startAt(vDevice(), s_first_start_utc + 120 * k); }

    // Device, start and channel in one array, so that one comparison covers the side and a
    // half-filled side cannot pass as found or as missing.
    std::array<std::uint64_t, 3> forcedI() const {
        return {m_document->forcedIDevice, m_document->forcedIStart, m_document->forcedIChannel};
    }
    std::array<std::uint64_t, 3> forcedV() const {
        return {m_document->forcedVDevice, m_document->forcedVStart, m_document->forcedVChannel};
    }

    // Optional, so that the folder is created in SetUpTestSuite and not during static
    // initialisation.
    static std::optional<testsupport::TemporaryDirectory> s_folder;
    static viewerprojects::SurveyProject s_survey;

    // Declared before the document, so it is destroyed after it: the document was made from this
    // context.
    TestDocumentContext m_context;
    std::unique_ptr<COmbrel2Doc> m_document;
};

std::optional<testsupport::TemporaryDirectory> ForceIVChannelTest::s_folder;
viewerprojects::SurveyProject ForceIVChannelTest::s_survey;

constexpr std::array<std::uint64_t, 3> s_not_found{s_none, s_none, s_none};

// One local date, used for both sides, and whether it should reach the first start.
struct StartDateCase {
    const char* name;
    double localStart;
    bool found;
};

class StartDateTest : public ForceIVChannelTest,
                      public testing::WithParamInterface<StartDateCase> {};

} // namespace

// The unit's zone is taken off the local date, and the comparison is to the
// whole second.
TEST_P(StartDateTest, MatchesTheStartOfTheSameLocalSecond) {
    const double date = GetParam().localStart;
    forceIVChannel(m_document.get(), false, 1, 0, date, date, s_iName, s_vName, -1);

    if (GetParam().found) {
        EXPECT_EQ(forcedI(), (std::array{iDevice(), iStart(0), channelOf(iStart(0), 0)}));
        EXPECT_EQ(forcedV(), (std::array{vDevice(), vStart(0), channelOf(vStart(0), 1)}));
        EXPECT_TRUE(m_context.prompt.messages().empty());
    } else {
        EXPECT_EQ(forcedI(), s_not_found);
        EXPECT_EQ(forcedV(), s_not_found);
        // Both sides are missing, yet there is one box: the lines are collected into a single
        // report.
        EXPECT_EQ(m_context.prompt.messages().size(), 1U);
    }
    // The views are told in either outcome, because an empty forced selection must reach them too.
    EXPECT_EQ(m_context.views.hints, std::vector<std::int64_t>{380});
}

// 10:00:00.9 still matches because the command rounds to milliseconds and then cuts to the second;
// 09:59:59.75 stays in second 59 and does not. 08:00:00, the UTC time of the start, becomes
// 06:00:00 once the two hours are taken off and matches nothing.
INSTANTIATE_TEST_SUITE_P(
    LocalDates, StartDateTest,
    testing::Values(StartDateCase{"LocalTenOClock", localDate(10, 0, 0.0), true},
                    StartDateCase{"QuarterSecondLater", localDate(10, 0, 0.25), true},
                    StartDateCase{"NineHundredMillisecondsLater", localDate(10, 0, 0.9), true},
                    StartDateCase{"OneSecondLater", localDate(10, 0, 1.0), false},
                    StartDateCase{"QuarterSecondEarlier", localDate(9, 59, 59.75), false},
                    StartDateCase{"UtcInsteadOfLocal", localDate(8, 0, 0.0), false}),
    [](const testing::TestParamInfo<StartDateCase>& info) { return std::string(info.param.name); });

TEST_F(ForceIVChannelTest, SecondStartIsFoundByItsOwnTime) {
    forceIVChannel(m_document.get(), false, 2, -1, localDate(10, 2, 0.0), 0.0, "", s_vName, -1);

    EXPECT_EQ(forcedV(), (std::array{vDevice(), vStart(1), channelOf(vStart(1), 2)}));
    EXPECT_EQ(forcedI(), s_not_found);
}

TEST_F(ForceIVChannelTest, BothSidesMissingGiveOneWarningWithTheILineFirst) {
    // One second after the first start. In the report the channel is counted from 1, so the
    // indexes 0 and 1 appear as channel 1 and channel 2.
    const double date = localDate(10, 0, 1.0);
    forceIVChannel(m_document.get(), false, 1, 0, date, date, s_iName, s_vName, -1);

    ASSERT_EQ(m_context.prompt.asked.size(), 1U);
    EXPECT_EQ(m_context.prompt.asked[0].kind, "message");
    EXPECT_EQ(m_context.prompt.asked[0].icon, MessageIcon::Warning);
    EXPECT_EQ(m_context.prompt.asked[0].text,
              "I Device 00003-00077 with start 2023-11-14 10:00:01 and channel 1 not found\n"
              "V Device 00004-00078 with start 2023-11-14 10:00:01 and channel 2 not found\n");
}

TEST_F(ForceIVChannelTest, MissingChannelOfAnExistingStartIsReported) {
    // Device and time match, only index 3 does not exist. The side is filled as a whole when a
    // channel matches, so device and start stay empty as well.
    forceIVChannel(m_document.get(), false, 3, -1, localDate(10, 0, 0.0), 0.0, "", s_vName, -1);

    EXPECT_EQ(forcedV(), s_not_found);
    EXPECT_EQ(m_context.prompt.messages(),
              std::vector<std::string>{
                  "V Device 00004-00078 with start 2023-11-14 10:00:00 and channel 4 not found\n"});
}

TEST_F(ForceIVChannelTest, RequestWithoutChannelFindsNothingAndWarnsOfNothing) {
    const double date = localDate(10, 0, 0.0);
    // Index -1 equals no stored channel index, so both searches come back empty. The report treats
    // -1 as not given and stays silent, even though name and date are valid.
    forceIVChannel(m_document.get(), false, -1, -1, date, date, s_iName, s_vName, -1);

    EXPECT_EQ(forcedI(), s_not_found);
    EXPECT_EQ(forcedV(), s_not_found);
    EXPECT_TRUE(m_context.prompt.asked.empty());
    EXPECT_EQ(m_context.views.hints, std::vector<std::int64_t>{380});
}

TEST_F(ForceIVChannelTest, RejectedDeviceNameIsLoggedAndTheOtherSideStillFound) {
    const double date = localDate(10, 0, 0.0);
    // The name makes the device lookup throw. Each side is searched in its own call that catches
    // the exception, so the V side is not affected.
    forceIVChannel(m_document.get(), false, 0, 0, date, date, "unit 3", s_vName, -1);

    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{"CMainFrame::forceIVChannel : invalid name length\n"});
    EXPECT_EQ(forcedI(), s_not_found);
    EXPECT_EQ(forcedV(), (std::array{vDevice(), vStart(0), channelOf(vStart(0), 0)}));
    EXPECT_EQ(m_context.prompt.messages(),
              std::vector<std::string>{
                  "I Device unit 3 with start 2023-11-14 10:00:00 and channel 1 not found\n"});
}

TEST_F(ForceIVChannelTest, DateThatNamesNoInstantIsLoggedAndReported) {
    // The date fails twice: in the search, where the exception is logged and ends the search, and
    // in the report, where it is caught without logging and the number itself is printed. That is
    // why one journal line is expected and the text reads 1e+300.
    forceIVChannel(m_document.get(), false, 0, -1, 1e300, 0.0, "", s_vName, -1);

    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{"CMainFrame::forceIVChannel : time out of range\n"});
    EXPECT_EQ(forcedV(), s_not_found);
    EXPECT_EQ(m_context.prompt.messages(),
              std::vector<std::string>{
                  "V Device 00004-00078 with start 1e+300 and channel 1 not found\n"});
    EXPECT_EQ(m_context.views.hints, std::vector<std::int64_t>{380});
}

struct CompletionCase {
    const char* name;
    bool showOnlyVMatchI;
    bool iWaveChecked;
    bool completed;
};

class CompletionTest : public ForceIVChannelTest,
                       public testing::WithParamInterface<CompletionCase> {};

// The second V start overlaps only the second I start.
TEST_P(CompletionTest, ISideFollowsTheAssociationOfTheVStart) {
    m_context.frame.showOnlyVMatchI = GetParam().showOnlyVMatchI;
    forceIVChannel(m_document.get(), GetParam().iWaveChecked, 1, -1, localDate(10, 2, 0.0), 0.0, "",
                   s_vName, -1);

    EXPECT_EQ(forcedV(), (std::array{vDevice(), vStart(1), channelOf(vStart(1), 1)}));
    // The association yields a device and a start but no channel, so the last id stays empty even
    // when the side was completed.
    const std::array<std::uint64_t, 3> expectedI{iDevice(), iStart(1), s_none};
    EXPECT_EQ(forcedI(), GetParam().completed ? expectedI : s_not_found);
    EXPECT_TRUE(m_context.prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Switches, CompletionTest,
                         testing::Values(CompletionCase{"OnAndChecked", true, true, true},
                                         CompletionCase{"OnButUnchecked", true, false, false},
                                         CompletionCase{"OffButChecked", false, true, false}),
                         [](const testing::TestParamInfo<CompletionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ForceIVChannelTest, FoundISideIsNotReplacedByTheAssociation) {
    m_context.frame.showOnlyVMatchI = true;
    const double date = localDate(10, 0, 0.0);
    forceIVChannel(m_document.get(), true, 1, 0, date, date, s_iName, s_vName, -1);

    // The channel is the telling part: a side taken from the association would have s_none in its
    // place.
    EXPECT_EQ(forcedI(), (std::array{iDevice(), iStart(0), channelOf(iStart(0), 0)}));
}

// Names the kind of result to ask for. The ids are known only once a project is open, while the
// test parameters are set up before that, so resultId() translates the choice during the test.
enum class ResultChoice { None, OfThePair, OfTheVChannelAlone, OfAnotherVChannel, Unknown };

struct ResultCase {
    const char* name;
    ResultChoice choice;
    bool withISide;
    bool accepted;
};

class ResultCheckTest : public ForceIVChannelTest, public testing::WithParamInterface<ResultCase> {
protected:
    std::int64_t resultId(ResultChoice choice) {
        const std::uint64_t vChannel = channelOf(vStart(0), 1);
        switch (choice) {
        case ResultChoice::None:
            return -1;
        case ResultChoice::OfThePair:
            return singleResult(project().listResultByIVChan(vChannel, channelOf(iStart(0), 0)));
        case ResultChoice::OfTheVChannelAlone:
            return singleResult(project().listResultByChan(vChannel));
        case ResultChoice::OfAnotherVChannel:
            // A real result of the project, but of channel 2 of the second V start, while the
            // command is asked for channel 1 of the first.
            return singleResult(project().listResultByChan(channelOf(vStart(1), 2)));
        case ResultChoice::Unknown:
            // The set is ordered, so rbegin() is the highest id, and 100 more is beyond every
            // stored result.
            return static_cast<std::int64_t>(*project().listResults().rbegin() + 100);
        }
        return -1;
    }
    static std::int64_t singleResult(const std::set<std::uint64_t>& ids) {
        // More than one id would make the choice ambiguous, so this is reported. The empty set is
        // handled below, because begin() must not be dereferenced then.
        EXPECT_EQ(ids.size(), 1U);
        return ids.empty() ? -1 : static_cast<std::int64_t>(*ids.begin());
    }
};

TEST_P(ResultCheckTest, KeepsOnlyAResultOfTheChannelsFound) {
    const std::int64_t result = resultId(GetParam().choice);
    const double date = localDate(10, 0, 0.0);
    forceIVChannel(m_document.get(), false, 1, GetParam().withISide ? 0 : -1, date,
                   GetParam().withISide ? date : 0.0, GetParam().withISide ? s_iName : "", s_vName,
                   result);

    EXPECT_EQ(m_document->forcedResult,
              GetParam().accepted ? static_cast<std::uint64_t>(result) : s_none);
}

// Not accepted selects no result: not the project's first (id 1).
INSTANTIATE_TEST_SUITE_P(
    Results, ResultCheckTest,
    testing::Values(
        ResultCase{"NoneAsked", ResultChoice::None, true, false},
        ResultCase{"OfThePair", ResultChoice::OfThePair, true, true},
        ResultCase{"OfTheVChannelWithoutISide", ResultChoice::OfTheVChannelAlone, false, true},
        ResultCase{"OfAnotherVChannel", ResultChoice::OfAnotherVChannel, true, false},
        ResultCase{"OfAnotherVChannelWithoutISide", ResultChoice::OfAnotherVChannel, false, false},
        ResultCase{"UnknownId", ResultChoice::Unknown, true, false}),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(ForceIVChannelTest, ResultWithoutVSideIsNotAccepted) {
    // An existing result of the very channel index asked for; it is refused only because the date,
    // one second late, leaves the V side without a channel.
    const std::int64_t result =
        static_cast<std::int64_t>(*project().listResultByChan(channelOf(vStart(0), 1)).begin());
    forceIVChannel(m_document.get(), false, 1, -1, localDate(10, 0, 1.0), 0.0, "", s_vName, result);
    EXPECT_EQ(m_document->forcedResult, s_none);
}

TEST_F(ForceIVChannelTest, WithoutDocumentOrProjectNothingHappens) {
    // This date matches no start and would raise a warning if the search ran, so the empty prompt
    // shows that the command returned early.
    const double date = localDate(10, 0, 1.0);
    forceIVChannel(nullptr, false, 1, 0, date, date, s_iName, s_vName, -1);
    m_document->projectFile.reset();
    forceIVChannel(m_document.get(), false, 1, 0, date, date, s_iName, s_vName, -1);

    EXPECT_TRUE(m_context.prompt.asked.empty());
    // Not even the hint is sent, unlike in a search that finds nothing.
    EXPECT_TRUE(m_context.views.hints.empty());
    EXPECT_EQ(forcedV(), s_not_found);
}

class TwinUnitsTest : public ForceIVChannelTest, public testing::WithParamInterface<bool> {};

// One name, two devices: the one with the lower id, the first imported, is
// searched first and wins.
TEST_P(TwinUnitsTest, LowerDeviceIdWins) {
    const bool samrelFirst = GetParam();
    const testsupport::TemporaryDirectory folder;
    // Replaces the survey opened by SetUp, so the lookups below read the twin project.
    open(writeTwinVUnitsProject(folder.path(), samrelFirst));
    const std::uint64_t samrel = deviceOf(s_vName, DeviceType_t::Samrel);
    const std::uint64_t plain = deviceOf(s_vName, DeviceType_t::VTarkel);
    // Checks that the import order really decided the order of the ids; without that, the expected
    // winner below would be wrong, so the test stops here.
    ASSERT_EQ(samrel < plain, samrelFirst);

    // Both devices have a start at this time with a channel 0, so nothing but the id order can
    // decide between them.
    forceIVChannel(m_document.get(), false, 0, -1, localDate(10, 0, 0.0), 0.0, "", s_vName, -1);

    const std::uint64_t winner = samrelFirst ? samrel : plain;
    const std::uint64_t start = startAt(winner, s_first_start_utc);
    EXPECT_EQ(forcedV(), (std::array{winner, start, channelOf(start, 0)}));
}

INSTANTIATE_TEST_SUITE_P(ImportOrders, TwinUnitsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // The parameter is samrelFirst, so the name tells which unit was
                             // imported first and should win.
                             return std::string(info.param ? "SamrelFirst" : "TarkelFirst");
                         });
