/*
 * Checks that StandardSurvey expands a short plan into full setups, generated surveys and files.
 * Most tests use a plan of two voltage units, where index 0 is the plan's default unit and index 1
 * the late one. They cover the layout of the dipoles, the shortened late recording, a plan without
 * noise, the file names and the refusal of a plan with no unit.
 */
#include "testsupport/recordings/StandardSurvey.h"

#include "testsupport/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace recordings;

// Two V units, the second of three channels and started 3 s late.
SurveyPlan twoUnitPlan() {
    // A default plan already holds one voltage unit, so the unit pushed below becomes the second.
    SurveyPlan plan;
    plan.samples = 1000;
    VoltageUnitPlan late;
    late.earths = {Earth{.resistance = 3.0}, Earth{.resistance = 2.0}, Earth{.resistance = 1.0}};
    late.firstM = 200.0;
    late.dipoleLength = 20.0;
    late.startDelay = 3;
    late.userSerial = 5;
    late.serial = 79;
    plan.voltageUnits.push_back(late);
    return plan;
}

TEST(StandardSurvey, DipolesOfAUnitFollowEachOtherWithTheirOwnNoiseAndRsCheck) {
    const StandardSurvey survey(twoUnitPlan());
    const SurveySetup& setup = survey.setup(1);
    ASSERT_EQ(setup.channels.size(), 3u);
    for (std::size_t k = 0; k < setup.channels.size(); ++k) {
        const VoltageChannel& channel = setup.channels[k];
        EXPECT_EQ(channel.number, k + 1);
        EXPECT_EQ(channel.earth.resistance, 3.0 - static_cast<double>(k));
        // Each dipole starts where the one before it ends: 200 to 220, 220 to 240, then 240 to
        // 260.
        EXPECT_EQ(channel.mEast, 200.0 + 20.0 * static_cast<double>(k));
        EXPECT_EQ(channel.nEast, channel.mEast + 20.0);
        EXPECT_EQ(channel.disturbances.noiseSeed, 51 + k);
        // The steps of 0.3 are not exact in binary, hence a comparison that allows for rounding.
        EXPECT_DOUBLE_EQ(channel.rsCheck, 1.5 + 0.3 * static_cast<double>(k));
        EXPECT_EQ(survey.survey(1).voltages[k].rsCheck, channel.rsCheck);
    }
    EXPECT_EQ(survey.survey(1).current.rsCheck, setup.abRsCheck);
}

TEST(StandardSurvey, LateUnitStopsWithTheCurrentRecorder) {
    const StandardSurvey survey(twoUnitPlan());
    const Recorder& current = survey.setup(1).currentRecorder;
    const Recorder& late = survey.setup(1).voltageRecorder;
    EXPECT_EQ(late.start, current.start + HighPrecisionTime(3, 0));
    // The 3 s delay costs 300 samples of 10 ms, which leaves 700 of the 1000, so both recorders
    // stop together.
    EXPECT_EQ(late.sampleCount, current.sampleCount - 300);
    EXPECT_EQ(survey.survey(1).voltages[0].samples.size(), 700u);
    // Both units belong to one injection and must carry the same current recording.
    EXPECT_EQ(survey.survey(0).current.samples, survey.survey(1).current.samples);
}

TEST(StandardSurvey, NoiselessPlanRecordsTheModel) {
    SurveyPlan plan = noiselessPlan();
    plan.samples = 1500;
    const StandardSurvey standard(plan);
    const Survey& survey = standard.survey();
    // Exact equality is meant: without disturbances the samples are the model itself, with no
    // tolerance.
    EXPECT_EQ(survey.current.samples, survey.current.model);
    for (const Trace& trace : survey.voltages)
        EXPECT_EQ(trace.samples, trace.model);
}

// 2023-11-14 22:13:20 UTC, the units' time.
TEST(StandardSurvey, WritesEveryRecordingUnderItsUnitsName) {
    const testsupport::TemporaryDirectory folder;
    const std::vector<std::filesystem::path> paths =
        StandardSurvey(twoUnitPlan()).writeTarkelFiles(folder.path());
    // The current recording comes first, then the voltage units in plan order. The late unit's
    // name carries its own start, 22:13:23, three seconds after the others, and its user serial 5
    // and serial 79.
    const std::vector<std::filesystem::path> expected{folder.path() / "in3-77@111423_221320.iab",
                                                      folder.path() / "vp4-78@111423_221320.vmn",
                                                      folder.path() / "vp5-79@111423_221323.vmn"};
    EXPECT_EQ(paths, expected);
    for (const std::filesystem::path& path : expected)
        EXPECT_GT(std::filesystem::file_size(path), 0u) << path;
}

TEST(StandardSurvey, RefusesAPlanWithoutVoltageUnit) {
    SurveyPlan plan;
    // The default unit has to be removed first, or the plan would be valid.
    plan.voltageUnits.clear();
    EXPECT_THROW(StandardSurvey{plan}, std::invalid_argument);
}

} // namespace
