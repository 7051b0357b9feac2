#include "electrodegeometry/GeophysicsFormulas.h"
#include "electrodegeometry/MathUtils.h"
#include "electrodegeometry/Quadrupole.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using CommonKit::geophy::factorK;
using CommonKit::geophy::factorKRaw;
using CommonKit::geophy::getLevel;
using CommonKit::geophy::getMinSpacing;

constexpr double s_pi = std::numbers::pi;
constexpr double s_remote = 1e7;

// On the ellipsoid: geodesic distances are measured there, so a raised
// origin would shrink every distance by altitude / radius.
const GeographicPoint s_origin(45.0, 3.0, 0.0, 0.0);

// An electrode x metres east and y north of the origin, `depth` below the
// surface; a raw x of s_remote puts it at infinity.
std::shared_ptr<Electrode> electrode(unsigned number, double x, double y = 0.0,
                                     double depth = 0.0) {
    return std::make_shared<Electrode>(number, x, y, 0.0, depth,
                                       GeoSpec(GeoSpec::CoordType::Metric, true), s_origin);
}

std::shared_ptr<Electrode> remote(unsigned number) {
    return electrode(number, s_remote);
}

struct ArrayCase {
    const char* name;
    Quadrupole quadrupole;
    double expected;
};

// The closed forms of the standard arrays on level ground.
std::vector<ArrayCase> standardArrays() {
    const double a = 10.0;
    const double n = 3.0;
    const double halfAB = 50.0;
    const double halfMN = 5.0;
    return {
        {"Wenner",
         Quadrupole(electrode(1, 0), electrode(4, 3 * a), electrode(2, a), electrode(3, 2 * a)),
         2 * s_pi * a},
        {"Schlumberger",
         Quadrupole(electrode(1, -halfAB), electrode(4, halfAB), electrode(2, -halfMN),
                    electrode(3, halfMN)),
         s_pi * (halfAB * halfAB - halfMN * halfMN) / (2 * halfMN)},
        {"dipole-dipole",
         Quadrupole(electrode(2, a), electrode(1, 0), electrode(3, a + n * a),
                    electrode(4, 2 * a + n * a)),
         s_pi * n * (n + 1) * (n + 2) * a},
        {"pole-dipole",
         Quadrupole(electrode(1, 0), remote(9), electrode(2, n * a), electrode(3, (n + 1) * a)),
         2 * s_pi * n * (n + 1) * a},
        {"pole-pole", Quadrupole(electrode(1, 0), remote(9), electrode(2, a), remote(10)),
         2 * s_pi * a},
        {"dipole-pole", Quadrupole(remote(9), electrode(1, 0), remote(10), electrode(2, a)),
         2 * s_pi * a},
    };
}

TEST(GeometricFactorTest, StandardArraysMatchTheirClosedForms) {
    for (const ArrayCase& array : standardArrays()) {
        SCOPED_TRACE(array.name);
        EXPECT_NEAR(array.quadrupole.factorK(), array.expected, 1e-6 * array.expected);
        EXPECT_NEAR(array.quadrupole.factorKRaw(false), array.expected, 1e-9 * array.expected);
        EXPECT_NEAR(array.quadrupole.factorKRaw(true), 2 * array.expected, 2e-9 * array.expected);
    }
}

TEST(GeometricFactorTest, BuriedPoleIsMirroredAboveTheSurface) {
    const Quadrupole buried(electrode(1, 0, 0, 5.0), remote(9), electrode(2, 10), electrode(3, 20));
    const double am = std::sqrt(125.0);
    const double an = std::sqrt(425.0);
    const double expected = 4 * s_pi / (1 / am - 1 / an + 1 / am - 1 / an);
    EXPECT_NEAR(buried.factorK(), expected, 1e-6 * expected);

    const Quadrupole buriedB(remote(9), electrode(1, 0, 0, 5.0), remote(10), electrode(2, 10));
    EXPECT_NEAR(buriedB.factorK(), 4 * s_pi / (2 / am), 1e-6 * expected);
}

TEST(GeometricFactorTest, BuriedDipoleImagesEqualTheirRealTerms) {
    const double depth = 2.0;
    const Quadrupole buried(electrode(2, 10, 0, depth), electrode(1, 0, 0, depth), electrode(3, 40),
                            electrode(4, 50));
    const auto inverse = [depth](double dx) { return 1 / std::hypot(dx, depth); };
    const double real = inverse(30) - inverse(40) - inverse(40) + inverse(50);
    const double expected = 4 * s_pi / (2 * real);
    EXPECT_NEAR(buried.factorK(), expected, 1e-6 * expected);
}

