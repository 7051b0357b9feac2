/*
 * Compares the geometric factor K of four-electrode layouts with closed forms worked out here from
 * plain vectors, for surface, buried, sloping and borehole electrodes. Small builders place the
 * electrodes around one shared origin, and the closed forms add the terms of the real current
 * sources to those of their mirror images. Further tests cover pseudo-section levels, smallest
 * spacings, the maths helpers and the sharing of electrodes between quadrupoles. Warnings land in
 * a journal that outlives a single call, so the test that reads it has to drain it before it
 * starts.
 */
#include "commonkit/tests/JournalCapture.h"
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

// Sets no flag itself: that the electrode counts as infinite has to follow from its coordinate
// alone.
std::shared_ptr<Electrode> remote(unsigned number) {
    return electrode(number, s_remote);
}

// The electrodes are passed to Quadrupole in the order A, B, M, N, whatever their numbers or their
// order along the line.
struct ArrayCase {
    const char* name;
    Quadrupole quadrupole;
    double expected;
};

// The closed forms of the standard arrays on level ground.
std::vector<ArrayCase> standardArrays() {
    // Each closed form is 2 pi / (1/AM - 1/BM - 1/AN + 1/BN). For the dipole-dipole array A is at
    // 10, B at 0, M at 40 and N at 50, so the sum is 1/30 - 1/40 - 1/40 + 1/50 = 1/300 and K is
    // 600 pi, about 1885. B lies behind A there to keep K positive; exchanging them would flip the
    // sign. A remote electrode drops its terms from the sum.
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
        // Passing true doubles the factor, and the tolerance doubles with it.
        EXPECT_NEAR(array.quadrupole.factorKRaw(true), 2 * array.expected, 2e-9 * array.expected);
    }
}

// M and N lie on the surface, so A, 5 m deep, and its image, 5 m high, are equally far from each
// of them. AM is sqrt(10² + 5²) and AN sqrt(20² + 5²), every term counts twice, and K is about
// 153.5.
TEST(GeometricFactorTest, BuriedPoleIsMirroredAboveTheSurface) {
    const Quadrupole buried(electrode(1, 0, 0, 5.0), remote(9), electrode(2, 10), electrode(3, 20));
    const double am = std::sqrt(125.0);
    const double an = std::sqrt(425.0);
    const double expected = 4 * s_pi / (1 / am - 1 / an + 1 / am - 1 / an);
    EXPECT_NEAR(buried.factorK(), expected, 1e-6 * expected);

    // With A and M remote only the BN term is left. Its sign is positive, and its length equals AM
    // above, so am is used again.
    const Quadrupole buriedB(remote(9), electrode(1, 0, 0, 5.0), remote(10), electrode(2, 10));
    EXPECT_NEAR(buriedB.factorK(), 4 * s_pi / (2 / am), 1e-6 * expected);
}

TEST(GeometricFactorTest, BuriedDipoleImagesEqualTheirRealTerms) {
    const double depth = 2.0;
    const Quadrupole buried(electrode(2, 10, 0, depth), electrode(1, 0, 0, depth), electrode(3, 40),
                            electrode(4, 50));
    // Both current electrodes have the same depth and M and N lie on the surface, so the
    // horizontal distance alone tells the four terms apart: 30 for AM, 40 for AN and BM, 50 for
    // BN.
    const auto inverse = [depth](double dx) { return 1 / std::hypot(dx, depth); };
    const double real = inverse(30) - inverse(40) - inverse(40) + inverse(50);
    const double expected = 4 * s_pi / (2 * real);
    EXPECT_NEAR(buried.factorK(), expected, 1e-6 * expected);
}

// Positions in the origin's east, north, up frame, for closed forms.
struct Vector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

Vector operator-(const Vector& left, const Vector& right) {
    return {left.x - right.x, left.y - right.y, left.z - right.z};
}

Vector operator*(double factor, const Vector& v) {
    return {factor * v.x, factor * v.y, factor * v.z};
}

