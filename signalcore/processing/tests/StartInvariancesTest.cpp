// What must not change the processed values of a generated start: a common
// scale of I and V, the sign of V, a whole-second shift of both clocks, and
// the nominal current standing for a missing I channel.

#include "signalcore/processing/tests/GeneratedStart.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace generated;
using recordings::Survey;
using recordings::SurveySetup;

// The noise put on the current by noisySetup() and the bound in
// NominalCurrentGivesTheSameResistance both use this value, so changing it keeps the two in step.
constexpr double s_sigma_i = 0.5;

// The standard survey with noise and drift on every channel.
SurveySetup noisySetup() {
    // Returned by value, so a test can adjust its own copy. The comparisons below rely on two
    // surveys generated from equal setups holding the same noise: they allow 1e-9, far less than
    // the noise itself.
    SurveySetup setup = standardSetup();
    setup.currentDisturbances.noiseSigma = s_sigma_i;
    for (recordings::VoltageChannel& channel : setup.channels) {
        channel.disturbances.noiseSigma = 1.0;
        channel.disturbances.drift.polynomial = {-12.0, 0.3};
    }
    return setup;
}

// One change and its expected effect. adjust acts on the setup before the survey is generated;
// vScale and iScale are applied to the generated samples and are also the factors expected on Vp
// and I.
struct InvarianceCase {
    std::string name;
    std::function<void(SurveySetup&)> adjust;
    double vScale;
    double iScale;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in a failure
// message instead of the bytes of the struct.
void PrintTo(const InvarianceCase& c, std::ostream* os) {
    *os << c.name;
}

void scale(std::vector<double>& samples, double factor) {
    for (double& value : samples)
        value *= factor;
}

// The relative precision of values that went through the same sums in the
// same order, scaled or not.
constexpr double s_relative = 1e-9;

void expectScaled(double actual, double reference, double factor, const std::string& what) {
    // The tolerance follows the unscaled reference: with a reference of 100 and a factor of 3.7,
    // actual must lie within 1e-7 of 370. The 1e-12 keeps the tolerance above zero when the
    // reference is 0.
    EXPECT_NEAR(actual, factor * reference, s_relative * std::abs(reference) + 1e-12) << what;
}

void expectPolarity(const IPResult& actual, const IPResult& reference, const InvarianceCase& c,
                    const std::string& what) {
    expectScaled(actual.getPolarizationVoltage(), reference.getPolarizationVoltage(), c.vScale,
                 what + " Vp");
    expectScaled(actual.getInjectedCurrent(), reference.getInjectedCurrent(), c.iScale,
                 what + " I");
    // R takes the quotient of the two factors: 3.7 / 3.7 leaves it unchanged, -1.0 / 1.0 turns its
    // sign.
    expectScaled(actual.getPolarizationVoltage() / actual.getInjectedCurrent(),
                 reference.getPolarizationVoltage() / reference.getInjectedCurrent(),
                 c.vScale / c.iScale, what + " R");
    // The window values are relative to the voltage of their own polarity, so scale and sign
    // cancel and the expected factor is 1.0 in each case. The ascending windows of actual set the
    // count for the other three lists too.
    const auto& windows = actual.getAsc().getMIp();
    for (std::size_t j = 0; j < windows.size(); ++j) {
        expectScaled(windows[j], reference.getAsc().getMIp()[j], 1.0,
                     what + " ascending window " + std::to_string(j));
        expectScaled(actual.getDesc().getMIp()[j], reference.getDesc().getMIp()[j], 1.0,
                     what + " descending window " + std::to_string(j));
    }
}

class StartInvariance : public testing::TestWithParam<InvarianceCase> {};

TEST_P(StartInvariance, KeepsTheStacksAndScalesTheValues) {
    const InvarianceCase& c = GetParam();
    const Generated reference(noisySetup());
    SurveySetup setup = noisySetup();
    c.adjust(setup);
    // The samples are scaled after generation, so noise and drift are multiplied together with the
    // signal. A larger amplitude in the setup would change the ratio of signal to noise, and the
    // stacks would no longer have to agree.
    const Generated changed(setup, [&](Survey& survey) {
        scale(survey.current.samples, c.iScale);
        for (recordings::Trace& trace : survey.voltages)
            scale(trace.samples, c.vScale);
    });
    const IV_SynchronizedStart a = startOf(reference);
    const IV_SynchronizedStart b = startOf(changed);
    // Stack boundaries are sample positions, not measured values, so they must match exactly
    // whatever the factors are.
    EXPECT_EQ(b.getVStackSamples(), a.getVStackSamples());
    EXPECT_EQ(b.getIStackSamples(), a.getIStackSamples());
    EXPECT_EQ(b.ppsOffset(), a.ppsOffset());
    EXPECT_EQ(b.isNoisy(), a.isNoisy());
    EXPECT_EQ(b.hasLostPPS(), a.hasLostPPS());
    EXPECT_EQ(b.getPeriod().getInjectionType(), a.getPeriod().getInjectionType());

    const auto expected = a.processSquare(ProcessSquareOptions(), {});
    const auto results = b.processSquare(ProcessSquareOptions(), {});
    for (const std::uint64_t channel : {s_near, s_far}) {
        const std::string what = "channel " + std::to_string(channel);
        const ComputedInjectionResult& x = results.at(channel);
        const ComputedInjectionResult& y = expected.at(channel);
        expectPolarity(x.getPosResult(), y.getPosResult(), c, what + " positive");
        expectPolarity(x.getNegResult(), y.getNegResult(), c, what + " negative");
        expectScaled(x.getSpontaneousPotential(), y.getSpontaneousPotential(), c.vScale,
                     what + " SP");
    }
}

// A case either scales the samples and leaves the setup alone, or shifts the clocks and keeps both
// factors at 1.0. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Changes, StartInvariance,
                         testing::Values(InvarianceCase{"IAndVScaledTogether", [](SurveySetup&) {},
                                                        3.7, 3.7},
                                         InvarianceCase{"VNegated", [](SurveySetup&) {}, -1.0, 1.0},
                                         InvarianceCase{"BothClocksFiveSecondsAhead",
                                                        [](SurveySetup& s) {
                                                            // Both recorders get the same offset, which leaves
                                                            // their difference, and with it the PPS offset, as
                                                            // in the reference. Moving one clock alone would
                                                            // change the pairing.
                                                            setClockOffset(s.currentRecorder, 5.0);
                                                            setClockOffset(s.voltageRecorder, 5.0);
                                                        },
                                                        1.0, 1.0},
                                         InvarianceCase{"BothClocksThreeSecondsBehind",
                                                        [](SurveySetup& s) {
                                                            setClockOffset(s.currentRecorder, -3.0);
                                                            setClockOffset(s.voltageRecorder, -3.0);
                                                        },
                                                        1.0, 1.0}),
                         [](const auto& info) { return info.param.name; });