TEST(GeometricFactorTest, SlopingCurrentDipoleMirrorsInItsOwnPlane) {
    // B 10 m above A: the mirror plane holds AB, so images lie beside the
    // electrodes, not above them, and the factor differs from the level one.
    auto a = std::make_shared<Electrode>(1, 0.0, 0.0, 0.0, 3.0,
                                         GeoSpec(GeoSpec::CoordType::Metric, true), s_origin);
    auto b = std::make_shared<Electrode>(2, 30.0, 0.0, 10.0, 3.0,
                                         GeoSpec(GeoSpec::CoordType::Metric, true), s_origin);
    const Quadrupole sloping(a, b, electrode(3, 10), electrode(4, 20));
    const double k = sloping.factorK();
    EXPECT_TRUE(std::isfinite(k));
    EXPECT_GT(k, 0.0);
}

TEST(GeometricFactorTest, DegenerateLayouts) {
    const Quadrupole coincidentCurrent(electrode(1, 5), electrode(2, 5), electrode(3, 10),
                                       electrode(4, 20));
    try {
        coincidentCurrent.factorK();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "injection electrodes are too close to each other");
    }
    EXPECT_NO_THROW(coincidentCurrent.factorKRaw(false));
    EXPECT_GT(std::abs(coincidentCurrent.factorKRaw(false)), 1e12);

    const Quadrupole allRemote(remote(1), remote(2), remote(3), remote(4));
    EXPECT_EQ(allRemote.factorK(), 1.0);
    const Quadrupole noPotential(electrode(1, 0), electrode(2, 10), remote(3), remote(4));
    EXPECT_EQ(noPotential.factorK(), 1.0);
    // M and N at one place: the real terms cancel exactly.
    const auto shared = electrode(3, 2, 7);
    const Quadrupole symmetric(electrode(1, -10), electrode(2, 10), shared, shared);
    EXPECT_EQ(symmetric.factorK(), 1.0);
}

TEST(GeometricFactorTest, RawFactorOfABadCoordinateIsZero) {
    const auto unreadable = std::make_shared<Electrode>(3, NAN, 0.0, 0.0, 0.0);
    unreadable->setInfinity(false);
    const Quadrupole nanM(electrode(1, 0), electrode(2, 30), unreadable, electrode(4, 20));
    EXPECT_EQ(nanM.factorKRaw(false), 0.0);
}

Electrode raw(double x, double y = 0.0) {
    Electrode result(0, x, y, 0.0, 0.0);
    result.setInfinity(false);
    return result;
}

struct LevelCase {
    std::array<double, 4> xs; // A, B, M, N
    double spacing;
    double remoteLimit;
    int level;
};

TEST(GeometricFactorTest, PseudoSectionLevels) {
    const std::vector<LevelCase> cases{
        {{0, 30, 10, 20}, 10, 1e6, 20},      // Wenner
        {{10, 0, 40, 50}, 10, 1e6, 60},      // dipole-dipole n = 3
        {{0, 40, 14, 16}, 2, 1e6, 165},      // asymmetric Schlumberger
        {{0, 100, 200, 300}, 1, 1e6, 2001},  // both dipoles longer than 15 spacings
        {{0, 30, 60, 90}, 10, 1e6, 66},      // dipoles of 3 spacings
        {{0, 10, 1000, 1010}, 1, 1e6, 4095}, // clamped high
        {{0, 1e7, 10, 20}, 10, 1e6, 20},     // remote B: no asymmetry term
        {{0, 1e7, 10, 20}, 10, 1e8, 4095},   // same layout below the limit
        {{0, 1e6, 10, 20}, 10, 1e6, 20},     // exactly at the limit is remote
        {{0, 30, 10, 20}, 0, 1e6, 1},        // no spacing
        {{0, 30, 10, 20}, -1, 1e6, 1},
    };
    for (const LevelCase& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.xs[0] << " " << entry.xs[1] << " " << entry.xs[2]
                                        << " " << entry.xs[3] << " / " << entry.spacing);
        EXPECT_EQ(getLevel(raw(entry.xs[0]), raw(entry.xs[1]), raw(entry.xs[2]), raw(entry.xs[3]),
                           entry.spacing, entry.remoteLimit),
                  entry.level);
    }
    // A line across x: no x offsets, short dipoles; never below 2.
    EXPECT_EQ(getLevel(raw(0, 0), raw(0, 1), raw(0, 2), raw(0, 3), 10, 1e6), 2);
    EXPECT_THROW(getLevel(raw(0), raw(30), raw(NAN), raw(20), 10, 1e6), std::domain_error);
}