double dot(const Vector& left, const Vector& right) {
    return left.x * right.x + left.y * right.y + left.z * right.z;
}

// The two points must differ, as a zero distance would make the term infinite.
double inverseDistance(const Vector& from, const Vector& to) {
    const Vector d = from - to;
    return 1.0 / std::sqrt(dot(d, d));
}

// 4 pi over the real and image terms of current sources A, B (images A', B')
// and potential electrodes M, N.
double closedFormK(const Vector& a, const Vector& b, const Vector& aImage, const Vector& bImage,
                   const Vector& m, const Vector& n) {
    // What one source contributes between M and N. B returns the current and so counts negative,
    // and each image keeps the sign of its electrode. For a source on level ground the image falls
    // on the source itself, and the formula becomes the usual one with 2 pi.
    const auto dipole = [&](const Vector& source) {
        return inverseDistance(source, m) - inverseDistance(source, n);
    };
    return 4 * s_pi / (dipole(a) - dipole(b) + dipole(aImage) - dipole(bImage));
}

TEST(GeometricFactorTest, SlopingCurrentDipoleMirrorsInItsOwnPlane) {
    // B 10 m above A on the slope, both 3 m deep: the mirror plane holds the
    // surface line AB and the horizontal perpendicular to it, so the images
    // lie beside the electrodes, not above them.
    auto a = std::make_shared<Electrode>(1, 0.0, 0.0, 0.0, 3.0,
                                         GeoSpec(GeoSpec::CoordType::Metric, true), s_origin);
    auto b = std::make_shared<Electrode>(2, 30.0, 0.0, 10.0, 3.0,
                                         GeoSpec(GeoSpec::CoordType::Metric, true), s_origin);
    const Quadrupole sloping(a, b, electrode(3, 10), electrode(4, 20));

    const Vector surfaceA{0, 0, 0};
    const Vector normal = (1 / std::sqrt(1000.0)) * Vector{-10, 0, 30}; // across (30, 0, 10), north
    // Reflection in the plane through surfaceA: step back twice the signed distance along the unit
    // normal. For A at (0, 0, -3) the image is (-1.8, 0, 2.4), still 3 m from the surface point
    // but leaning away from the slope. A vertical mirror would give (0, 0, 3) and another K.
    const auto mirrored = [&](const Vector& p) {
        return p - 2 * dot(p - surfaceA, normal) * normal;
    };
    // Depth is measured straight down from each surface point, so B ends up at 10 - 3 = 7.
    const Vector realA{0, 0, -3};
    const Vector realB{30, 0, 7};
    const double expected = closedFormK(realA, realB, mirrored(realA), mirrored(realB),
                                        Vector{10, 0, 0}, Vector{20, 0, 0});
    EXPECT_NEAR(sloping.factorK(), expected, 1e-5 * expected);
}

struct BoreholeCase {
    const char* name;
    // x, y and depth of A, B, M, N
    std::array<std::array<double, 3>, 4> electrodes;
};

