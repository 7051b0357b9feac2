#include "commonkit/ProgressCallback.h"
#include "platform/h5/File.h"
#include "platform/h5/RawChunks.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "projectstore/project/tests/FakeRecordingReader.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "signalcore/model/IV_File_Reader.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/PositiveStackTruth.h"
#include "testsupport/recordings/StandardSurvey.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The standard survey: one I unit and one V unit recording one sequence of
// six periods of 8 s (factor 4, 1000 A) at 10 ms from the same whole
// second, the V unit with two channels of 2 and 1 Ohm, each with its noise
// and drift.
const recordings::SurveyPlan s_plan;
const double s_sigma_v = s_plan.voltageNoise;
const double s_sigma_i = s_plan.currentNoise;
const double s_period = s_plan.period;

// The Tarkel reader registers itself while its library loads, and nothing
// else here names the library: naming the reader's id keeps the library
// linked, whatever the linker drops as unneeded.
[[maybe_unused]] const std::uint64_t s_tarkel_reader = IAB_VMN_File::s_registration_id;

class QuietCallback : public ProjectProcessorProcessCallbackDummy {
public:
    ProgressCallback* getProgressCallback() override { return &m_progress; }

private:
    DummyProgressCallback m_progress;
};

// A bound of six standard deviations of the mean of `samples` noisy samples.
double noiseBound(double sigma, double samples) {
    return 6.0 * sigma / std::sqrt(samples);
}

recordings::PositiveStackTruth truthOf(const recordings::SurveySetup& setup,
                                       const std::vector<double>& model,
                                       const InjectionResult& result) {
    const auto onTime = static_cast<std::uint64_t>(std::llround(s_period / 4 / 0.01));
    return recordings::positiveStackTruth(setup.injection, model, result, onTime);
}

// Vp and the IP windows of the positive stacks, and R when the result has
// its I channel (a V start alone has no measured current).
void expectNearTruth(const recordings::SurveySetup& setup, const recordings::Trace& trace,
                     const InjectionResult& result, bool withI, const std::string& what) {
    const recordings::PositiveStackTruth truth = truthOf(setup, trace.model, result);
    ASSERT_GT(truth.stacks, 0.0) << what;
    const IPResult& positive = result.getPosResult();
    const double vpSamples =
        static_cast<double>(s_period / 4 / 0.01 - static_cast<double>(result.getVDelay()) -
                            static_cast<double>(result.getVEnd())) *
        truth.stacks;
    const double vpBound = noiseBound(s_sigma_v, vpSamples);
    EXPECT_NEAR(positive.getPolarizationVoltage(), truth.vp, vpBound) << what << " Vp";
    const double current = setup.injection.current;
    const double resistanceBound =
        std::abs(truth.resistance) *
        (vpBound / std::abs(truth.vp) + 2.0 * noiseBound(s_sigma_i, vpSamples) / current);
    if (withI) {
        EXPECT_NEAR(positive.getPolarizationVoltage() / positive.getInjectedCurrent(),
                    truth.resistance, resistanceBound)
            << what << " R";
    }
    const std::vector<double>& windows = positive.getAsc().getMIp();
    ASSERT_EQ(windows.size(), truth.ascending.size()) << what;
    const std::vector<std::uint64_t>& tm = result.getTM();
    const double lastSamples = static_cast<double>(tm[tm.size() - 1] - tm[tm.size() - 2]);
    for (std::size_t j = 0; j < windows.size(); ++j) {
        const double samples = static_cast<double>(tm[j + 1] - tm[j]);
        const double bound = std::hypot(noiseBound(s_sigma_v, samples * truth.stacks),
                                        noiseBound(s_sigma_v, lastSamples * truth.stacks)) /
                             std::abs(truth.vp);
        EXPECT_NEAR(windows[j], truth.ascending[j], bound) << what << " window " << j;
    }
}

// The standard survey's recordings as the Tarkel units write them, in a
// folder of their own.
class GeneratedFiles {
public:
    explicit GeneratedFiles(const recordings::SurveyPlan& plan = s_plan)
        : m_survey(plan), m_setup(m_survey.setup()),
          m_paths(m_survey.writeTarkelFiles(m_folder.path())) {}

    std::string iPath() const { return m_paths.at(0).string(); }
    std::string vPath() const { return m_paths.at(1).string(); }
    std::vector<std::string> paths() const { return {m_paths.begin(), m_paths.end()}; }

    // A new project with the recordings imported through the real reader.
    std::shared_ptr<ProjectFile> projectOf(const std::vector<std::string>& paths) const {
        const auto project = emptyProject();
        importInto(*project, paths);
        return project;
    }

    std::shared_ptr<ProjectFile> emptyProject() const {
        return std::make_shared<ProjectFile>(projectPath().string(), false);
    }

    std::filesystem::path projectPath() const { return m_folder.path() / "survey.h5"; }

