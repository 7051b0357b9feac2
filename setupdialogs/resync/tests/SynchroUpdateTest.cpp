#include "setupdialogs/resync/SynchroUpdate.h"

#include "commonkit/ProgressCallback.h"
#include "commonkit/tests/JournalCapture.h"
#include "setupdialogs/resync/ResultUpdate.h"
#include "setupdialogs/resync/SampleRange.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/AlternatingFilter.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/processing/SyncOptions.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/PositiveStackTruth.h"
#include "testsupport/recordings/RecordingModel.h"
#include "testsupport/recordings/StandardSurvey.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using om_utils::TimeWindow;

constexpr double s_period = 8.0;
constexpr double s_sample_time = 0.01;
constexpr unsigned s_periods = 12;
// Two periods of silence after the injection.
constexpr std::uint64_t s_samples = 12200;

// 12 periods of 8 s (factor 4, 1000 A) from 10.0037 s, recorded without
// noise or drift for 122 s at 10 ms from the origin by an I recorder and a
// V recorder over an earth of 2 Ohm. The V recorder reports the true
// current as its transmitter current, so that V alone gives R too.
recordings::SurveyPlan surveyPlan() {
    recordings::SurveyPlan plan = recordings::noiselessPlan();
    plan.period = s_period;
    plan.periods = s_periods;
    plan.samples = s_samples;
    plan.voltageUnits[0].earths = {recordings::Earth{.resistance = 2.0}};
    return plan;
}

// A detector whose front search fails.
class FailingDetector : public FrontDetector {
public:
    Result detect(ProgressCallback&, const std::vector<double>&, std::uint64_t, double,
                  std::uint64_t) const override {
        throw std::runtime_error("no front in these samples");
    }
    std::uint64_t getTypeId() const override { return 0; }
    std::string getTypeName() const override { return "FailingDetector"; }
};

// What a synchronisation returns and sets. The outputs start set, so that
// a test sees what the run resets.
struct Outcome {
    bool ok = false;
    std::shared_ptr<IV_SynchronizedInjection> injection;
    std::shared_ptr<InjectionResult> result;
    std::string error = "not reset";
};

struct Request {
    bool withI = true;
    TimeWindow window{};
    bool computeResult = true;
    TypeOfProcess typeOfProcess = TypeOfProcess::Resynchronization;
    bool nullReference = false;
};

recordings::PositiveStackTruth truthOf(const recordings::SurveySetup& setup,
                                       const std::vector<double>& model,
                                       const InjectionResult& result) {
    const auto onTime = static_cast<std::uint64_t>(std::llround(s_period / 4 / s_sample_time));
    return recordings::positiveStackTruth(setup.injection, model, result, onTime);
}

class SynchroUpdate : public testing::Test {
protected:
    SynchroUpdate()
        : m_model(recordings::toModel(m_setup, m_survey)),
          m_reference(std::make_shared<const HighPrecisionTime>(m_setup.injection.origin)) {
        drainJournal();
    }

    std::shared_ptr<IV_Channel> voltage() const { return m_model.voltageChannels.at(1); }
    std::shared_ptr<IV_Channel> current() const { return m_model.currentChannel; }

    Outcome synchronise(const Request& request, ProgressCallback& progress,
                        FrontDetector* detector) {
        Outcome r;
        r.injection =
            std::make_shared<IV_SynchronizedInjection>(IV_SynchronizedInjection::Fields{});
        r.result = std::make_shared<ComputedInjectionResult>(1, 1, 1, 1);
        const auto first = request.withI ? current() : voltage();
        const auto second = request.withI ? voltage() : nullptr;
        r.ok = om_utils::updateSynchroThread(
            first, second, r.injection, r.result, request.window.requested, request.window.start,
            request.window.end, request.typeOfProcess, InjectionPeriodData::IPWindowing::Arithmetic,
            false, StatisticFunctionType::Average, PolarizationComputeType::Standard,
            request.nullReference ? nullptr : m_reference, detector, &m_extractor, {}, progress, {},
            nullptr, r.error, {}, request.computeResult);
        return r;
    }
    Outcome synchronise(const Request& request) {
        DummyProgressCallback progress;
        return synchronise(request, progress, m_options.frontDetector.get());
    }