// A and B share one surface point, at different depths: their images lie
// above that point of the level ground, as high as the electrodes are deep.
TEST(GeometricFactorTest, CurrentDipoleInOneBoreholeUsesTheThreeDimensionalFormula) {
    // In "A at the collar" A has no depth and coincides with its own image. In "B above A" the
    // deeper electrode is A, which makes K negative, about -226.
    const std::vector<BoreholeCase> cases{
        {"cross-hole", {{{0, 0, 10}, {0, 0, 60}, {20, 0, 15}, {20, 0, 40}}}},
        {"one hole", {{{0, 0, 5}, {0, 0, 55}, {0, 0, 15}, {0, 0, 25}}}},
        {"hole to surface", {{{0, 0, 10}, {0, 0, 60}, {10, 0, 0}, {30, 0, 0}}}},
        {"B above A", {{{0, 0, 60}, {0, 0, 10}, {0, 5, 20}, {0, 5, 30}}}},
        {"A at the collar", {{{0, 0, 0}, {0, 0, 50}, {15, 0, 0}, {15, 0, 20}}}},
        {"holes off axis", {{{-7, 3, 12}, {-7, 3, 32}, {9, -4, 8}, {12, 6, 25}}}},
    };
    for (const BoreholeCase& layout : cases) {
        SCOPED_TRACE(layout.name);
        std::array<std::shared_ptr<Electrode>, 4> placed;
        std::array<Vector, 4> real;
        for (std::size_t k = 0; k < 4; ++k) {
            const auto [x, y, depth] = layout.electrodes[k];
            placed[k] = electrode(static_cast<unsigned>(k + 1), x, y, depth);
            // The ground is level at z = 0, so a depth becomes a negative z and the image only
            // changes its sign.
            real[k] = Vector{x, y, -depth};
        }
        const Quadrupole quadrupole(placed[0], placed[1], placed[2], placed[3]);
        const auto image = [](const Vector& p) { return Vector{p.x, p.y, -p.z}; };
        const double expected =
            closedFormK(real[0], real[1], image(real[0]), image(real[1]), real[2], real[3]);
        double k = 0.0;
        // Sharing a surface point must not count as being too close when the depths differ. The
        // separate check reports an exception as such, and k is declared outside so that the value
        // can be compared afterwards.
        EXPECT_NO_THROW(k = quadrupole.factorK());
        // EXPECT_NEAR needs a tolerance that is not negative, hence std::abs for the layouts with
        // a negative K.
        EXPECT_NEAR(k, expected, 1e-6 * std::abs(expected));
    }
}

// Only electrodes at the same point in all three dimensions are refused; a gap of one millimetre,
// along the surface or down the hole, is enough for a finite factor.
TEST(GeometricFactorTest, CoincidentCurrentElectrodesThrow) {
    struct CoincidentCase {
        const char* name;
        std::shared_ptr<Electrode> a;
        std::shared_ptr<Electrode> b;
        bool throws;
    };
    const std::vector<CoincidentCase> cases{
        {"one surface point", electrode(1, 5), electrode(2, 5), true},
        {"one point in a hole", electrode(1, 5, 0, 20), electrode(2, 5, 0, 20), true},
        {"a millimetre apart in a hole", electrode(1, 5, 0, 20), electrode(2, 5, 0, 20.001), false},
        {"a millimetre apart on the surface", electrode(1, 5), electrode(2, 5.001), false},
    };
    for (const CoincidentCase& layout : cases) {
        SCOPED_TRACE(layout.name);
        const Quadrupole quadrupole(layout.a, layout.b, electrode(3, 10, 0, 15), electrode(4, 20));
        if (!layout.throws) {
            EXPECT_TRUE(std::isfinite(quadrupole.factorK()));
            continue;
        }
        // EXPECT_THROW would check the type alone; the message is part of what is tested.
        try {
            quadrupole.factorK();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "injection electrodes are too close to each other");
        }
        EXPECT_NO_THROW(quadrupole.factorKRaw(false));
    }
    const Quadrupole coincidentCurrent(electrode(1, 5), electrode(2, 5), electrode(3, 10),
                                       electrode(4, 20));
    // The terms of A and B cancel, leaving zero or a rounding residue in the divisor. The raw
    // factor is then infinite or huge, of either sign, and both outcomes pass.
    EXPECT_GT(std::abs(coincidentCurrent.factorKRaw(false)), 1e12);
}

