// The values users read from a result (resistance, apparent resistivity,
// chargeability, asymmetry, metal factor and their errors), against answers
// worked out by hand for each case.

#include "commonkit/tests/JournalCapture.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/tests/ResultTestDoubles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using resulttest::wenner;
using Polarity = ResultAccess::Polarity;

constexpr double s_inf = std::numeric_limits<double>::infinity();
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();

// The geometric factor of the Wenner array used below: 2 pi a, a = 10 m.
const double s_k = wenner().factorK();

enum class Electrodes { Wenner, Empty, CoincidentCurrent };

struct Expected {
    double vp, vp_error, vp_relative;
    double in, in_error, in_relative;
    double r, r_error, r_relative;
    double rho, rho_error;
    double ip_asc, ip_desc, ip_desc_error, ip_desc_relative;
    double asymmetry, asymmetry_error, asymmetry_relative;
    double metal_factor; // with scale 2
};

struct GetterCase {
    const char* name;
    int n_positive;
    int n_negative;
    Polarity positive;
    Polarity negative;
    double asc_positive, asc_negative;
    double desc_positive, desc_positive_error, desc_negative, desc_negative_error;
    Electrodes electrodes;
    Expected expected;
};

void PrintTo(const GetterCase& c, std::ostream* os) {
    *os << c.name;
}

Quadrupole electrodesOf(Electrodes kind) {
    switch (kind) {
    case Electrodes::Wenner:
        return wenner();
    case Electrodes::Empty:
        return Quadrupole();
    case Electrodes::CoincidentCurrent:
        return Quadrupole(resulttest::electrodeAt(1, 0), resulttest::electrodeAt(4, 0),
                          resulttest::electrodeAt(2, 10), resulttest::electrodeAt(3, 20));
    }
    return Quadrupole();
}

std::shared_ptr<ComputedInjectionResult> resultOf(const GetterCase& c) {
    auto result = std::make_shared<ComputedInjectionResult>(0, 0, 0, 0);
    // One stack of no polarity, which weighs nothing.
    ResultAccess::StackList stacks{{0, StackPhase::None}};
    for (int i = 0; i < c.n_positive + c.n_negative; ++i)
        stacks.emplace_back(100 * (i + 1),
                            i < c.n_positive ? StackPhase::Positive : StackPhase::Negative);
    ResultAccess::setStacks(*result, stacks);
    ResultAccess::setPolarity(result->getPosResult(), c.positive);
    ResultAccess::setPolarity(result->getNegResult(), c.negative);
    ResultAccess::setPart(result->getPosResult().getAsc(), {c.asc_positive, 0.0, {}, {}, {}, {}});
    ResultAccess::setPart(result->getNegResult().getAsc(), {c.asc_negative, 0.0, {}, {}, {}, {}});
    ResultAccess::setPart(result->getPosResult().getDesc(),
                          {c.desc_positive, c.desc_positive_error, {}, {}, {}, {}});
    ResultAccess::setPart(result->getNegResult().getDesc(),
                          {c.desc_negative, c.desc_negative_error, {}, {}, {}, {}});
    result->getQuadrupole() = electrodesOf(c.electrodes);
    return result;
}

// NaN where NaN is expected, the same infinity, or within 1e-9 relative.
void expectValue(const char* what, double actual, double expected) {
    SCOPED_TRACE(what);
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else if (std::isinf(expected))
        EXPECT_EQ(actual, expected);
    else
        EXPECT_NEAR(actual, expected, 1e-9 * std::abs(expected) + 1e-300);
}