    // Vp and R of the positive stacks against the model.
    void expectModelVpAndR(const InjectionResult& result) const {
        const recordings::PositiveStackTruth truth =
            truthOf(m_setup, m_survey.voltages[0].model, result);
        const IPResult& positive = result.getPosResult();
        EXPECT_NEAR(positive.getPolarizationVoltage(), truth.vp, 1e-3 * std::abs(truth.vp)) << "Vp";
        EXPECT_NEAR(positive.getPolarizationVoltage() / positive.getInjectedCurrent(),
                    truth.resistance, 1e-3 * std::abs(truth.resistance))
            << "R";
    }
    // The same and the M windows.
    void expectModelValues(const InjectionResult& result) const {
        expectModelVpAndR(result);
        const recordings::PositiveStackTruth truth =
            truthOf(m_setup, m_survey.voltages[0].model, result);
        const std::vector<double>& windows = result.getPosResult().getAsc().getMIp();
        ASSERT_EQ(windows.size(), truth.ascending.size());
        for (std::size_t j = 0; j < windows.size(); ++j)
            EXPECT_NEAR(windows[j], truth.ascending[j], 1e-4) << "M window " << j;
    }

    const recordings::StandardSurvey m_standard{surveyPlan()};
    const recordings::SurveySetup& m_setup = m_standard.setup();
    const recordings::Survey& m_survey = m_standard.survey();
    recordings::RecordingModel m_model;
    std::shared_ptr<const HighPrecisionTime> m_reference;
    SyncOptions m_options;
    AlternatingFilter m_extractor;
};

struct SynchroCase {
    const char* name;
    Request request;
    // The V samples in which every stack front lies.
    std::uint64_t firstFront;
    std::uint64_t lastFront;
    const char* timerLine;
};

void PrintTo(const SynchroCase& c, std::ostream* out) {
    *out << c.name;
}

class SynchroUpdateTable : public SynchroUpdate, public testing::WithParamInterface<SynchroCase> {};

// The window [44 s, 84 s] covers samples 4400.4 to 8400.7 of the 12200 (the
// span of the samples is 121.99 s), widened by 400 samples on each side:
// [4000, 8800]. Its first front is a switch to positive current (sample
// 4200), so that its first stack is a positive one as in the whole
// recording.
constexpr TimeWindow s_window{true, 44.0, 84.0};
constexpr TimeWindow s_absolute_window{true, 1'700'000'044.0, 1'700'000'084.0};
// The injection's fronts, every half period from the first switch.
constexpr std::uint64_t s_first_injection_front = 1000;
// The detector may mark the first sample after a switch.
constexpr std::uint64_t s_last_injection_front = 1000 + 400 * (2 * s_periods - 1) + 1;

