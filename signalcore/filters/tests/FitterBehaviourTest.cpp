// The fitters' contracts: results after success and failure, weighting
// rules, start values that must not break on degenerate input, getters and
// argument checks.

#include "signalcore/filters/fitting/BaseFreqFitter.h"
#include "signalcore/filters/fitting/ColeColeFitter.h"
#include "signalcore/filters/fitting/ExpoFitter.h"
#include "signalcore/filters/fitting/HarmonicFitter.h"
#include "signalcore/filters/fitting/Uint64AsDouble.h"
#include "signalcore/filters/fitting/WeightedExpoFitters.h"
#include "signalcore/filters/tests/FitterSamples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using fittersamples::addSamples;

// Pins down what callers may rely on from the curve fitters. A typical test builds a fitter, adds
// synthetic points, calls Minimize and then reads the getters, which hold start values before that
// call and a fixed fallback after a failed one. The exponential fitters differ in the weights they
// set before the fit, so a probe class reads those weights without fitting, and one parameterised
// suite runs the same checks over five variants. Degenerate input, such as no points, NaN values
// or equal times, is tested beside the normal fits.
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();

// ---- Cole-Cole ------------------------------------------------------------

void expectColeColeFailureValues(const ColeColeFitter& f) {
    // The fallback is not all zeros: getC goes to 1 while the other values and the errors go to 0.
    // The comparison is exact, so a trial value left over from the minimiser would show.
    EXPECT_EQ(f.getTau(), 0.0);
    EXPECT_EQ(f.getC(), 1.0);
    EXPECT_EQ(f.getM(), 0.0);
    EXPECT_EQ(f.getOffset(), 0.0);
    EXPECT_EQ(f.getTauError(), 0.0);
    EXPECT_EQ(f.getCError(), 0.0);
    EXPECT_EQ(f.getMError(), 0.0);
    EXPECT_EQ(f.getOffsetError(), 0.0);
}

struct ColeColeCase {
    const char* name;
    bool fixedOffset;
    // Used both to generate the curve and as the value expected back. A case with fixedOffset set
    // needs 0.0 here, because the test then demands exactly 0 from getOffset.
    double offset;
};

// Googletest finds this overload by argument-dependent lookup and uses it in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const ColeColeCase& c, std::ostream* out) {
    *out << c.name;
}

class ColeColeRecovery : public testing::TestWithParam<ColeColeCase> {};