TEST(GeometricFactorTest, SmallestSpacing) {
    EXPECT_DOUBLE_EQ(getMinSpacing(raw(0), raw(30), raw(10), raw(10.00005), false), 10.0);
    EXPECT_DOUBLE_EQ(getMinSpacing(raw(0), raw(5), raw(10), raw(30), false), 5.0);
    Electrode remoteB = raw(5);
    remoteB.setInfinity(true);
    EXPECT_DOUBLE_EQ(getMinSpacing(raw(0), remoteB, raw(10), raw(30), false), 10.0);
    EXPECT_EQ(getMinSpacing(raw(3), raw(3), raw(3), raw(3), false), 0.0);
    EXPECT_EQ(getMinSpacing(raw(0, 4), raw(10, 4), raw(20), raw(30), true), 0.0);
    EXPECT_DOUBLE_EQ(getMinSpacing(raw(0, 4), remoteB, raw(20), raw(30), true), 4.0);
}

TEST(MathUtilsTest, Helpers) {
    using namespace CommonKit::mathUtils;
    EXPECT_EQ(countDigit(1), 1);
    EXPECT_EQ(countDigit(9), 1);
    EXPECT_EQ(countDigit(99), 2);
    EXPECT_EQ(countDigit(100), 3);
    EXPECT_EQ(countDigit(INT_MAX), 10);
    EXPECT_EQ(countDigit(0), 1);
    EXPECT_EQ(countDigit(-450), 3);
    EXPECT_EQ(countDigit(INT_MIN), 10);
    EXPECT_DOUBLE_EQ(degToRad(180.0), s_pi);
    EXPECT_DOUBLE_EQ(radToDeg(s_pi / 2), 90.0);
    EXPECT_DOUBLE_EQ(distance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(distance(1, 2, 3, 3, 4, 4), 3.0);
}

TEST(MathUtilsTest, DistanceOfNonFiniteValuesIsADomainError) {
    using CommonKit::mathUtils::distance;
    try {
        distance(1.5, 0, INFINITY, 2);
        ADD_FAILURE() << "no exception";
    } catch (const std::domain_error& error) {
        EXPECT_STREQ(error.what(), "CommonKit::mathUtils::distance(1.500000, 0.000000, inf, "
                                   "2.000000) : SQRT domain error");
    }
    EXPECT_THROW(distance(1e200, 0, 0, -1e200, 0, 0), std::domain_error);
    EXPECT_THROW(distance(0, 0, 0, 0, NAN, 0), std::domain_error);
}

TEST(QuadrupoleTest, ElectrodesAreSharedNotCopied) {
    const Quadrupole current(electrode(1, 0), electrode(2, 30), electrode(3, 10), electrode(4, 20));
    const Quadrupole potential(electrode(5, 100), electrode(6, 130), electrode(7, 110),
                               electrode(8, 120));
    Quadrupole mixed(current, potential);
    EXPECT_EQ(mixed.getA().get(), current.getA().get());
    EXPECT_EQ(mixed.getB().get(), current.getB().get());
    EXPECT_EQ(mixed.getM().get(), potential.getM().get());
    EXPECT_EQ(mixed.getN().get(), potential.getN().get());

    Quadrupole copy = mixed;
    copy.getA()->setNum(42);
    EXPECT_EQ(current.getA()->getNum(), 42u);

    const auto replacement = electrode(9, 50);
    copy.set(ElectrodeName::N, replacement);
    EXPECT_EQ(copy.get(ElectrodeName::N), replacement);
    EXPECT_EQ(mixed.getN().get(), potential.getN().get());
    copy.setM(replacement);
    EXPECT_EQ(copy.getM(), replacement);

    Quadrupole empty;
    EXPECT_EQ(empty.getA(), nullptr);
    EXPECT_THROW(empty.factorK(), std::logic_error);
    EXPECT_THROW(empty.get(static_cast<ElectrodeName>(4)), std::out_of_range);
    EXPECT_THROW(empty.set(static_cast<ElectrodeName>(7), replacement), std::out_of_range);
}

} // namespace
