#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "signalcore/model/IV_File_Reader.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/Recordings.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double s_sigma_v = 1.0;
constexpr double s_sigma_i = 0.5;
constexpr double s_period = 8.0;
constexpr unsigned s_periods = 6;

// One I unit and one V unit recording one sequence of six periods of 8 s
// (factor 4, 1000 A) at 10 ms from the same whole second, the V unit with
// two channels of 2 and 1 Ohm, each with its noise and drift.
recordings::SurveySetup surveySetup() {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
    setup.injection.period = s_period;
    setup.injection.sequences = {{10.0037, s_periods}};
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleTime = HighPrecisionTime::s_hundredth;
    setup.currentRecorder.sampleCount = 6800;
    setup.currentRecorder.serial = 77;
    setup.currentDisturbances.noiseSigma = s_sigma_i;
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.serial = 78;
    setup.voltageRecorder.txCurrent = 1000.0;
    for (std::uint64_t k = 1; k <= 2; ++k) {
        recordings::VoltageChannel channel;
        channel.number = k;
        channel.earth.resistance = 2.0 / static_cast<double>(k);
        channel.disturbances.drift.polynomial = {20.0 * static_cast<double>(k), 0.01};
        channel.disturbances.noiseSigma = s_sigma_v;
        channel.disturbances.noiseSeed = 40 + k;
        channel.mEast = 10.0 * static_cast<double>(k);
        channel.nEast = channel.mEast + 10.0;
        setup.channels.push_back(channel);
    }
    return setup;
}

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

// The model's values for the positive stacks of a result, averaged.
struct Truth {
    double vp = 0.0;
    double resistance = 0.0;
    std::vector<double> ascending;
    double stacks = 0.0;
};

Truth truthOf(const recordings::SurveySetup& setup, const std::vector<double>& model,
              const InjectionResult& result) {
    const std::uint64_t onTime = static_cast<std::uint64_t>(std::llround(s_period / 4 / 0.01));
    const recordings::Windows windows{result.getVDelay(), result.getVEnd(), onTime, result.getTM()};
    Truth truth;
    for (const auto& [front, phase] : result.getStackSamplesV()) {
        if (phase != StackPhase::Positive)
            continue;
        const recordings::ExpectedPolarity e =
            recordings::expectPolarity(setup.injection, model, front, windows);
        truth.vp += e.vp;
        truth.resistance += e.resistance;
        truth.ascending.resize(e.ascending.size());
        for (std::size_t j = 0; j < e.ascending.size(); ++j)
            truth.ascending[j] += e.ascending[j];
        truth.stacks += 1.0;
    }
    truth.vp /= truth.stacks;
    truth.resistance /= truth.stacks;
    for (double& window : truth.ascending)
        window /= truth.stacks;
    return truth;
}

// Vp and the IP windows of the positive stacks, and R when the result has
// its I channel (a V start alone has no measured current).
void expectNearTruth(const recordings::SurveySetup& setup, const recordings::Trace& trace,
                     const InjectionResult& result, bool withI, const std::string& what) {
    const Truth truth = truthOf(setup, trace.model, result);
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

// The generator's recordings written by the Tarkel encoder, in a folder of
// their own.
class GeneratedFiles {
public:
    GeneratedFiles() : m_setup(surveySetup()), m_survey(recordings::generate(m_setup)) {
        testsupport::writeBinaryFile(
            iPath(), testsupport::encodeTarkelRecording(m_survey, m_setup.currentRecorder,
                                                        testsupport::TarkelUnit::Current, {}));
        testsupport::writeBinaryFile(
            vPath(), testsupport::encodeTarkelRecording(m_survey, m_setup.voltageRecorder,
                                                        testsupport::TarkelUnit::Voltage, {}));
    }

    std::string iPath() const { return (m_folder.path() / "ip3-77@231114_221320.iab").string(); }
    std::string vPath() const { return (m_folder.path() / "vp4-78@231114_221320.vmn").string(); }

    // A new project with the recordings imported through the real reader.
    std::shared_ptr<ProjectFile> projectOf(const std::vector<std::string>& paths) const {
        const auto project =
            std::make_shared<ProjectFile>((m_folder.path() / "survey.h5").string(), false);
        for (const std::string& path : paths) {
            const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path));
            EXPECT_NE(reader, nullptr) << path;
            if (reader)
                project->copy(*reader);
        }
        return project;
    }

    // Every stored result is near what the noiseless model gives, with or
    // without its I channel.
    void expectStoredTruth(ProjectFile& project, bool withI) const {
        const auto results = project.getAllProjectResults();
        ASSERT_EQ(results.size(), m_setup.channels.size());
        for (const auto& [id, result] : results) {
            const std::uint64_t index = result->getProjectVChan()->getChannel();
            ASSERT_LT(index, m_survey.voltages.size());
            EXPECT_EQ(result->getProjectIChan() != nullptr, withI);
            expectNearTruth(m_setup, m_survey.voltages[index], *result, withI,
                            "channel " + std::to_string(index));
        }
    }

private:
    testsupport::TemporaryDirectory m_folder;
    recordings::SurveySetup m_setup;
    recordings::Survey m_survey;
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

} // namespace