TEST_P(ColeColeRecovery, FitsTheModelBack) {
    const ColeColeCase& c = GetParam();
    ColeColeFitter fitter;
    fitter.setFixedOffset(c.fixedOffset);
    addSamples(fitter, fittersamples::coleColeCurve(c.offset));
    // Stops the test on failure, since the getters would then hold fallback values and each check
    // below would fail for the same reason.
    ASSERT_TRUE(fitter.Minimize());
    EXPECT_NEAR(fitter.getM(), 10.0, 0.1);
    EXPECT_NEAR(fitter.getC(), 0.5, 0.01);
    EXPECT_NEAR(fitter.getTau(), 1.0, 0.05);
    EXPECT_NEAR(fitter.getOffset(), c.offset, 0.05);
    EXPECT_GT(fitter.getMError(), 0.0);
    EXPECT_GT(fitter.getCError(), 0.0);
    EXPECT_GT(fitter.getTauError(), 0.0);
    // A fixed offset takes no part in the fit, so value and error must be exactly 0, not merely
    // close. A free one must come with a positive error.
    if (c.fixedOffset) {
        EXPECT_EQ(fitter.getOffset(), 0.0);
        EXPECT_EQ(fitter.getOffsetError(), 0.0);
    } else {
        EXPECT_GT(fitter.getOffsetError(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, ColeColeRecovery,
                         testing::Values(ColeColeCase{"Fixed", true, 0.0},
                                         ColeColeCase{"Free", false, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColeColeFitter, StartsFromTheEarliestPointWhateverTheOrder) {
    const auto samples = fittersamples::coleColeCurve(0.0);
    ColeColeFitter inOrder;
    ColeColeFitter reversed;
    addSamples(inOrder, samples);
    // Adds the same points latest first, assuming the curve is sorted by time. A start value taken
    // from the first point added would differ between the two fitters; one taken from the earliest
    // time does not.
    for (auto s = samples.rbegin(); s != samples.rend(); ++s)
        reversed.add_point(s->t, s->value);
    ASSERT_TRUE(inOrder.Minimize());
    ASSERT_TRUE(reversed.Minimize());
    // Not compared for equality: summing the same residuals in another order can round differently
    // in the last digits.
    EXPECT_NEAR(reversed.getM(), inOrder.getM(), 1e-6);
    EXPECT_NEAR(reversed.getTau(), inOrder.getTau(), 1e-6);
}

TEST(ColeColeFitter, FailedFitLeavesTheFailureValues) {
    ColeColeFitter fitter;
    fitter.setFixedOffset(false);
    addSamples(fitter, fittersamples::coleColeCurve(0.0));
    // One NaN among otherwise good points makes any sum over the residuals NaN, so the fit cannot
    // succeed and the getters must drop whatever the minimiser tried.
    fitter.add_point(2.5, s_nan);
    EXPECT_FALSE(fitter.Minimize());
    expectColeColeFailureValues(fitter);
}

TEST(ColeColeFitter, NoPointIsNoFit) {
    ColeColeFitter fitter;
    EXPECT_FALSE(fitter.Minimize());
    expectColeColeFailureValues(fitter);
}

TEST(ColeColeFitter, CopyKeepsPointsAndOffsetFlag) {
    ColeColeFitter original;
    original.setFixedOffset(false);
    addSamples(original, fittersamples::coleColeCurve(0.3));
    // Both parts of the copy are needed for the result below: without the points Minimize fails,
    // and with a fixed offset getOffset would stay at 0 instead of reaching 0.3.
    ColeColeFitter copy(original);
    ASSERT_TRUE(copy.Minimize());
    EXPECT_NEAR(copy.getOffset(), 0.3, 0.05);
    EXPECT_EQ(original.getM(), 0.0); // the original is not fitted
}

// ---- Exponential decay ----------------------------------------------------

// Exposes the weights that a fitter sets before its fit.
template <typename Fitter> class WeightProbe : public Fitter {
public:
    // Takes a copy of the fitter with the points it holds now, so build the probe after the last
    // add_point.
    explicit WeightProbe(const Fitter& fitter) : Fitter(fitter) {}

    std::vector<double> weights() {
        // The base class depends on the template parameter, so its inherited names are only found
        // through this->.
        this->prepare_weights();
        std::vector<double> w;
        for (const auto& p : this->m_points)
            w.push_back(p.weight);
        return w;
    }
};

template <typename Fitter>
std::vector<double> weightsOf(Fitter fitter, const std::vector<double>& times) {
    // The passed weight of 7 matches no weight expected by the callers, so a rule that failed to
    // replace it would be noticed.
    for (double t : times)
        fitter.add_point(t, 1.0, 7.0);
    return WeightProbe<Fitter>(fitter).weights();
}

TEST(ExpoFitterWeights, PlainFitterKeepsTheWeightsPassed) {
    ExpoFitter fitter;
    fitter.add_point(0.0, 1.0, 0.25);
    fitter.add_point(1.0, 1.0, 3.0);
    EXPECT_EQ(WeightProbe<ExpoFitter>(fitter).weights(), (std::vector<double>{0.25, 3.0}));
}

TEST(ExpoFitterWeights, LinearWeightsCountThePoints) {
    // The weight is the position in the list plus one and ignores the time: 3.0, 1.0, 2.0, 0.0
    // still give 1, 2, 3, 4.
    EXPECT_EQ(weightsOf(LinearWeightsExpoFitter(), {3.0, 1.0, 2.0, 0.0}),
              (std::vector<double>{1, 2, 3, 4}));
}

TEST(ExpoFitterWeights, PolarisationRampOfTwoSeconds) {
    // The ramp runs from 0.3 to 0.65 of the duration, here from 0.6 to 1.3. The time 0.95 lies
    // halfway, (0.95 - 0.6) / 0.7 = 0.5. The two ends get a tolerance because the products round;
    // 0.5 and 1.5 lie clearly outside, where the weight is exactly 0 or 1.
    const std::vector<double> w = weightsOf(PPVpExpoFitter(2.0), {0.5, 0.6, 0.95, 1.3, 1.5});
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0], 0.0);
    EXPECT_NEAR(w[1], 0.0, 1e-12);
    EXPECT_NEAR(w[2], 0.5, 1e-12);
    EXPECT_NEAR(w[3], 1.0, 1e-12);
    EXPECT_EQ(w[4], 1.0);
}

TEST(ExpoFitterWeights, RampWithoutWidthIsAStep) {
    // With equal ends the ramp formula would be 0/0 at t = 1.0. The point on the step has to get
    // weight 1, not NaN.
    EXPECT_EQ(weightsOf(CappedLinearWeightsExpoFitter(1.0, 1.0), {0.5, 1.0, 1.5}),
              (std::vector<double>{0, 1, 1}));
}

TEST(ExpoFitterWeights, LateWeightsStartAtZeroFromTheEarliestPoint) {
    // The earliest time, 0.5, is added second, so the reference time must be the minimum and not
    // the first point. Weights are 1 - exp(-(t - 0.5) / 0.5): 1.0 gives 1 - exp(-1) and 1.5 gives
    // 1 - exp(-2).
    const std::vector<double> w = weightsOf(LateExpWeightsExpoFitter(0.5), {1.0, 0.5, 1.5});
    EXPECT_NEAR(w[0], 1.0 - std::exp(-1.0), 1e-15);
    EXPECT_EQ(w[1], 0.0);
    EXPECT_NEAR(w[2], 1.0 - std::exp(-2.0), 1e-15);
}

TEST(ExpoFitterWeights, LateWeightsWithoutTimeConstantAreSteps) {
    // A time constant of 0 would make the exponent 0/0 at the earliest point. The expected limit
    // is 0 there and 1 for later points.
    EXPECT_EQ(weightsOf(LateExpWeightsExpoFitter(0.0), {0.5, 1.0}), (std::vector<double>{0, 1}));
}

TEST(ExpoFitterWeights, CopiesKeepTheirWeighting) {
    LateExpWeightsExpoFitter quick(0.5);
    LateExpWeightsExpoFitter slow(50.0);
    quick.add_point(0.0, 1.0, 1.0);
    quick.add_point(1.0, 1.0, 1.0);
    // Assignment must carry over the time constant as well as the points. With 0.5 the point at
    // 1.0 weighs 1 - exp(-2), about 0.86; had the old 50 survived, it would weigh about 0.02.
    slow = quick;
    EXPECT_NEAR(WeightProbe<LateExpWeightsExpoFitter>(slow).weights()[1], 1.0 - std::exp(-2.0),
                1e-15);
    PPVpExpoFitter ramp(2.0);
    ramp.add_point(0.95, 1.0, 1.0);
    // The duration has to survive the move too: 0.95 is the middle of the ramp only for a duration
    // of 2.
    PPVpExpoFitter moved(std::move(ramp));
    EXPECT_NEAR(WeightProbe<PPVpExpoFitter>(moved).weights()[0], 0.5, 1e-12);
}

struct ExpoVariant {
    const char* name;
    // A factory rather than a fitter, so that each test, and each pass of a loop inside a test,
    // starts without points. The result is owned through the base class, which therefore needs a
    // virtual destructor.
    std::function<std::unique_ptr<ExpoFitter>()> make;
};

const std::vector<ExpoVariant> s_expo_variants = {
    {"Plain", [] { return std::make_unique<ExpoFitter>(); }},
    {"Linear", [] { return std::make_unique<LinearWeightsExpoFitter>(); }},
    {"Capped", [] { return std::make_unique<CappedLinearWeightsExpoFitter>(0.2, 0.8); }},
    {"Late", [] { return std::make_unique<LateExpWeightsExpoFitter>(0.5); }},
    {"PPVp", [] { return std::make_unique<PPVpExpoFitter>(1.5); }},
};

void PrintTo(const ExpoVariant& v, std::ostream* out) {
    *out << v.name;
}

class ExpoFitterVariants : public testing::TestWithParam<ExpoVariant> {};

TEST_P(ExpoFitterVariants, NoPointIsNoFit) {
    auto fitter = GetParam().make();
    EXPECT_FALSE(fitter->Minimize());
    EXPECT_EQ(fitter->getVinf(), 0.0);
}

TEST_P(ExpoFitterVariants, FailedFitReportsTheLastValue) {
    auto fitter = GetParam().make();
    addSamples(*fitter, fittersamples::decayCurve());
    fitter->add_point(1.0, s_nan, 1.0); // out of order, so the ramps weigh it
    // Added last and finite, so the value reported after the failure can be told from the NaN
    // before it and from 0.
    fitter->add_point(2.0, 0.625, 1.0);
    EXPECT_FALSE(fitter->Minimize());
    EXPECT_EQ(fitter->getVinf(), 0.625);
}

// The start of PP_f divides by the time between the first and the last
// point: with none it must neither divide by zero nor start from infinity.
TEST_P(ExpoFitterVariants, FirstAndLastPointsAtTheSameTime) {
    // Covers a single point, two points at one time, and a list whose first and last times agree
    // although an earlier time lies between them.
    for (const std::vector<double>& times :
         {std::vector<double>{1.0}, std::vector<double>{1.0, 1.0},
          std::vector<double>{1.0, 0.5, 1.0}}) {
        auto fitter = GetParam().make();
        double value = 3.0;
        for (double t : times)
            fitter->add_point(t, value--, 1.0);
        // The return value is ignored on purpose: so few points may or may not count as a fit, and
        // only a finite result is required.
        fitter->Minimize();
        EXPECT_TRUE(std::isfinite(fitter->getVinf())) << times.size() << " points";
    }
}

TEST_P(ExpoFitterVariants, ApproachesTheAsymptote) {
    auto fitter = GetParam().make();
    addSamples(*fitter, fittersamples::decayCurve(400));
    ASSERT_TRUE(fitter->Minimize());
    // tolerance 10 stops the fit early: V_inf is only near 0.5
    EXPECT_NEAR(fitter->getVinf(), 0.5, 0.35);
}

// Noise-free 0.5 + 2 exp(-1.5 t) over 2 s in any unit: the fit finds the
// asymptote to a millionth whatever the scale of the values (before, the
// absolute stopping rule left a scale-dependent error: a tenth at 1e-3).
TEST_P(ExpoFitterVariants, SameAsymptoteWhateverTheUnitOfTheValues) {
    for (const double scale : {1e-3, 1.0, 1e3, 1e6}) {
        SCOPED_TRACE(scale);
        auto fitter = GetParam().make();
        for (int k = 0; k < 200; ++k) {
            const double t = 0.01 * k;
            // The last point, at t = 1.99, still lies at about 0.601 times the scale. A fit that
            // stayed at the last value would miss the asymptote by a tenth, far outside the
            // tolerance of 1e-6.
            fitter->add_point(t, scale * (0.5 + 2.0 * std::exp(-1.5 * t)), 1.0);
        }
        ASSERT_TRUE(fitter->Minimize());
        EXPECT_NEAR(fitter->getVinf() / scale, 0.5, 1e-6);
    }
}

// Values that are all equal, all 0, or tied in pairs: the unit of the
// residuals never vanishes and the asymptote is the level.
TEST_P(ExpoFitterVariants, LevelsWithoutDecay) {
    for (const double level : {0.0, 7.0, -1e-12}) {
        SCOPED_TRACE(level);
        auto fitter = GetParam().make();
        for (int k = 0; k < 50; ++k)
            fitter->add_point(0.02 * k, level, 1.0);
        fitter->Minimize();
        // The tolerance is relative above 1 and absolute below: 7e-9 for level 7, 1e-9 for 0 and
        // for -1e-12.
        EXPECT_NEAR(fitter->getVinf(), level, 1e-9 * std::max(1.0, std::fabs(level)));
    }
}

INSTANTIATE_TEST_SUITE_P(Weightings, ExpoFitterVariants, testing::ValuesIn(s_expo_variants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Uint64AsDouble, ReinterpretsTheBits) {
    // The bits are reused, not the number: a numeric conversion of this integer would give about
    // 4.6e18 instead of 1.0.
    EXPECT_EQ(uint64_as_double(0x3FF0000000000000ull), 1.0);
    EXPECT_EQ(uint64_as_double(0x400921FB54442D18ull), 3.141592653589793);
    EXPECT_EQ(uint64_as_double(0xC000000000000000ull), -2.0);
    EXPECT_EQ(uint64_as_double(0x0000000000000001ull), std::numeric_limits<double>::denorm_min());
    // Negative zero compares equal to zero, so only the sign bit can tell whether the top bit
    // survived.
    EXPECT_TRUE(std::signbit(uint64_as_double(0x8000000000000000ull)));
    EXPECT_EQ(uint64_as_double(0x7FF0000000000000ull), std::numeric_limits<double>::infinity());
}

// ---- Base frequency -------------------------------------------------------

TEST(BaseFreqFitter, DefaultBandIsFiftyHertzPlusMinusPointTwo) {
    BaseFreqFitter fitter;
    // Before any fit the getters return the start values: the centre of the band, amplitude 1 and
    // phase 0.
    EXPECT_EQ(fitter.getf(), 50.0);
    EXPECT_EQ(fitter.getA(), 1.0);
    EXPECT_EQ(fitter.getPhi(), 0.0);
    addSamples(fitter, fittersamples::sineCurve(50.1));
    ASSERT_TRUE(fitter.Minimize());
    EXPECT_GE(fitter.getf(), 49.8);
    EXPECT_LE(fitter.getf(), 50.2);
    EXPECT_NEAR(fitter.getf(), 50.1, 0.01);
    EXPECT_NEAR(fitter.getA(), 2.0, 0.02);
}

TEST(BaseFreqFitter, FrequencyStaysInsideTheBand) {
    BaseFreqFitter fitter;
    addSamples(fitter, fittersamples::sineCurve(51.0));
    // The true 51 Hz lies outside the band, so the best allowed frequency is the upper edge. The
    // result must come within 0.01 of 50.2 without passing it, and success is not asserted.
    fitter.Minimize();
    EXPECT_LE(fitter.getf(), 50.2);
    EXPECT_GT(fitter.getf(), 50.19);
}

TEST(BaseFreqFitter, PhaseInDegrees) {
    BaseFreqFitter fitter;
    addSamples(fitter, fittersamples::sineCurve(50.0, 90.0));
    ASSERT_TRUE(fitter.Minimize());
    EXPECT_GT(fitter.getPhi(), -360.0);
    EXPECT_LT(fitter.getPhi(), 360.0);
    // The phase is reported between -360 and 360, so 90 and -270 are both right. Adding 360 before
    // the remainder maps both to 90.
    EXPECT_NEAR(std::fmod(fitter.getPhi() + 360.0, 360.0), 90.0, 1.0);
}

TEST(BaseFreqFitter, NoPointIsNoFit) {
    BaseFreqFitter fitter(60.0, 0.5);
    EXPECT_FALSE(fitter.Minimize());
    // Without points the frequency falls back to the centre of the band, while the amplitude
    // becomes 0 and not its start value 1.
    EXPECT_EQ(fitter.getf(), 60.0);
    EXPECT_EQ(fitter.getA(), 0.0);
    EXPECT_EQ(fitter.getfError(), 0.0);
}

TEST(BaseFreqFitter, EmptyBandIsRefused) {
    // NaN is false in every ordered comparison, so a check for df <= 0 would let it through; the
    // constructor has to require df > 0.
    for (double df : {0.0, -0.2, s_nan}) {
        try {
            BaseFreqFitter fitter(50.0, df);
            ADD_FAILURE() << "no exception for df = " << df;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "the frequency band half-width must be positive");
        }
    }
    // The half-width is positive but lost in rounding: doubles near 1e20 are 16384 apart, so both
    // edges equal the centre and the band is empty.
    EXPECT_THROW(BaseFreqFitter(1e20, 1.0), std::invalid_argument);
}

// ---- Harmonics ------------------------------------------------------------

TEST(HarmonicFitter, CountsTheHarmonicsBelowTheMaximum) {
    // A floating-point second argument is the highest frequency: 3.5 / 1.0 leaves 3 whole
    // harmonics, 1.0 / 2.0 none. An std::uint64_t argument is the count itself, hence the explicit
    // type; 4.0 in its place would mean 4 Hz.
    EXPECT_EQ(HarmonicFitter(1.0, 3.5).getNf(), 3u);
    EXPECT_EQ(HarmonicFitter(2.0, 1.0).getNf(), 0u);
    EXPECT_EQ(HarmonicFitter(50.0, std::uint64_t{4}).getNf(), 4u);
    const HarmonicFitter fresh(1.0, 3.5);
    EXPECT_EQ(fresh.getSinFactor(2), 1.0);
    EXPECT_EQ(fresh.getCosFactor(2), 1.0);
    EXPECT_EQ(fresh.getSinFactorError(2), 0.0);
}

TEST(HarmonicFitter, InvalidCountsAreRefused) {
    // Refused in turn: a base frequency that cannot divide the maximum, a negative maximum, NaN,
    // and a quotient too large for a 64-bit count. The limit itself is still accepted.
    EXPECT_THROW(HarmonicFitter(0.0, 10.0), std::invalid_argument);
    EXPECT_THROW(HarmonicFitter(1.0, -1.0), std::invalid_argument);
    EXPECT_THROW(HarmonicFitter(1.0, s_nan), std::invalid_argument);
    EXPECT_THROW(HarmonicFitter(1.0, 1e30), std::invalid_argument);
    EXPECT_THROW(HarmonicFitter(1.0, HarmonicFitter::s_max_harmonics + 1), std::invalid_argument);
    EXPECT_NO_THROW(HarmonicFitter(1.0, HarmonicFitter::s_max_harmonics));
}

TEST(HarmonicFitter, IndexAtTheCountIsOutOfRange) {
    const HarmonicFitter fitter(1.0, 3.5);
    const std::vector<std::function<double()>> getters = {
        [&] { return fitter.getSinFactor(3); }, [&] { return fitter.getCosFactor(3); },
        [&] { return fitter.getSinFactorError(3); }, [&] { return fitter.getCosFactorError(3); }};
    for (const auto& get : getters) {
        try {
            get();
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "invalid vector subscript");
        }
    }
}

TEST(HarmonicFitter, ThreeHarmonicsRebuildTheCurve) {
    HarmonicFitter fitter(50.0, std::uint64_t{3});
    const auto samples = fittersamples::harmonicCurve();
    addSamples(fitter, samples);
    ASSERT_TRUE(fitter.Minimize());
    EXPECT_NEAR(fitter.getOffset(), 0.2, 0.005);
    // Index 0 is the base frequency itself, so index 1 belongs to 100 Hz and index 2 to 150 Hz.
    EXPECT_NEAR(fitter.getSinFactor(0), 1.0, 0.005);
    EXPECT_NEAR(fitter.getCosFactor(1), -0.1, 0.005);
    EXPECT_NEAR(fitter.getSinFactor(2), -0.2, 0.005);
    for (const auto& s : samples)
        EXPECT_NEAR(fitter.model(s.t), s.value, 0.03) << "t = " << s.t;
}

TEST(HarmonicFitter, WithoutHarmonicsFitsTheOffsetAlone) {
    HarmonicFitter fitter(2.0, 1.0);
    for (int k = 0; k < 50; ++k)
        fitter.add_point(0.01 * k, 0.7 + fittersamples::ripple(k, 0.01));
    ASSERT_TRUE(fitter.Minimize());
    EXPECT_NEAR(fitter.getOffset(), 0.7, 0.005);
    EXPECT_GT(fitter.getOffsetError(), 0.0);
    // With no harmonic the model is a constant, so any time gives exactly the offset.
    EXPECT_EQ(fitter.model(0.123), fitter.getOffset());
}

TEST(HarmonicFitter, FailedFitZeroesEveryFactor) {
    HarmonicFitter fitter(50.0, std::uint64_t{3});
    addSamples(fitter, fittersamples::harmonicCurve());
    // Later than the curve's use needs: the NaN alone decides the outcome. The factors must end at
    // 0, not at the 1 they hold before a fit.
    fitter.add_point(0.5, s_nan);
    EXPECT_FALSE(fitter.Minimize());
    EXPECT_EQ(fitter.getOffset(), 0.0);
    for (std::uint64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fitter.getSinFactor(i), 0.0);
        EXPECT_EQ(fitter.getCosFactor(i), 0.0);
        EXPECT_EQ(fitter.getSinFactorError(i), 0.0);
        EXPECT_EQ(fitter.getCosFactorError(i), 0.0);
    }
}

} // namespace