TEST_P(SynchroUpdateTable, SynchronisesAndComputesTheModelsResult) {
    const SynchroCase& c = GetParam();
    const Outcome r = synchronise(c.request);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.error, "");
    ASSERT_NE(r.injection, nullptr);
    ASSERT_NE(r.result, nullptr);
    const InjectionResult::StackList& stacks = r.result->getStackSamplesV();
    ASSERT_FALSE(stacks.empty());
    EXPECT_GE(stacks.front().first, c.firstFront);
    EXPECT_LE(stacks.back().first, c.lastFront);
    EXPECT_EQ(r.result->isRXOnly(), !c.request.withI);
    expectModelValues(*r.result);

    const std::vector<std::string> timer = drainJournal(Journal::Severity::timer);
    ASSERT_EQ(timer.size(), 2u);
    EXPECT_TRUE(std::regex_match(timer[0], std::regex(c.timerLine))) << timer[0];
    EXPECT_TRUE(
        std::regex_match(timer[1], std::regex("Injection result \\+ process square : \\d+ ms\n")))
        << timer[1];
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, SynchroUpdateTable,
    testing::Values(SynchroCase{"WholePair",
                                {},
                                s_first_injection_front,
                                s_last_injection_front,
                                "IV_SynchronizedInjection i \\+ v: \\d+ ms\n"},
                    SynchroCase{"PairFrontsFromI",
                                {.typeOfProcess = TypeOfProcess::NoSynchronization},
                                s_first_injection_front,
                                s_last_injection_front,
                                "IV_SynchronizedInjection i \\+ v: \\d+ ms\n"},
                    SynchroCase{"PairInAWindow",
                                {.window = s_window},
                                4000,
                                8800,
                                "IV_SynchronizedInjection i \\+ v: \\d+ ms\n"},
                    SynchroCase{"WindowFromTheEpoch",
                                {.window = s_absolute_window, .nullReference = true},
                                4000,
                                8800,
                                "IV_SynchronizedInjection i \\+ v: \\d+ ms\n"},
                    SynchroCase{"WindowRequestedWithZeroBounds",
                                {.window = {true, 0.0, 0.0}},
                                s_first_injection_front,
                                s_last_injection_front,
                                "IV_SynchronizedInjection i \\+ v: \\d+ ms\n"},
                    SynchroCase{"VAlone",
                                {.withI = false},
                                s_first_injection_front,
                                s_last_injection_front,
                                "IV_SynchronizedInjection v : \\d+ ms\n"},
                    SynchroCase{"VAloneInAWindow",
                                {.withI = false, .window = s_window},
                                4000,
                                8800,
                                "IV_SynchronizedInjection v : \\d+ ms\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SynchroUpdate, AWindowKeepsFewerStacks) {
    const Outcome whole = synchronise({});
    const Outcome window = synchronise({.window = s_window});
    ASSERT_TRUE(whole.ok && window.ok);
    EXPECT_LT(window.result->getStackSamplesV().size(), whole.result->getStackSamplesV().size());
}

TEST_F(SynchroUpdate, WithoutFirstChannelResetsTheOutputsOnly) {
    Outcome r;
    r.injection = std::make_shared<IV_SynchronizedInjection>(IV_SynchronizedInjection::Fields{});
    r.result = std::make_shared<ComputedInjectionResult>(1, 1, 1, 1);
    DummyProgressCallback progress;
    EXPECT_TRUE(om_utils::updateSynchroThread(
        nullptr, voltage(), r.injection, r.result, false, 0.0, 0.0,
        TypeOfProcess::Resynchronization, InjectionPeriodData::IPWindowing::Arithmetic, false,
        StatisticFunctionType::Average, PolarizationComputeType::Standard, m_reference,
        m_options.frontDetector.get(), &m_extractor, {}, progress, {}, nullptr, r.error, {}, true));
    EXPECT_EQ(r.injection, nullptr);
    EXPECT_EQ(r.result, nullptr);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(drainJournal().empty());
}

TEST_F(SynchroUpdate, CancelledProgressGivesTheInjectionWithoutResult) {
    testsupport::ProgressSpy cancelled(1);
    const Outcome r = synchronise({}, cancelled, m_options.frontDetector.get());
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.error, "");
    EXPECT_NE(r.injection, nullptr);
    EXPECT_EQ(r.result, nullptr);
}

TEST_F(SynchroUpdate, WithoutComputeResultGivesTheInjectionOnly) {
    const Outcome r = synchronise({.computeResult = false});
    EXPECT_TRUE(r.ok) << r.error;
    ASSERT_NE(r.injection, nullptr);
    EXPECT_GT(r.injection->getNStack(), 0u);
    EXPECT_EQ(r.result, nullptr);
}