// Without I channel the transmitter's nominal current stands for the
// measured one; the V stacks are those of the pairing. The two R differ by
// the measured current's noise only: six standard deviations of the mean
// of the I samples of the V window (26 per stack) over the stacks of one
// polarity, relative to the 1000 A.
TEST(StartWithoutIInvariance, NominalCurrentGivesTheSameResistance) {
    SurveySetup setup = noisySetup();
    setup.voltageRecorder.txCurrent = setup.injection.current;
    const Generated g(setup);
    const IV_SynchronizedStart paired = startOf(g);
    const IV_SynchronizedStart alone = startWithoutI(g);
    ASSERT_FALSE(alone.hasIData());
    EXPECT_EQ(alone.getVStackSamples(), paired.getVStackSamples());
    // Integer division rounds an odd stack count down, which slightly widens the bound. With 12
    // stacks, 6 per polarity, the bound is 6 * 0.5 / sqrt(26 * 6) / 1000, about 2.4e-4 of R.
    const double stacksPerPolarity = static_cast<double>(paired.getNStack() / 2);
    const double bound = 6.0 * s_sigma_i / std::sqrt(26.0 * stacksPerPolarity) / 1000.0;

    const auto withI = paired.processSquare(ProcessSquareOptions(), {});
    const auto withoutI = alone.processSquare(ProcessSquareOptions(), {});
    for (const std::uint64_t channel : {s_near, s_far}) {
        // The pointers refer into withI and withoutI, which must outlive the loop.
        const std::pair<const IPResult*, const IPResult*> polarities[] = {
            {&withI.at(channel).getPosResult(), &withoutI.at(channel).getPosResult()},
            {&withI.at(channel).getNegResult(), &withoutI.at(channel).getNegResult()}};
        for (const auto& [measured, nominal] : polarities) {
            const double r = measured->getPolarizationVoltage() / measured->getInjectedCurrent();
            // A tolerance of 0.0 asks for the exact nominal value; std::abs is needed because the
            // negative polarity has a negative current. Vp must be exact as well, as both starts
            // average the same V samples over the same stacks, which leaves the current as the one
            // source of difference in R.
            EXPECT_NEAR(std::abs(nominal->getInjectedCurrent()), setup.injection.current, 0.0);
            EXPECT_EQ(nominal->getPolarizationVoltage(), measured->getPolarizationVoltage());
            EXPECT_NEAR(nominal->getPolarizationVoltage() / nominal->getInjectedCurrent(), r,
                        bound * std::abs(r))
                << "channel " << channel;
        }
    }
}

} // namespace
