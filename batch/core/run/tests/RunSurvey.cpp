/*
 * Makes the recordings that the run tests process, and judges the results against the model they
 * were generated from. One plan feeds the recordings, the noise levels and the truth, so the three
 * agree; the variants change a copy of it. For a result, expectNearTruth picks the model of its
 * channel, has the true values worked out for that result, and allows for the noise that averaging
 * leaves.
 */
#include "batch/core/run/tests/RunSurvey.h"

#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/PositiveStackTruth.h"
#include "testsupport/recordings/StandardSurvey.h"

#include <cmath>

namespace runtests {

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

// In seconds. A shift by a whole day keeps the time of day, as in the names of the recordings, and
// changes only the date.
constexpr std::int64_t s_day = 86'400;

// The standard survey: one sequence of six periods of 8 s (factor 4) at
// 10 ms, seen by an I unit and a V unit of two channels of 2 and 1 Ohm, each
// with noise and drift.
recordings::SurveyPlan surveyPlan(std::int64_t shiftSeconds) {
    recordings::SurveyPlan plan;
    // Added to the plan's own origin, so a shift of 0 gives the on-time survey.
    plan.origin += HighPrecisionTime(shiftSeconds, 0);
    return plan;
}

// Must stay above the three constants taken from it: objects at namespace scope in one file are
// initialized in the order of their definitions.
const recordings::SurveyPlan s_plan = surveyPlan(0);
const double s_sigma_v = s_plan.voltageNoise;
const double s_sigma_i = s_plan.currentNoise;
const double s_period = s_plan.period;

const recordings::StandardSurvey& standardSurvey() {
    // Generated at the first call and kept until the program ends, so the tests share one survey
    // and the references handed out below stay valid.
    static const recordings::StandardSurvey survey(s_plan);
    return survey;
}

const recordings::SurveySetup& onTimeSetup() {
    return standardSurvey().setup();
}

const recordings::Survey& onTimeSurvey() {
    return standardSurvey().survey();
}

// A bound of six standard deviations of the mean of `samples` noisy samples.
double noiseBound(double sigma, double samples) {
    // The mean of n independent samples spreads by sigma / sqrt(n): a sigma of 1 over 100 samples
    // gives a bound of 0.6. The number of samples must be above zero.
    return 6.0 * sigma / std::sqrt(samples);
}

recordings::PositiveStackTruth truthOf(const std::vector<double>& model,
                                       const InjectionResult& result) {
    // The on-time in samples: 8 s / 4 / 0.01 s = 200. It is rounded, since 0.01 has no exact
    // binary form and a plain cast could cut a quotient just below 200 to 199.
    const auto onTime = static_cast<std::uint64_t>(std::llround(s_period / 4 / 0.01));
    return recordings::positiveStackTruth(onTimeSetup().injection, model, result, onTime);
}

} // namespace

std::string onTimeRecording(bool current) {
    return current ? standardSurvey().currentRecording() : standardSurvey().voltageRecording();
}

std::string onGridRecording(bool current) {
    // A copy, so the shared plan and the survey built from it stay as they are.
    recordings::SurveyPlan plan = s_plan;
    plan.waveform = recordings::Waveform::Factor2;
    plan.firstSwitch = 10.0;
    const recordings::StandardSurvey survey(plan);
    return current ? survey.currentRecording() : survey.voltageRecording();
}

std::string lateVoltageRecording() {
    return recordings::StandardSurvey(surveyPlan(s_day)).voltageRecording();
}

// Vp, R and the chargeability of each IP window of the positive stacks are
// within the noise bound of the generated truth.
void expectNearTruth(const ProjectInjectionResult& result, const std::string& what) {
    const std::uint64_t index = result.getProjectVChan()->getChannel();
    // Guards the index on the next line. The assertions here leave only this function, so the
    // caller goes on after a failure.
    ASSERT_LT(index, onTimeSurvey().voltages.size()) << what;
    const recordings::PositiveStackTruth truth =
        truthOf(onTimeSurvey().voltages[index].model, result);
    // The number of stacks divides in every bound below, so zero would make the bounds
    // meaningless.
    ASSERT_GT(truth.stacks, 0.0) << what;
    const IPResult& positive = result.getPosResult();
    // Samples behind Vp: those of the on-time without the delay and the end, times the stacks.
    // With a delay of 40, an end of 10 and 5 stacks, that is (200 - 40 - 10) * 5 = 750.
    const double vpSamples = (s_period / 4 / 0.01 - static_cast<double>(result.getVDelay()) -
                              static_cast<double>(result.getVEnd())) *
                             truth.stacks;
    const double vpBound = noiseBound(s_sigma_v, vpSamples);
    EXPECT_NEAR(positive.getPolarizationVoltage(), truth.vp, vpBound) << what << " Vp";
    // R is a quotient, so the relative bounds of voltage and current add up, the current's counted
    // twice: 1 % for Vp and 0.5 % for the current allow 2 % of R.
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
    // The entries of tm are boundaries in samples, one more than there are windows, so the last
    // two enclose the last window.
    const double lastSamples = static_cast<double>(tm[tm.size() - 1] - tm[tm.size() - 2]);
    for (std::size_t j = 0; j < windows.size(); ++j) {
        const double samples = static_cast<double>(tm[j + 1] - tm[j]);
        // Joins the noise of this window's mean with that of the last window's mean as a root of
        // squares, so parts of 3 and 4 give 5. The division by Vp brings the bound to the scale of
        // the chargeability. A short window has fewer samples and so a wider bound.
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

// Returns copies, so windows taken before a run can be compared with those found after it.
std::vector<std::vector<HighPrecisionTime>> standardUserWindows() {
    std::vector<std::vector<HighPrecisionTime>> windows;
    for (const auto& entry : InjectionFrequencyList::getPeriodDataList())
        windows.push_back(entry.second->getScheme(IPWindowing::Programmable).get_m_windows());
    return windows;
}

} // namespace runtests