    static void importInto(ProjectFile& project, const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path));
            EXPECT_NE(reader, nullptr) << path;
            if (reader)
                project.copy(*reader);
        }
    }

    // Every stored result is near what the noiseless model gives, with or
    // without its I channel.
    void expectStoredTruth(ProjectFile& project, bool withI) const {
        const auto results = project.getAllProjectResults();
        ASSERT_EQ(results.size(), m_setup.channels.size());
        for (const auto& [id, result] : results) {
            const std::uint64_t index = result->getProjectVChan()->getChannel();
            ASSERT_LT(index, m_survey.survey().voltages.size());
            EXPECT_EQ(result->getProjectIChan() != nullptr, withI);
            expectNearTruth(m_setup, m_survey.survey().voltages[index], *result, withI,
                            "channel " + std::to_string(index));
        }
    }

private:
    testsupport::TemporaryDirectory m_folder;
    recordings::StandardSurvey m_survey;
    const recordings::SurveySetup& m_setup;
    std::vector<std::filesystem::path> m_paths;
};

// Recordings of the generator imported with the real reader, processed by
// SignalCore through the pipeline, stored and repacked: the project then
// holds what the generator's noiseless model says.
TEST(ProcessingRecordings, StoresTheResultsOfEveryMatch) {
    const GeneratedFiles files;
    const auto project = files.projectOf({files.iPath(), files.vPath()});
    {
        ProjectProcessor processor(project);
        processor.checkOverlap();
        ASSERT_EQ(processor.getIVOverlap().getNmatch(), 1u);
        QuietCallback callback;
        processor.processData(ProjectProcessorOptions(), callback, 2);
    }
    files.expectStoredTruth(*project, true);
}

// Without I recording, the V start is processed alone and its results are
// stored without I channel.
TEST(ProcessingRecordings, StoresTheResultsOfAVStartAlone) {
    const GeneratedFiles files;
    const auto project = files.projectOf({files.vPath()});
    {
        ProjectProcessor processor(project);
        processor.checkOverlap();
        QuietCallback callback;
        processor.processData(ProjectProcessorOptions(), callback, 2);
    }
    files.expectStoredTruth(*project, false);
}

// A run ends its change of the project as every change does, by writing the
// file to disk: the bytes of the file, copied while the project stays open,
// hold the run's results.
TEST(ProcessingRecordings, TheResultsAreOnTheDiskOnceTheRunEnds) {
    const GeneratedFiles files;
    const auto project = files.projectOf({files.iPath(), files.vPath()});
    ProjectProcessor processor(project);
    processor.checkOverlap();
    QuietCallback callback;
    processor.processData(ProjectProcessorOptions(), callback, 2);

    const testsupport::TemporaryDirectory elsewhere;
    const std::filesystem::path copyPath = elsewhere.path() / "copy.h5";
    std::filesystem::copy_file(files.projectPath(), copyPath);
    ProjectFile copy(copyPath.string(), ProjectFile::Access::ReadOnly);
    files.expectStoredTruth(copy, true);
}

// A unit imported first and erased before the run leaves the survey's
// records ids above 1, and its samples free space that the run does not
// fill: the closing repack numbers the records from 1 again, and the
// processor then names its channels, starts and devices by the ids of the
// repacked project.
TEST(ProcessingRecordings, TheProcessorFollowsTheIdsThatTheRepackGives) {
    const GeneratedFiles files;
    const auto project = files.emptyProject();
    importtests::FakeStart erasedStart = importtests::countingStart(0, 1'000'000'000, 100'000, {1});
    // Samples that do not compress, so that erasing them frees their size.
    std::vector<double>& samples = erasedStart.channels.front().samples;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::sin(0.1 * static_cast<double>(i * i));
    importtests::FakeRecordingReader erased("erased.fake", {DeviceType_t::VTarkel, 999, 99},
                                            {erasedStart});
    project->copy(erased);
    const std::uint64_t erasedDevice = *project->listDevices().begin();
    GeneratedFiles::importInto(*project, {files.iPath(), files.vPath()});
    project->eraseByDevice(erasedDevice);
    ProjectProcessor processor(project);
    processor.checkOverlap();
    const ProjectProcessor::ChannelMap iBefore = processor.getI();
    QuietCallback callback;
    processor.processData(ProjectProcessorOptions(), callback, 2);

    const auto iAfter = project->listChansByStatusByDevice(Channel_Data_t::I, true);
    const auto vAfter = project->listChansByStatusByDevice(Channel_Data_t::V, true);
    ASSERT_NE(iAfter, iBefore) << "the repack kept the ids";
    EXPECT_EQ(processor.getI(), iAfter);
    EXPECT_EQ(processor.getV(), vAfter);
    const AssociatiedIV expected = ProjectProcessor::checkOverlap(project, iAfter, vAfter);
    const AssociatiedIV& association = processor.getIVOverlap();
    EXPECT_EQ(association.getNmatch(), 1u);
    EXPECT_EQ(association.getListStatusI(), expected.getListStatusI());
    EXPECT_EQ(association.getVMatch(), expected.getVMatch());
    EXPECT_EQ(association.getListChannels(), expected.getListChannels());
    files.expectStoredTruth(*project, true);
}