// K = 1 makes the resistivity equal the resistance: each such layout is
// named in a warning.
TEST(GeometricFactorTest, FactorsThatCannotBeComputedAreOneWithAWarning) {
    // Off the line and nearer to B, so the distances to A and B differ (about 13.9 and 10.6 m).
    // The sum then vanishes only because M and N are the same electrode.
    const auto shared = electrode(3, 2, 7);
    const std::vector<std::pair<const char*, Quadrupole>> cases{
        {"all at infinity", Quadrupole(remote(1), remote(2), remote(3), remote(4))},
        {"no potential electrode",
         Quadrupole(electrode(1, 0), electrode(2, 10), remote(3), remote(4))},
        // M and N at one place: the real terms cancel exactly.
        {"M and N together", Quadrupole(electrode(1, -10), electrode(2, 10), shared, shared)},
    };
    // Discards whatever earlier tests left in the journal, as the comparison below expects exactly
    // one message. Each later drain also clears the way for the next case, so factorK() may be
    // called only once per pass.
    drainJournal();
    for (const auto& [name, quadrupole] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(quadrupole.factorK(), 1.0);
        const unsigned a = quadrupole.getA()->getNum();
        const unsigned b = quadrupole.getB()->getNum();
        const unsigned m = quadrupole.getM()->getNum();
        const unsigned n = quadrupole.getN()->getNum();
        EXPECT_EQ(drainJournal(), std::vector<std::string>{
                                      "geometric factor of the quadrupole A" + std::to_string(a) +
                                      " B" + std::to_string(b) + " M" + std::to_string(m) + " N" +
                                      std::to_string(n) + " cannot be computed: K = 1 is used\n"});
    }
    const Quadrupole wenner(electrode(1, 0), electrode(4, 30), electrode(2, 10), electrode(3, 20));
    // A layout that can be computed must leave the journal empty.
    wenner.factorK();
    EXPECT_TRUE(drainJournal().empty());
}

TEST(GeometricFactorTest, RawFactorOfABadCoordinateIsZero) {
    const auto unreadable = std::make_shared<Electrode>(3, NAN, 0.0, 0.0, 0.0);
    // Makes M count as a placed electrode, so that the NaN reaches the formula instead of being
    // passed over as a remote position.
    unreadable->setInfinity(false);
    const Quadrupole nanM(electrode(1, 0), electrode(2, 30), unreadable, electrode(4, 20));
    EXPECT_EQ(nanM.factorKRaw(false), 0.0);
}

// An electrode with bare coordinates and the infinity flag off. A large x such as 1e7 is thus
// judged by the limit handed to getLevel(), not by the flag.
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

// Levels are whole numbers and compared exactly. A spacing of zero or less gives 1, below the
// smallest level of a valid spacing. The limit is inclusive: B at 1e6 with a limit of 1e6 gives
// the same level as B at 1e7, while raising the limit to 1e8 turns the same B into an ordinary
// electrode and drives the level to its maximum.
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
    // Unlike factorKRaw(), which answers 0 for a NaN coordinate, getLevel() throws.
    EXPECT_THROW(getLevel(raw(0), raw(30), raw(NAN), raw(20), 10, 1e6), std::domain_error);
}

TEST(GeometricFactorTest, SmallestSpacing) {
    // The gap of 0.00005 between M and N counts as the same place, so the next smallest gap, 10,
    // is returned. When all four electrodes coincide no gap is left and the result is 0.
    EXPECT_DOUBLE_EQ(getMinSpacing(raw(0), raw(30), raw(10), raw(10.00005), false), 10.0);
    EXPECT_DOUBLE_EQ(getMinSpacing(raw(0), raw(5), raw(10), raw(30), false), 5.0);
    // B keeps its x of 5, so a gap of 5 would come out if the flag were ignored. Leaving B out
    // gives 10.
    Electrode remoteB = raw(5);
    remoteB.setInfinity(true);
    EXPECT_DOUBLE_EQ(getMinSpacing(raw(0), remoteB, raw(10), raw(30), false), 10.0);
    EXPECT_EQ(getMinSpacing(raw(3), raw(3), raw(3), raw(3), false), 0.0);
    EXPECT_EQ(getMinSpacing(raw(0, 4), raw(10, 4), raw(20), raw(30), true), 0.0);
    // With the last argument true the y coordinates matter: the result is the step from y 4 to y
    // 0, although the placed electrodes are at least 10 apart in x.
    EXPECT_DOUBLE_EQ(getMinSpacing(raw(0, 4), remoteB, raw(20), raw(30), true), 4.0);
}

