/*
 * Checks that the generated projects, recorder files, BINX exports and damaged copies hold what
 * the survey behind them says. The survey kept in memory is the reference: the helpers open what
 * was written and compare its devices, starts, channels and samples with that survey, start by
 * start. Most checks run over a table of surveys that vary the delay, the zones, the number of
 * starts and their length. The damage tests share one survey project and make a new copy for each
 * test.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "recorderloader/binx/BINX_File.h"
#include "signalcore/model/IV_File_Reader.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerprojects/DamagedProjects.h"
#include "testsupport/viewerprojects/SurveyProjects.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace viewerprojects;

// One row of the survey table: the name becomes part of the test's name and the options go to the
// generator unchanged.
struct SurveyCase {
    const char* name;
    SurveyOptions options;
};

// GoogleTest accepts letters, digits and underscores in these names and needs them unique within a
// suite.
std::string caseName(const testing::TestParamInfo<SurveyCase>& info) {
    return info.param.name;
}

// Other tests pick rows by position: 0 and 1 for the recorder files, 1 for the file names and 3
// for the model values. New rows therefore belong at the end.
const std::vector<SurveyCase> s_surveys = {
    {"OneStartEachInUtc", {}},
    {"TwoStartsEachTwoHoursEastVThreeSecondsLater",
     {.startTime = 1'710'235'800,
      .vDelay = 3,
      .iGmtOffset = 7200,
      .vGmtOffset = 7200,
      .startCount = 2}},
    {"OneStartWithResultsUnitsInOtherZones",
     {.iGmtOffset = -3600, .vGmtOffset = 19800, .withResults = true}},
    {"TwoStartsWithResultsVTwoSecondsEarlier",
     {.vDelay = -2, .iGmtOffset = 3600, .vGmtOffset = 3600, .startCount = 2, .withResults = true}},
    {"ThreeStartsOfTwentySecondsWithResults",
     {.startCount = 3, .startSeconds = 20, .withResults = true}},
};

// The statuses of the device of that type, in start-index order.
std::vector<std::shared_ptr<ProjectBareDeviceStatus>> startsOf(ProjectFile& project,
                                                               DeviceType_t type) {
    std::vector<std::shared_ptr<ProjectBareDeviceStatus>> starts;
    for (const std::uint64_t device : project.listDevices()) {
        // A survey project has one device of each type. With two of one type their starts would be
        // merged here, and a position in the list would no longer be a start number.
        if (project.getProjectDevice(device)->getType() != type)
            continue;
        for (const std::uint64_t status : project.listStatusByDevice(device))
            starts.push_back(project.getProjectBareStatus(status));
    }
    // The comparisons pair entry k with start k of the survey, so the order must come from the
    // start index and not from the order in which the IDs are listed.
    std::sort(starts.begin(), starts.end(),
              [](const auto& a, const auto& b) { return a->getStart() < b->getStart(); });
    return starts;
}

struct DeviceExpectation {
    DeviceType_t type;
    std::uint16_t userSerial;
    std::uint16_t serial;
    int gmtOffset;
    std::size_t channels;
};

// The devices, starts and channels of the survey: the devices with their
// serials, their starts with their zones and channels. The starts of
// recordings also begin at the recorders' times and count their samples; a
// project of results alone knows neither.
enum class Starts { Recorded, OfResults };

void expectSurveyLayout(ProjectFile& project, const SurveyRecordings& survey,
                        Starts kind = Starts::Recorded) {
    // The expected serials are the default constants, so a survey made with other values in
    // iSerial or vSerial would not pass this check.
    const SurveyOptions& options = survey.options;
    const DeviceExpectation devices[] = {
        {DeviceType_t::ITarkel, s_i_user_serial, s_i_serial, options.iGmtOffset, 1},
        {DeviceType_t::VTarkel, s_v_user_serial, s_v_serial, options.vGmtOffset, s_v_channels}};
    // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on
    // with its next line.
    ASSERT_EQ(project.listDevices().size(), 2u);
    for (const DeviceExpectation& device : devices) {
        const auto starts = startsOf(project, device.type);
        ASSERT_EQ(starts.size(), options.startCount) << static_cast<int>(device.type);
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const auto& start = starts[k];
            // The label tells which device and start failed, since the same expectations run for
            // both devices and all starts.
            const std::string what = "type " + std::to_string(static_cast<int>(device.type)) +
                                     " start " + std::to_string(k);
            EXPECT_EQ(start->getDevice()->getUserSerialNumber(), device.userSerial) << what;
            EXPECT_EQ(start->getDevice()->getSerialNumber(), device.serial) << what;
            EXPECT_EQ(start->getGmtOffset(), device.gmtOffset) << what;
            EXPECT_EQ(project.listChannelsByStatus(start->getID()).size(), device.channels) << what;
            // The serials, zones and channel counts above are checked for both kinds; start times
            // and sample counts need recordings.
            if (kind == Starts::OfResults)
                continue;
            EXPECT_EQ(start->getStartTime(), device.type == DeviceType_t::ITarkel
                                                 ? iStartTime(survey, k)
                                                 : vStartTime(survey, k))
                << what;
            // Every 10 ms over the whole start.
            EXPECT_EQ(start->getNsample(), static_cast<std::uint64_t>(options.startSeconds) * 100)
                << what;
        }
    }
}

// Sends each value through float and back, because the samples lose their double precision on the
// way into the project. 0.1, for instance, comes back as about 0.1000000015. With the same
// rounding on the expected side, the samples can be compared exactly and need no tolerance.
std::vector<double> asStored(const std::vector<double>& samples) {
    std::vector<double> stored;
    for (const double sample : samples)
        stored.push_back(static_cast<float>(sample));
    return stored;
}

// The traces of the device's channels, in channel order.
std::vector<const recordings::Trace*> tracesOf(const recordings::Survey& recorded,
                                               DeviceType_t type) {
    if (type == DeviceType_t::ITarkel)
        return {&recorded.current};
    std::vector<const recordings::Trace*> traces;
    for (const recordings::Trace& trace : recorded.voltages)
        traces.push_back(&trace);
    return traces;
}

// The channels of every start of the device hold the samples the generator
// recorded, and the PPS marks of its unit.
void expectSamples(ProjectFile& project, const SurveyRecordings& survey, DeviceType_t type) {
    const auto starts = startsOf(project, type);
    // The loop indexes the survey's starts by the position in this list, so unequal sizes must end
    // the check here.
    ASSERT_EQ(starts.size(), survey.starts.size());
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const recordings::Survey& recorded = survey.starts[k].survey;
        const auto traces = tracesOf(recorded, type);
        const auto table = project.getDataTable(starts[k]->getID());
        std::vector<bool> pps;
        table->getPPS(pps);
        // The two units have PPS marks of their own, which can differ when the V unit starts at
        // another time.
        EXPECT_EQ(pps, type == DeviceType_t::VTarkel ? recorded.voltagePps : recorded.currentPps)
            << "start " << k;
        for (std::size_t c = 0; c < traces.size(); ++c) {
            std::vector<double> samples;
            // The table's channel number is the position in the trace list, both counted from 0.
            table->getChannel(c, samples);
            EXPECT_EQ(samples, asStored(traces[c]->samples)) << "start " << k << " channel " << c;
        }
    }
}

void expectSamples(ProjectFile& project, const SurveyRecordings& survey) {
    // Both devices are checked even when the first one fails, as a failed ASSERT ends just the
    // inner call.
    expectSamples(project, survey, DeviceType_t::ITarkel);
    expectSamples(project, survey, DeviceType_t::VTarkel);
}

// GoogleTest builds a new fixture for each test, so each one writes into its own folder. The
// projects opened in a test body are destroyed before the fixture and its folder.
class SurveyProjectTest : public testing::TestWithParam<SurveyCase> {
protected:
    testsupport::TemporaryDirectory m_folder;
};

TEST_P(SurveyProjectTest, HoldsTheDevicesStartsAndSamplesOfTheSurvey) {
    const SurveyProject survey = writeSurveyProject(m_folder.path(), GetParam().options);
    ProjectFile project(survey.path.string(), false);
    expectSurveyLayout(project, survey.recordings);
    EXPECT_EQ(project.listChannels(true).size(),
              (1 + s_v_channels) * GetParam().options.startCount);
    expectSamples(project, survey.recordings);
}

// One result per V channel and start when asked, each of a V channel with
// the I channel of the same start; none otherwise.
TEST_P(SurveyProjectTest, HoldsTheResultsOfEverySynchronisedPairWhenAsked) {
    const SurveyProject survey = writeSurveyProject(m_folder.path(), GetParam().options);
    ProjectFile project(survey.path.string(), false);
    const auto results = project.getAllProjectResults();
    if (!GetParam().options.withResults) {
        EXPECT_TRUE(results.empty());
        return;
    }
    // Three results for one start, six for two and nine for three.
    ASSERT_EQ(results.size(), s_v_channels * GetParam().options.startCount);
    std::set<std::uint64_t> vChannels;
    for (const auto& [id, result] : results) {
        ASSERT_NE(result->getProjectIChan(), nullptr) << id;
        vChannels.insert(result->getProjectVChan()->getID());
        EXPECT_EQ(result->getProjectIChan()->getBareDeviceStatus()->getStart(),
                  result->getProjectVChan()->getBareDeviceStatus()->getStart())
            << id;
    }
    // No V channel occurs twice. As the number of results equals the number of V channels over all
    // starts, each of them has exactly one.
    EXPECT_EQ(vChannels.size(), results.size());
}

INSTANTIATE_TEST_SUITE_P(Surveys, SurveyProjectTest, testing::ValuesIn(s_surveys), caseName);

// The mean of what the model gives for the positive stacks of the start
// that fit in it, with the windows of the result.
double modelResistanceOfStacks(const SurveyRecordings& survey, std::size_t start,
                               std::size_t channel, const InjectionResult& result) {
    // A quarter of the period at 10 ms per sample: 4 / 4 / 0.01 = 100 samples with the current on.
    const auto onTime = static_cast<std::uint64_t>(s_period / 4.0 / 0.01);
    const recordings::Windows windows{result.getVDelay(), result.getVEnd(), onTime, result.getTM()};
    const std::vector<std::uint64_t> fronts = frontSamples(survey, start);
    double sum = 0.0;
    double stacks = 0.0;
    // Fronts alternate in sign, so the even positions are the positive ones as long as the first
    // front inside the V recording is positive. That holds for the survey used below, whose V unit
    // starts 2 s early and meets the first front at sample 300. A V start after that front would
    // shift the signs.
    for (std::size_t j = 0; j < fronts.size(); j += 2) {
        // A stack needs its on-time and the off-time after it, 200 samples together: a front at
        // 5900 would reach 6100 and is left out. The limit is the length of a 60 s start, so this
        // helper does not suit surveys with shorter ones.
        if (fronts[j] + 2 * onTime > s_samples_per_start)
            continue;
        sum += expectedStack(survey, start, channel, fronts[j], windows).resistance;
        stacks += 1.0;
    }
    // Without a fitting stack this is 0 / 0, a NaN, and the comparison in the caller fails instead
    // of passing unnoticed.
    return sum / stacks;
}

// The model values of the kit belong to the start and the channel of the
// project that carry the same numbers: the stored results find them, and
// they lie between R0 (1 - m) and R0.
TEST(ModelValues, AreThoseOfTheStoredResults) {
    testsupport::TemporaryDirectory folder;
    // This row has two starts and a V unit that begins 2 s early, so a start or a sample offset
    // taken wrongly would look up the wrong stacks.
    const SurveyProject survey = writeSurveyProject(folder.path(), s_surveys[3].options);
    ProjectFile project(survey.path.string(), false);
    const auto results = project.getAllProjectResults();
    // Without this check an empty project would skip the loop and pass.
    ASSERT_FALSE(results.empty());
    for (const auto& [id, result] : results) {
        const std::size_t start = result->getProjectVChan()->getBareDeviceStatus()->getStart();
        const std::size_t channel = result->getProjectVChan()->getChannel();
        const double expected = modelResistanceOfStacks(survey.recordings, start, channel, *result);
        const IPResult& positive = result->getPosResult();
        // The measured side is voltage over current from the noisy recording, and the expected
        // side is the noiseless model. The tolerance is 0.1 %, or about 0.0024 for the 2.4 of
        // channel 0.
        EXPECT_NEAR(positive.getPolarizationVoltage() / positive.getInjectedCurrent(), expected,
                    1e-3 * expected)
            << "start " << start << " channel " << channel;
        const recordings::Earth& earth = modelEarth(survey.recordings, channel);
        // The model value must lie strictly between the bounds: 2.304 and 2.4 for channel 0, 0.736
        // and 0.8 for channel 2. This catches a helper whose own values are off, which the
        // comparison above could not tell from a wrong result.
        EXPECT_LT(expected, modelResistance(survey.recordings, channel));
        EXPECT_GT(expected, earth.resistance * (1.0 - earth.chargeability));
    }
}

// Tests the recorder files by themselves, without the project writer, so that a failure here
// points at the files or their import.
class RecorderFilesTest : public testing::TestWithParam<SurveyCase> {
protected:
    testsupport::TemporaryDirectory m_folder;
};

// The files import into a new project as the survey project holds them.
TEST_P(RecorderFilesTest, ImportIntoTheSurvey) {
    const SurveyRecordings survey = generateSurveyRecordings(GetParam().options);
    // The recordings go into a subfolder that does not exist yet, which leaves the writer to
    // create it, and import.h5 stays beside it.
    const SurveyRecorderFiles files = writeSurveyRecorderFiles(m_folder.path() / "units", survey);
    ProjectFile project((m_folder.path() / "import.h5").string(), false);
    for (const auto& path : {files.current, files.voltage}) {
        const std::unique_ptr<IV_File_Reader> reader(
            IV_File_Reader::buildFileReader(path.string()));
        // The reader is dereferenced next, so a file that no reader takes must end the test here.
        ASSERT_NE(reader, nullptr) << path;
        project.copy(*reader);
    }
    expectSurveyLayout(project, survey);
    expectSamples(project, survey);
}

// These two rows cover one start in UTC and two starts with a zone and a V delay. The rows that
// ask for results would add no new kind of file, as withResults plays no part in writing the
// recordings.
INSTANTIATE_TEST_SUITE_P(Surveys, RecorderFilesTest, testing::Values(s_surveys[0], s_surveys[1]),
                         caseName);

// The names carry the units' numbers and their local time of the first
// start: 2024-03-12 09:30:00 UTC is 11:30:00 at UTC + 2 h.
TEST(RecorderFileNames, CarryTheUnitsAndTheirLocalStartTime) {
    testsupport::TemporaryDirectory folder;
    const SurveyRecorderFiles files =
        writeSurveyRecorderFiles(folder.path(), generateSurveyRecordings(s_surveys[1].options));
    // The V unit's name ends three seconds later because of the delay of 3 s in this row, and the
    // user serials 3 and 4 stand before the serials 77 and 78.
    EXPECT_EQ(files.current.filename(), "in3-77@031224_113000.iab");
    EXPECT_EQ(files.voltage.filename(), "vp4-78@031224_113003.vmn");
}

// Units in UTC: the records carry local dates and no zone.
TEST(ResultsOnlyProject, HoldsTheResultsWithoutSamples) {
    testsupport::TemporaryDirectory folder;
    // withResults is left unset here, as the writer sets it itself. The zones stay at 0, which the
    // layout check relies on when it compares the offsets.
    const ResultsOnlyProject results = writeResultsOnlyProject(folder.path(), {.startCount = 2});
    ProjectFile project(results.path.string(), false);
    // Three V channels in two starts give six results.
    EXPECT_EQ(project.listResults().size(), s_v_channels * 2);
    // The channels exist, as the layout check below counts them, but none of them has samples.
    EXPECT_TRUE(project.listChannels(true).empty());
    expectSurveyLayout(project, results.source.recordings, Starts::OfResults);
}

TEST(BinxFile, HoldsOneRecordPerResult) {
    testsupport::TemporaryDirectory folder;
    // With a single start the project holds three results, one per V channel, so three records are
    // expected in the export.
    const SurveyProject survey = writeSurveyProject(folder.path(), {.withResults = true});
    const auto binxPath = folder.path() / "export.binx";
    writeBinxFile(survey.path, binxPath);
    const BINX_File file(binxPath.string());
    EXPECT_EQ(file.getDatas().size(), s_v_channels);
    // The software code given at export must come back unchanged when the file is read.
    EXPECT_EQ(file.getSoftware(), static_cast<BINX_File::Software>(4));
}

// One kind of damage with its expected outcome. The name serves both as the test's name and as the
// file name of the copy.
struct DamageCase {
    const char* name;
    ProjectDamage damage;
    bool repairable;
};

// The tests share one survey project, written once before the first of them and deleted after the
// last, because building it is the same work for each. They must leave it unchanged and open
// copies or read from it.
class DamagedCopyTest : public testing::TestWithParam<DamageCase> {
protected:
    static void SetUpTestSuite() {
        s_folder = new testsupport::TemporaryDirectory;
        s_survey = new SurveyProject(writeSurveyProject(s_folder->path()));
    }
    static void TearDownTestSuite() {
        // The survey goes first and the folder that holds its files after it, the reverse of their
        // creation.
        delete s_survey;
        delete s_folder;
    }

    std::filesystem::path damagedCopy() const {
        // The tests with the same damage use the same path. The copy replaces the file left by the
        // test before, so a repair made there has no effect on the next one.
        const auto path = s_folder->path() / (std::string(GetParam().name) + ".h5");
        writeDamagedCopy(s_survey->path, path, GetParam().damage);
        return path;
    }

    static testsupport::TemporaryDirectory* s_folder;
    static SurveyProject* s_survey;
};

testsupport::TemporaryDirectory* DamagedCopyTest::s_folder = nullptr;
SurveyProject* DamagedCopyTest::s_survey = nullptr;

TEST_P(DamagedCopyTest, FailsToOpenWithoutRepair) {
    const auto path = damagedCopy();
    try {
        // Builds a temporary project just to see the constructor throw. If it does not, the next
        // line records the failure, which raises no exception and so never reaches the handler.
        ProjectFile(path.string(), false);
        ADD_FAILURE() << "the damaged copy opened";
    } catch (const std::exception& error) {
        // The exact text is checked for the broken link alone, since the project code reports that
        // itself; for the unreadable files any standard exception will do.
        if (GetParam().damage == ProjectDamage::BrokenLink) {
            EXPECT_STREQ(error.what(), "channel associated with unknown status");
        }
    }
}

TEST_P(DamagedCopyTest, OpensWithRepairOnlyWhenRepairable) {
    const auto path = damagedCopy();
    if (!GetParam().repairable) {
        // Even with repair requested these files cannot be read. The type of the exception is left
        // open.
        EXPECT_ANY_THROW(ProjectFile(path.string(), true));
        return;
    }
    // The first opening repairs the copy and closes it at the end of the statement. The second
    // opens it without repair, which works only if the repair reached the file on disk.
    ProjectFile(path.string(), true);
    ProjectFile project(path.string(), false);
    expectSurveyLayout(project, s_survey->recordings);
}

TEST_P(DamagedCopyTest, LeavesTheProjectWhole) {
    // The returned path is not needed: the damage is done for its possible effect on the shared
    // project, which is opened next without repair.
    damagedCopy();
    ProjectFile project(s_survey->path.string(), false);
    expectSurveyLayout(project, s_survey->recordings);
}

// Three kinds of damage times three tests give nine runs, and a new ProjectDamage value is tested
// only once it has a row here.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedCopyTest,
                         testing::Values(DamageCase{"BrokenLink", ProjectDamage::BrokenLink, true},
                                         DamageCase{"OverwrittenSuperblock",
                                                    ProjectDamage::OverwrittenSuperblock, false},
                                         DamageCase{"Truncated", ProjectDamage::Truncated, false}),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                             return info.param.name;
                         });

} // namespace