// Polarity resistances and their errors used by the asymmetry columns:
// R = Vp / In, sigma R = hypot(sigma Vp / In, Vp sigma In / In^2).
// Case "symmetric": R+ = 10/2 = 5, sigma+^2 = 0.15^2 + 0.075^2 = 0.028125;
//                   R- = -10/-2 = 5, sigma-^2 = 0.2^2 + 0.1^2 = 0.05.
// Case "n+ != n-":  R+ = 10/2 = 5, sigma+^2 = 0.2^2 + 0.125^2 = 0.055625;
//                   R- = -6/-1 = 6, sigma-^2 = 0.3^2 + 0.6^2 = 0.45.
// clang-format off
const GetterCase s_cases[] = {
    {"symmetric", 3, 3, {10, 0.3, 2, 0.03}, {-10, 0.4, -2, 0.04}, 2, 4, 12, 0.6, 8, 0.8, Electrodes::Wenner,
     // Vp = (30 + 30) / 6, error hypot(0.9, 1.2) / 6 = 1.5 / 6; In = 12 / 6, error hypot(0.09, 0.12) / 6.
     // N = 60, D = 12, sigma N = 1.5, sigma D = 0.15.
     {10, 0.25, 0.025, 2, 0.025, 0.0125, 5, std::hypot(1.5 / 12, 60 * 0.15 / 144),
      std::sqrt(0.0125 * 0.0125 + 0.025 * 0.025), 5 * s_k, std::hypot(1.5 / 12, 60 * 0.15 / 144),
      // Ip asc (6 + 12) / 6; desc (36 + 24) / 6, error hypot(1.8, 2.4) / 6, relative 3 / 60.
      3, 10, 0.5, 0.05,
      // (5 - 5) / 10; hypot(5 sigma+, 5 sigma-) 2 / 100; Q = 25 - 25 = 0.
      0, 5 * std::sqrt(0.028125 + 0.05) * 2 / 100, s_inf,
      // 10 x 1000 x 2 / (5 K)
      10 * 1000 * 2 / (5 * s_k)}},
    {"symmetric values, n+ = 4 and n- = 2", 4, 2, {10, 0.3, 2, 0.03}, {-10, 0.4, -2, 0.04}, 2, 4, 12, 0.6, 8, 0.8,
     Electrodes::Wenner,
     // Vp = (40 + 20) / 6, error hypot(1.2, 0.8) / 6; In = (8 + 4) / 6, error hypot(0.12, 0.08) / 6.
     // N = 60, D = 12, sigma N = hypot(1.2, 0.8), sigma D = hypot(0.12, 0.08).
     {10, std::sqrt(2.08) / 6, std::sqrt(2.08) / 60, 2, std::sqrt(0.0208) / 6, std::sqrt(0.0208) / 12, 5,
      std::hypot(std::sqrt(2.08) / 12, 60 * std::sqrt(0.0208) / 144), std::sqrt(0.0208 / 144 + 2.08 / 3600),
      5 * s_k, std::hypot(std::sqrt(2.08) / 12, 60 * std::sqrt(0.0208) / 144),
      // Ip asc (8 + 8) / 6; desc (48 + 16) / 6, error hypot(2.4, 1.6) / 6, relative hypot(2.4, 1.6) / 64.
      16.0 / 6, 64.0 / 6, std::sqrt(8.32) / 6, std::sqrt(8.32) / 64,
      0, 5 * std::sqrt(0.028125 + 0.05) * 2 / 100, s_inf, 64.0 / 6 * 1000 * 2 / (5 * s_k)}},
    {"n+ != n-", 4, 2, {10, 0.4, 2, 0.05}, {-6, 0.3, -1, 0.1}, 2, 5, 12, 0.6, 9, 0.9, Electrodes::Wenner,
     // Vp = (40 + 12) / 6, error hypot(1.6, 0.6) / 6; In = (8 + 2) / 6, error hypot(0.2, 0.2) / 6.
     // N = 52, D = 10, sigma N^2 = 2.92, sigma D^2 = 0.08: the weighted R is 5.2, not (10 + 6) / (2 + 1).
     {52.0 / 6, std::sqrt(2.92) / 6, std::sqrt(2.92) / 52, 10.0 / 6, std::sqrt(0.08) / 6, std::sqrt(0.08) / 10,
      5.2, std::sqrt(2.92 / 100 + 52 * 52 * 0.08 / 10000), std::sqrt(0.08 / 100 + 2.92 / 2704), 5.2 * s_k,
      std::sqrt(2.92 / 100 + 52 * 52 * 0.08 / 10000),
      // Ip asc (8 + 10) / 6; desc (48 + 18) / 6, error hypot(2.4, 1.8) / 6, relative 3 / 66.
      3, 11, 0.5, 3.0 / 66,
      // (5 - 6) / 11; hypot(6 sigma+, 5 sigma-) = sqrt(36 x 0.055625 + 25 x 0.45); Q = 25 - 36.
      -1.0 / 11, std::sqrt(13.2525) * 2 / 121, std::sqrt(13.2525) * 2 / -11, 11 * 1000 * 2 / (5.2 * s_k)}},
    {"negative Vp", 3, 3, {-10, 0.3, 2, 0.03}, {10, 0.4, -2, 0.04}, 2, 4, 12, 0.6, 8, 0.8, Electrodes::Wenner,
     // N = -60, D = 12: R = -5; both polarity resistances are -5.
     {-10, 0.25, -0.025, 2, 0.025, 0.0125, -5, std::hypot(1.5 / 12, 60 * 0.15 / 144),
      std::sqrt(0.0125 * 0.0125 + 0.025 * 0.025), -5 * s_k, std::hypot(1.5 / 12, 60 * 0.15 / 144),
      3, 10, 0.5, 0.05,
      0, 5 * std::sqrt(0.028125 + 0.05) * 2 / 100, s_inf, 10 * 1000 * 2 / (-5 * s_k)}},
    {"In below the smallest normal double", 3, 3, {10, 0.3, 1e-310, 0.03}, {-10, 0.4, 0, 0.04},
     2, 4, 12, 0.6, 8, 0.8, Electrodes::Wenner,
     // |In+ - In-| = 1e-310: R = -inf (Vp+ - Vp- = 20 > 0); D = 3e-310 gives infinite errors. In = 3e-310 / 6,
     // so In's relative error 0.025 / 5e-311 overflows. R+ = 10 / 1e-310 counts as -inf, R- = -10 / 0 as
     // +inf: their sum is NaN. A resistivity of -inf gives a metal factor of -0.
     {10, 0.25, 0.025, 3e-310 / 6, 0.025, s_inf, -s_inf, s_inf, s_inf, -s_inf, s_inf,
      3, 10, 0.5, 0.05,
      s_nan, s_nan, s_nan, 0}},
    {"no current, negative Vp", 3, 3, {-10, 0.3, 0, 0.03}, {10, 0.4, 0, 0.04}, 2, 4, 12, 0.6, 8, 0.8,
     Electrodes::Wenner,
     // Vp+ - Vp- = -20 < 0: R = +inf. R+ = -10 / 0 counts as +inf, R- = 10 / 0 as -inf.
     {-10, 0.25, -0.025, 0, 0.025, s_inf, s_inf, s_inf, s_inf, s_inf, s_inf,
      3, 10, 0.5, 0.05,
      s_nan, s_nan, s_nan, 0}},
    {"no electrodes: factor 1", 3, 3, {10, 0.3, 2, 0.03}, {-10, 0.4, -2, 0.04}, 2, 4, 12, 0.6, 8, 0.8,
     Electrodes::Empty,
     {10, 0.25, 0.025, 2, 0.025, 0.0125, 5, std::hypot(1.5 / 12, 60 * 0.15 / 144),
      std::sqrt(0.0125 * 0.0125 + 0.025 * 0.025), 5, std::hypot(1.5 / 12, 60 * 0.15 / 144),
      3, 10, 0.5, 0.05,
      0, 5 * std::sqrt(0.028125 + 0.05) * 2 / 100, s_inf, 10 * 1000 * 2 / 5.0}},
    {"coincident current electrodes: factor 1", 3, 3, {10, 0.3, 2, 0.03}, {-10, 0.4, -2, 0.04},
     2, 4, 12, 0.6, 8, 0.8, Electrodes::CoincidentCurrent,
     {10, 0.25, 0.025, 2, 0.025, 0.0125, 5, std::hypot(1.5 / 12, 60 * 0.15 / 144),
      std::sqrt(0.0125 * 0.0125 + 0.025 * 0.025), 5, std::hypot(1.5 / 12, 60 * 0.15 / 144),
      3, 10, 0.5, 0.05,
      0, 5 * std::sqrt(0.028125 + 0.05) * 2 / 100, s_inf, 10 * 1000 * 2 / 5.0}},
    {"zero Vp", 3, 3, {0, 0.3, 2, 0.03}, {0, 0.4, -2, 0.04}, 2, 4, 12, 0.6, 8, 0.8, Electrodes::Wenner,
     // R = 0 / 12, so the metal factor is 0. R+ = 0 / 2 and R- = 0 / -2 sum to 0, which the asymmetry returns.
     {0, 0.25, s_inf, 2, 0.025, 0.0125, 0, std::hypot(1.5 / 12, 0.0), s_inf, 0, 1.5 / 12,
      3, 10, 0.5, 0.05,
      0, s_inf, s_inf, 0}},
};
// clang-format on