TEST(MathUtilsTest, Helpers) {
    using namespace CommonKit::mathUtils;
    EXPECT_EQ(countDigit(1), 1);
    EXPECT_EQ(countDigit(9), 1);
    EXPECT_EQ(countDigit(99), 2);
    EXPECT_EQ(countDigit(100), 3);
    EXPECT_EQ(countDigit(INT_MAX), 10);
    // Zero has one digit, and a minus sign is not counted. INT_MIN is the hard case: its absolute
    // value, 2147483648, does not fit in an int, so it cannot simply be negated.
    EXPECT_EQ(countDigit(0), 1);
    EXPECT_EQ(countDigit(-450), 3);
    EXPECT_EQ(countDigit(INT_MIN), 10);
    EXPECT_DOUBLE_EQ(degToRad(180.0), s_pi);
    EXPECT_DOUBLE_EQ(radToDeg(s_pi / 2), 90.0);
    EXPECT_DOUBLE_EQ(distance(0, 0, 3, 4), 5.0);
    // The form with six values takes two points in space: differences of 2, 2 and 1 give sqrt(9) =
    // 3.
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
    // Both inputs are finite here, but the square of their difference, 4e400, exceeds the range of
    // a double and becomes infinite. The result is checked too, not just the arguments.
    EXPECT_THROW(distance(1e200, 0, 0, -1e200, 0, 0), std::domain_error);
    EXPECT_THROW(distance(0, 0, 0, 0, NAN, 0), std::domain_error);
}

TEST(QuadrupoleTest, ElectrodesAreSharedNotCopied) {
    const Quadrupole current(electrode(1, 0), electrode(2, 30), electrode(3, 10), electrode(4, 20));
    const Quadrupole potential(electrode(5, 100), electrode(6, 130), electrode(7, 110),
                               electrode(8, 120));
    // Takes the current electrodes A and B from the first quadrupole and the potential electrodes
    // M and N from the second. The raw pointers are compared to prove that these are the same
    // objects.
    Quadrupole mixed(current, potential);
    EXPECT_EQ(mixed.getA().get(), current.getA().get());
    EXPECT_EQ(mixed.getB().get(), current.getB().get());
    EXPECT_EQ(mixed.getM().get(), potential.getM().get());
    EXPECT_EQ(mixed.getN().get(), potential.getN().get());

    // Copying a quadrupole copies the pointers. A change made to an electrode through the copy is
    // therefore seen by every quadrupole that holds it, here by current.
    Quadrupole copy = mixed;
    copy.getA()->setNum(42);
    EXPECT_EQ(current.getA()->getNum(), 42u);

    const auto replacement = electrode(9, 50);
    // Replacing an electrode changes the pointer in this quadrupole alone; mixed still holds the
    // previous N.
    copy.set(ElectrodeName::N, replacement);
    EXPECT_EQ(copy.get(ElectrodeName::N), replacement);
    EXPECT_EQ(mixed.getN().get(), potential.getN().get());
    copy.setM(replacement);
    EXPECT_EQ(copy.getM(), replacement);

    Quadrupole empty;
    EXPECT_EQ(empty.getA(), nullptr);
    // A quadrupole without electrodes raises std::logic_error, which a handler for the
    // std::runtime_error of coincident electrodes does not catch.
    EXPECT_THROW(empty.factorK(), std::logic_error);
    // The casts make values that name none of the four electrodes; both get() and set() must
    // refuse them.
    EXPECT_THROW(empty.get(static_cast<ElectrodeName>(4)), std::out_of_range);
    EXPECT_THROW(empty.set(static_cast<ElectrodeName>(7), replacement), std::out_of_range);
}

} // namespace