// Cuts the first stored chunk of the samples of `start` to half its bytes.
void cutFirstSampleChunk(const std::string& path, std::uint64_t start) {
    const h5::File file = h5::File::open(path, h5::File::Access::ReadWrite);
    h5::DataSet data = file.group("timeseries/" + std::to_string(start)).dataSet("data");
    std::vector<std::uint8_t> bytes = h5::readRawChunk(data, 0).bytes;
    bytes.resize(bytes.size() / 2);
    h5::writeRawChunk(data, 0, bytes);
}

// The input stage only reads the stored chunks of a start; the process stage
// decodes them before the processing, which would take a failure inside it
// for that of a channel: a chunk that does not inflate fails the whole run,
// on one worker and on a pipeline, and no result is stored.
TEST(ProcessingRecordings, ASampleChunkThatDoesNotInflateFailsTheRun) {
    const GeneratedFiles files;
    for (const unsigned workers : {1u, 2u}) {
        SCOPED_TRACE(workers);
        const testsupport::TemporaryDirectory folder;
        const std::string path = (folder.path() / "survey.h5").string();
        std::uint64_t vStart = 0;
        {
            ProjectFile project(path, false);
            GeneratedFiles::importInto(project, files.paths());
            const auto vStarts = project.listChansByStatusByDevice(Channel_Data_t::V, true);
            ASSERT_EQ(vStarts.size(), 1u);
            vStart = vStarts.begin()->second.begin()->first;
        }
        cutFirstSampleChunk(path, vStart);
        const auto project = std::make_shared<ProjectFile>(path, false);
        ProjectProcessor processor(project);
        processor.checkOverlap();
        ASSERT_EQ(processor.getIVOverlap().getNmatch(), 1u);
        QuietCallback callback;
        try {
            processor.processData(ProjectProcessorOptions(), callback, workers);
            ADD_FAILURE() << "the run ended without an error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("does not inflate"), std::string::npos)
                << error.what();
        }
        EXPECT_TRUE(project->getAllProjectResults().empty());
    }
}

// The bits of every stored value of a result that the processing computes,
// both polarities, in the order of the result ids.
void appendBits(const std::vector<double>& from, std::vector<std::uint64_t>& to) {
    for (const double value : from)
        to.push_back(std::bit_cast<std::uint64_t>(value));
}

void appendPolarity(const IPResult& polarity, std::vector<std::uint64_t>& values) {
    appendBits({polarity.getPolarizationVoltage(), polarity.getPolarizationVoltageError(),
                polarity.getInjectedCurrent(), polarity.getInjectedCurrentError()},
               values);
    appendBits(polarity.getAsc().getMIp(), values);
    appendBits(polarity.getAsc().getMIpError(), values);
}

struct StoredValues {
    std::vector<std::uint64_t> ids;
    std::vector<std::uint64_t> windows;
    std::vector<std::uint64_t> values;

    bool operator==(const StoredValues&) const = default;
};

StoredValues storedValues(ProjectFile& project) {
    StoredValues stored;
    for (const auto& [id, result] : project.getAllProjectResults()) {
        stored.ids.push_back(id);
        const std::vector<std::uint64_t>& tm = result->getTM();
        stored.windows.insert(stored.windows.end(), tm.begin(), tm.end());
        appendPolarity(result->getPosResult(), stored.values);
        appendPolarity(result->getNegResult(), stored.values);
    }
    return stored;
}

// Four V units recording at once give four V starts against the one I
// start: the stored results are the same, bit for bit, on one worker (the
// serial run) and on pipelines of two and seven.
TEST(ProcessingRecordings, TheStoredResultsAreTheSameOnAnyNumberOfWorkers) {
    recordings::SurveyPlan plan = s_plan;
    plan.voltageUnits.clear();
    for (std::uint16_t unit = 0; unit < 4; ++unit)
        plan.voltageUnits.push_back({.earths = {recordings::Earth{.resistance = 2.0 + unit},
                                                recordings::Earth{.resistance = 1.0}},
                                     .userSerial = static_cast<std::uint16_t>(4 + unit),
                                     .serial = static_cast<std::uint16_t>(78 + unit)});
    const GeneratedFiles files(plan);
    std::vector<StoredValues> runs;
    for (const unsigned workers : {1u, 2u, 7u}) {
        const testsupport::TemporaryDirectory folder;
        const auto project =
            std::make_shared<ProjectFile>((folder.path() / "survey.h5").string(), false);
        GeneratedFiles::importInto(*project, files.paths());
        ProjectProcessor processor(project);
        processor.checkOverlap();
        ASSERT_EQ(processor.getIVOverlap().getNmatch(), 4u);
        QuietCallback callback;
        processor.processData(ProjectProcessorOptions(), callback, workers);
        runs.push_back(storedValues(*project));
    }
    ASSERT_EQ(runs[0].ids.size(), 8u);
    EXPECT_TRUE(runs[1] == runs[0]) << "two workers";
    EXPECT_TRUE(runs[2] == runs[0]) << "seven workers";
}

} // namespace