class ResultGettersTest : public ::testing::TestWithParam<GetterCase> {};

TEST_P(ResultGettersTest, MatchTheHandWorkedValues) {
    const GetterCase& c = GetParam();
    const std::shared_ptr<ComputedInjectionResult> result = resultOf(c);
    ASSERT_EQ(result->getNStack(StackPhase::Positive), static_cast<std::uint64_t>(c.n_positive));
    ASSERT_EQ(result->getNStack(StackPhase::Negative), static_cast<std::uint64_t>(c.n_negative));
    const Expected& e = c.expected;
    expectValue("Vp", result->getPolarizationVoltage(), e.vp);
    expectValue("Vp error", result->getPolarizationVoltageError(), e.vp_error);
    expectValue("Vp relative error", result->getPolarizationVoltageRelativeError(), e.vp_relative);
    expectValue("In", result->getInjectedCurrent(), e.in);
    expectValue("In error", result->getInjectedCurrentError(), e.in_error);
    expectValue("In relative error", result->getInjectedCurrentRelativeError(), e.in_relative);
    expectValue("R", result->getResistance(), e.r);
    expectValue("R error", result->getResistanceError(), e.r_error);
    expectValue("R relative error", result->getResistanceRelativeError(), e.r_relative);
    expectValue("rho", result->getResistivity(), e.rho);
    expectValue("rho error", result->getResistivityError(), e.rho_error);
    expectValue("Ip ascending", result->getIp(true), e.ip_asc);
    expectValue("Ip descending", result->getIp(false), e.ip_desc);
    expectValue("Ip error", result->getIpError(false), e.ip_desc_error);
    expectValue("Ip relative error", result->getIpRelativeError(false), e.ip_desc_relative);
    expectValue("asymmetry", result->getAssymetry(), e.asymmetry);
    expectValue("asymmetry error", result->getAssymetryError(), e.asymmetry_error);
    expectValue("asymmetry relative error", result->getAssymetryRelativeError(),
                e.asymmetry_relative);
    expectValue("metal factor", result->getMetalFactor(2.0), e.metal_factor);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultGettersTest, ::testing::ValuesIn(s_cases),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(ResultGettersTest, TheWennerFactorIsTwoPiA) {
    EXPECT_NEAR(s_k, 2 * std::numbers::pi * 10, 1e-6 * s_k);
}

TEST(ResultGettersTest, RawResistivityUsesTheRawFactorOfTheFlag) {
    const std::shared_ptr<ComputedInjectionResult> result = resultOf(s_cases[0]);
    // Raw coordinates of the Wenner array: 2 pi a for a half space, 4 pi a for a full space.
    EXPECT_NEAR(result->getResistivityRaw(false), 5 * 2 * std::numbers::pi * 10, 1e-9);
    EXPECT_NEAR(result->getResistivityRaw(true), 5 * 4 * std::numbers::pi * 10, 1e-9);
    result->getQuadrupole() = Quadrupole();
    EXPECT_DOUBLE_EQ(result->getResistivityRaw(true), 5.0);
}

// A factor that cannot be computed leaves rho equal to R: each such
// fallback says so in a warning naming the quadrupole, and the result tells
// that it has no geometric factor.
TEST(ResultGettersTest, ResistivityWithoutAFactorIsAWarnedResistance) {
    struct Case {
        const char* name;
        Quadrupole quadrupole;
        const char* named;
        const char* reason;
    };
    const auto shared = resulttest::electrodeAt(1, 0);
    const Case cases[] = {
        {"A and B at one place",
         Quadrupole(shared, shared, resulttest::electrodeAt(2, 10), resulttest::electrodeAt(3, 20)),
         "A1 B1 M2 N3", "injection electrodes are too close to each other"},
        {"no electrode", Quadrupole(), "A- B- M- N-", nullptr},
    };
    drainJournal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<ComputedInjectionResult> result = resultOf(s_cases[0]);
        result->getQuadrupole() = c.quadrupole;
        EXPECT_FALSE(result->hasGeometricFactor());
        EXPECT_DOUBLE_EQ(result->getResistivity(), result->getResistance());
        const std::vector<std::string> warnings = drainJournal(Journal::Severity::warning);
        ASSERT_EQ(warnings.size(), 1u);
        const std::string prefix =
            std::string("geometric factor of the quadrupole ") + c.named + " cannot be computed (";
        EXPECT_EQ(warnings[0].rfind(prefix, 0), 0u) << warnings[0];
        if (c.reason) {
            EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];
        }
        EXPECT_NE(warnings[0].find("): K = 1 is used"), std::string::npos) << warnings[0];
    }
    const std::shared_ptr<ComputedInjectionResult> wennerResult = resultOf(s_cases[0]);
    EXPECT_TRUE(wennerResult->hasGeometricFactor());
    EXPECT_NEAR(wennerResult->getResistivity(), wennerResult->getResistance() * s_k, 1e-9 * s_k);
    EXPECT_TRUE(drainJournal(Journal::Severity::warning).empty());
}

