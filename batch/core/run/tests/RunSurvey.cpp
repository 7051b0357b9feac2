#include "batch/core/run/tests/RunSurvey.h"

#include "projectstore/project/ProjectIV_Channel.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/Recordings.h"

#include <cmath>

namespace runtests {

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

constexpr double s_sigma_v = 1.0;
constexpr double s_sigma_i = 0.5;
constexpr double s_period = 8.0;
constexpr unsigned s_periods = 6;
constexpr std::int64_t s_day = 86'400;

// One sequence of six periods of 8 s (factor 4) at 10 ms, seen by an I unit
// and a V unit of two channels of 2 and 1 Ohm, each with noise and drift.
recordings::SurveySetup surveySetup(std::int64_t shiftSeconds) {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000 + shiftSeconds, 0);
    setup.injection.period = s_period;
    setup.injection.sequences = {{10.0037, s_periods}};
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleTime = HighPrecisionTime::s_hundredth;
    setup.currentRecorder.sampleCount = 6800;
    setup.currentDisturbances.noiseSigma = s_sigma_i;
    setup.voltageRecorder = setup.currentRecorder;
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

const recordings::SurveySetup& onTimeSetup() {
    static const recordings::SurveySetup setup = surveySetup(0);
    return setup;
}

const recordings::Survey& onTimeSurvey() {
    static const recordings::Survey survey = recordings::generate(onTimeSetup());
    return survey;
}

std::string encodedRecording(const recordings::SurveySetup& setup, const recordings::Survey& survey,
                             bool current) {
    return current ? testsupport::encodeTarkelRecording(survey, setup.currentRecorder,
                                                        testsupport::TarkelUnit::Current, {})
                   : testsupport::encodeTarkelRecording(survey, setup.voltageRecorder,
                                                        testsupport::TarkelUnit::Voltage, {});
}

// A bound of six standard deviations of the mean of `samples` noisy samples.
double noiseBound(double sigma, double samples) {
    return 6.0 * sigma / std::sqrt(samples);
}

// The noiseless model's values over the positive stacks of a result.
struct Truth {
    double vp = 0.0;
    double resistance = 0.0;
    std::vector<double> ascending;
    double stacks = 0.0;
};

Truth truthOf(const std::vector<double>& model, const InjectionResult& result) {
    const auto onTime = static_cast<std::uint64_t>(std::llround(s_period / 4 / 0.01));
    const recordings::Windows windows{result.getVDelay(), result.getVEnd(), onTime, result.getTM()};
    Truth truth;
    for (const auto& [front, phase] : result.getStackSamplesV()) {
        if (phase != StackPhase::Positive)
            continue;
        const recordings::ExpectedPolarity e =
            recordings::expectPolarity(onTimeSetup().injection, model, front, windows);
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

} // namespace

std::string onTimeRecording(bool current) {
    return encodedRecording(onTimeSetup(), onTimeSurvey(), current);
}

std::string onGridRecording(bool current) {
    recordings::SurveySetup setup = surveySetup(0);
    setup.injection.waveform = recordings::Waveform::Factor2;
    setup.injection.sequences = {{10.0, s_periods}};
    return encodedRecording(setup, recordings::generate(setup), current);
}

std::string lateVoltageRecording() {
    const recordings::SurveySetup setup = surveySetup(s_day);
    return encodedRecording(setup, recordings::generate(setup), false);
}

// Vp, R and the chargeability of each IP window of the positive stacks are
// within the noise bound of the generated truth.
void expectNearTruth(const ProjectInjectionResult& result, const std::string& what) {
    const std::uint64_t index = result.getProjectVChan()->getChannel();
    ASSERT_LT(index, onTimeSurvey().voltages.size()) << what;
    const Truth truth = truthOf(onTimeSurvey().voltages[index].model, result);
    ASSERT_GT(truth.stacks, 0.0) << what;
    const IPResult& positive = result.getPosResult();
    const double vpSamples = (s_period / 4 / 0.01 - static_cast<double>(result.getVDelay()) -
                              static_cast<double>(result.getVEnd())) *
                             truth.stacks;
    const double vpBound = noiseBound(s_sigma_v, vpSamples);
    EXPECT_NEAR(positive.getPolarizationVoltage(), truth.vp, vpBound) << what << " Vp";
    const double resistanceBound =
        std::abs(truth.resistance) *
        (vpBound / std::abs(truth.vp) +
         2.0 * noiseBound(s_sigma_i, vpSamples) / onTimeSetup().injection.current);
    EXPECT_NEAR(positive.getPolarizationVoltage() / positive.getInjectedCurrent(), truth.resistance,
                resistanceBound)
        << what << " R";
    const std::vector<double>& windows = positive.getAsc().getMIp();
    ASSERT_EQ(windows.size(), truth.ascending.size()) << what;
    const std::vector<std::uint64_t>& tm = result.getTM();
    const double lastSamples = static_cast<double>(tm[tm.size() - 1] - tm[tm.size() - 2]);
    for (std::size_t j = 0; j < windows.size(); ++j) {
        const double samples = static_cast<double>(tm[j + 1] - tm[j]);
        const double bound = std::hypot(noiseBound(s_sigma_v, samples * truth.stacks),
                                        noiseBound(s_sigma_v, lastSamples * truth.stacks)) /
                             std::abs(truth.vp);
        EXPECT_NEAR(windows[j], truth.ascending[j], bound) << what << " M window " << j;
    }
}

// The setup of the runs: no filter the generated truth does not know of.
ProcessingSetup plainSetup() {
    return ProcessingSetup(ProcessOM(IPWindowing::Arithmetic, TypeOfProcess::Resynchronization,
                                     false, false, "BTFrontDetector", "AlternatingFilter", {},
                                     StatisticFunctionType::Average, false),
                           Options(true, false, ProjectProcessorOptions::Overwrite,
                                   PolarizationComputeType::Standard, false, false));
}

std::vector<std::vector<HighPrecisionTime>> standardUserWindows() {
    std::vector<std::vector<HighPrecisionTime>> windows;
    for (const auto& entry : InjectionFrequencyList::getPeriodDataList())
        windows.push_back(entry.second->getScheme(IPWindowing::Programmable).get_m_windows());
    return windows;
}

} // namespace runtests