TEST_F(SynchroUpdate, AFailingDetectorReportsItsMessage) {
    FailingDetector detector;
    DummyProgressCallback progress;
    const Outcome r = synchronise({}, progress, &detector);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "no front in these samples");
    EXPECT_EQ(r.injection, nullptr);
    EXPECT_EQ(r.result, nullptr);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "om_utils::updateSynchroThread : no front in these samples\n");
}

TEST_F(SynchroUpdate, AWindowAfterTheRecordingFails) {
    const Outcome r = synchronise({.window = {true, 200.0, 300.0}});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.injection, nullptr);
    EXPECT_EQ(r.result, nullptr);
}

TEST_F(SynchroUpdate, RecomputedResultReplacesTheResult) {
    const Outcome r = synchronise({});
    ASSERT_TRUE(r.ok) << r.error;
    std::shared_ptr<InjectionResult> result = r.result;
    DummyProgressCallback progress;
    om_utils::updateResultThread(
        r.injection, result, &m_extractor, InjectionPeriodData::IPWindowing::Arithmetic, false,
        StatisticFunctionType::Average, {}, PolarizationComputeType::Standard,
        {{"DeSpikeFilter", 4}}, progress);
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, r.result);
    EXPECT_EQ(result->getPostProcessingFilters(),
              (IV_SynchronizedInjection::FilterList{{"DeSpikeFilter", 4}}));
    expectModelVpAndR(*result);
    // The despiking reshapes the decay curve: its M windows are those of
    // the stack processing given the same chain.
    ChainPostProcessingFilter despike;
    despike.emplace_back("DeSpikeFilter", 4);
    const ComputedInjectionResult direct = r.injection->processSquare(
        &m_extractor, InjectionPeriodData::IPWindowing::Arithmetic, {},
        StatisticFunctionType::Average, false, PolarizationComputeType::Standard, despike);
    EXPECT_EQ(result->getPosResult().getAsc().getMIp(), direct.getPosResult().getAsc().getMIp());
}

TEST_F(SynchroUpdate, RecomputedResultTakesTheOtherChoices) {
    const Outcome r = synchronise({});
    ASSERT_TRUE(r.ok) << r.error;
    std::shared_ptr<InjectionResult> result;
    DummyProgressCallback progress;
    om_utils::updateResultThread(
        r.injection, result, &m_extractor, InjectionPeriodData::IPWindowing::SemiLogarithmic, false,
        StatisticFunctionType::Median, {1, 2}, PolarizationComputeType::Standard, {}, progress);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getStatFunction(), StatisticFunctionType::Median);
    EXPECT_NE(result->getTM(), r.result->getTM()) << "semi-logarithmic windows";
}

TEST_F(SynchroUpdate, AFailingStackProcessingKeepsTheResult) {
    const Outcome r = synchronise({.computeResult = false});
    ASSERT_TRUE(r.ok) << r.error;
    drainJournal();
    const std::shared_ptr<InjectionResult> previous =
        std::make_shared<ComputedInjectionResult>(1, 1, 1, 1);
    std::shared_ptr<InjectionResult> result = previous;
    DummyProgressCallback progress;
    om_utils::updateResultThread(
        r.injection, result, nullptr, InjectionPeriodData::IPWindowing::Arithmetic, false,
        StatisticFunctionType::Average, {}, PolarizationComputeType::Standard, {}, progress);
    EXPECT_EQ(result, previous);
    std::vector<std::string> errors;
    std::vector<std::string> timer;
    while (Journal::getInstance()->has_log()) {
        const Journal::Message m = Journal::getInstance()->pop_log();
        if (m.second.first == Journal::Severity::error)
            errors.push_back(m.second.second);
        if (m.second.first == Journal::Severity::timer)
            timer.push_back(m.second.second);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "error in compute result (processSquare) : the stack processing "
                          "needs a drift extractor\n"}));
    ASSERT_EQ(timer.size(), 1u);
    EXPECT_TRUE(
        std::regex_match(timer[0], std::regex("Injection result \\+ process square : \\d+ ms\n")))
        << timer[0];
}

} // namespace