TEST(ResultGettersTest, PolarityResistanceOfAVanishingCurrent) {
    auto result = std::make_shared<ComputedInjectionResult>(0, 0, 0, 0);
    ComputedIPResult& polarity = result->getPosResult();
    ResultAccess::setPolarity(polarity, {3, 0.1, 0, 0.01});
    EXPECT_EQ(polarity.getResistance(), -s_inf);
    EXPECT_EQ(polarity.getResistanceError(), s_inf);
    EXPECT_EQ(polarity.getResistanceRelativeError(), s_inf);
    ResultAccess::setPolarity(polarity, {-0.0, 0.1, 0, 0.01});
    EXPECT_EQ(polarity.getResistance(), s_inf);
    ResultAccess::setPolarity(polarity, {0.0, 0.1, 2, 0.01});
    EXPECT_EQ(polarity.getResistance(), 0.0);
    EXPECT_EQ(polarity.getResistanceRelativeError(), s_inf);
    // Vp = 3, In = 2: hypot(0.1 / 2, 3 x 0.01 / 4) and hypot(0.1 / 3, 0.01 / 2).
    ResultAccess::setPolarity(polarity, {3, 0.1, 2, 0.01});
    EXPECT_DOUBLE_EQ(polarity.getResistance(), 1.5);
    EXPECT_DOUBLE_EQ(polarity.getResistanceError(), std::hypot(0.05, 0.0075));
    EXPECT_DOUBLE_EQ(polarity.getResistanceRelativeError(), std::hypot(0.1 / 3, 0.005));
}

TEST(ResultGettersTest, AsymmetryOfOppositeResistancesIsTheirZeroSum) {
    auto result = std::make_shared<ComputedInjectionResult>(0, 0, 0, 0);
    // R+ = 3 / 1 = 3, R- = -1 / -1 = 1: (3 - 1) / (3 + 1).
    ResultAccess::setPolarity(result->getPosResult(), {3, 0, 1, 0});
    ResultAccess::setPolarity(result->getNegResult(), {-1, 0, -1, 0});
    EXPECT_DOUBLE_EQ(result->getAssymetry(), 0.5);
    // R+ = 3, R- = -3.
    ResultAccess::setPolarity(result->getNegResult(), {3, 0, -1, 0});
    EXPECT_EQ(result->getAssymetry(), 0.0);
    EXPECT_EQ(result->getAssymetryError(), s_inf);
}

} // namespace
