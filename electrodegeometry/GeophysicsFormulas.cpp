/*
 * Computes geometric factors, pseudo-section levels and electrode spacings for layouts of the four
 * electrodes A, B, M and N. factorK works on geographic locations: it mirrors the current
 * electrodes A and B in the ground, then sums signed inverse distances from the sources and from
 * their images to M and N. The other public functions read raw positions and use no images. In
 * both factors an electrode at infinity adds 0 to the sum. No state is kept between calls.
 */
#include "electrodegeometry/GeophysicsFormulas.h"

#include "electrodegeometry/MathUtils.h"
#include "journal/Journal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace CommonKit::geophy {
namespace {

// Compared with squared metres in the dipole checks, so lengths below about 1.5e-8 m count as zero
// there; reachesLimit uses it as a plain tolerance.
constexpr double s_epsilon = std::numeric_limits<double>::epsilon();
constexpr double s_four_pi = 12.566370614359172;
constexpr double s_two_pi = 6.283185307179586;
// Offsets along x at or below this count as one shared position, not as a spacing.
constexpr double s_min_spacing = 0.0001;
constexpr double s_max_offset = 10000000.0;
constexpr int s_min_level = 2;
constexpr int s_max_level = 4095;

// Image sources of the current electrodes, mirrored in the ground surface.
struct CurrentImages {
    // Empty when the electrode is at infinity; term then yields 0 for it.
    std::optional<GeographicPoint> a;
    std::optional<GeographicPoint> b;
};

// The image of an electrode under level ground: as high above the surface as
// the electrode is below it.
GeographicPoint imageAboveLevelGround(const GeographicPoint& location) {
    // Only the depth changes sign: altitude 100 and depth 3 put the electrode at 97 and its image
    // at 103.
    return GeographicPoint(location.latitude(), location.longitude(), location.altitude(),
                           -location.depth());
}

// Mirrors both current electrodes in the ground surface: the plane through
// the surface points of A and B that holds the horizontal perpendicular to AB,
// or level ground where A and B share one surface point (one borehole).
// A and B are near when their positions (altitude - depth) are, in 3-D.
CurrentImages imagesOfCurrentDipole(const GeographicPoint& a, const GeographicPoint& b) {
    const double distance = a.distance(b);
    // Electrodes of one borehole pass this check as long as their depths differ.
    if (distance * distance < s_epsilon) {
        throw std::runtime_error("injection electrodes are too close to each other");
    }
    const auto [east, north, up, unusedDepth] = b.getOffset(a);
    const double horizontal = east * east + north * north;
    // Without a baseline between the surface points the slope is undefined and the scale below
    // would divide by zero.
    if (up * up + horizontal < s_epsilon) {
        return {imageAboveLevelGround(a), imageAboveLevelGround(b)};
    }
    const double scale = 2.0 / (up * up + horizontal);
    // Structured bindings cannot be captured by a plain [&] before C++20, hence the explicit
    // copies.
    const auto mirror = [&, east = east, north = north, up = up](const GeographicPoint& location) {
        const double depth = location.depth();
        // East 10, north 0, up 10 and depth 2 give horizontal 100 and scale 0.01: the image lies 2
        // m to the west and its depth goes from 2 to 0, the reflection in a 45 degree slope. With
        // up 0 the last argument is -2 * depth, which turns the depth into its negative as on
        // level ground. The constructor adds that argument to the depth of the location, so it
        // must be a change and not the final depth.
        return GeographicPoint(location, -depth * up * east * scale, -depth * up * north * scale,
                               0.0, -depth * scale * horizontal);
    };
    return {mirror(a), mirror(b)};
}

// The tilt of the ground follows from two surface points, so a single electrode in place gets the
// level-ground image. Throws only through the dipole case, when both are in place and coincide.
CurrentImages currentImages(const Electrode& a, const Electrode& b) {
    if (!a.isAtInfinity() && !b.isAtInfinity()) {
        return imagesOfCurrentDipole(a.getLocation(), b.getLocation());
    }
    CurrentImages images;
    if (!a.isAtInfinity()) {
        images.a = imageAboveLevelGround(a.getLocation());
    }
    if (!b.isAtInfinity()) {
        images.b = imageAboveLevelGround(b.getLocation());
    }
    return images;
}

double inverseDistance(const GeographicPoint& from, const GeographicPoint& to) {
    const double d = from.distance(to);
    // A coincident pair gives 0, which drops its term and keeps an infinity out of the sum.
    return d == 0.0 ? 0.0 : 1.0 / d;
}

// 1/d from a current source to a potential electrode; 0 when either is absent.
double term(const std::optional<GeographicPoint>& source, const Electrode& potential) {
    if (!source || potential.isAtInfinity()) {
        return 0.0;
    }
    return inverseDistance(*source, potential.getLocation());
}

// Turns infinity into an empty optional, so that term handles real sources and images alike.
std::optional<GeographicPoint> locationInPlace(const Electrode& electrode) {
    return electrode.isAtInfinity() ? std::nullopt
                                    : std::optional<GeographicPoint>(electrode.getLocation());
}

// Raw counterpart of term; the coordinates of an electrode at infinity are not read.
double rawInverseDistance(const Electrode& from, const Electrode& to) {
    if (from.isAtInfinity() || to.isAtInfinity()) {
        return 0.0;
    }
    return 1.0 / mathUtils::distance(from.getRawPositionX(), from.getRawPositionY(),
                                     from.getRawPositionZ(), to.getRawPositionX(),
                                     to.getRawPositionY(), to.getRawPositionZ());
}

// Leaves z out, so getLevel measures AB and MN in plan view.
double planarDistance(const Electrode& first, const Electrode& second) {
    return mathUtils::distance(first.getRawPositionX(), first.getRawPositionY(),
                               second.getRawPositionX(), second.getRawPositionY());
}

// K = 1 stands for a factor that cannot be computed: the resistivity then
// equals the resistance, so say which quadrupole it is.
double unknownFactor(const Electrode& a, const Electrode& b, const Electrode& m,
                     const Electrode& n) {
    Journal::warning() << "geometric factor of the quadrupole A" << a.getNum() << " B" << b.getNum()
                       << " M" << m.getNum() << " N" << n.getNum()
                       << " cannot be computed: K = 1 is used" << std::endl;
    return 1.0;
}

// The sign of the value is ignored, and a value within s_epsilon of the limit counts as reaching
// it.
bool reachesLimit(double value, double limit) {
    return std::abs(value) > limit || std::abs(std::abs(value) - limit) <= s_epsilon;
}

} // namespace

double factorK(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n) {
    const CurrentImages images = currentImages(a, b);
    const std::optional<GeographicPoint> aLocation = locationInPlace(a);
    const std::optional<GeographicPoint> bLocation = locationInPlace(b);

    const double am = term(aLocation, m);
    const double an = term(aLocation, n);
    const double bm = term(bLocation, m);
    const double bn = term(bLocation, n);
    // A and B carry opposite currents, so the terms of B have the opposite sign; N is subtracted
    // from M.
    const double real = am - an - bm + bn;
    // No term is negative, so a plain sum of 0 means that none is usable, for instance with M and
    // N both at infinity. The signed sum is 0 when the terms cancel, as with M and N both equally
    // far from A and B.
    if (am + an + bm + bn == 0.0 || real == 0.0) {
        return unknownFactor(a, b, m, n);
    }
    const double image =
        term(images.a, m) - term(images.a, n) - term(images.b, m) + term(images.b, n);
    // With A and B at the surface each image coincides with its source, so image equals real and
    // the result is 2 pi / real, the half-space factor. Deeply buried electrodes have distant
    // images and approach 4 pi / real.
    return s_four_pi / (real + image);
}

double factorKRaw(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n,
                  bool fullSpace) {
    try {
        const double sum = rawInverseDistance(a, m) - rawInverseDistance(a, n) -
                           rawInverseDistance(b, m) + rawInverseDistance(b, n);
        // A, M, N, B at x = 0, 1, 2, 3 give 1 - 1/2 - 1/2 + 1 = 1, so K is 6.283 in half space and
        // 12.566 in full space.
        return (fullSpace ? s_four_pi : s_two_pi) / sum;
    } catch (...) {
        return 0.0;
    }
}

int getLevel(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n,
             double spacing, double remoteLimit) {
    // Guards the divisions below; 1 lies under s_min_level, so it stays distinct from a computed
    // level.
    if (spacing <= 0.0) {
        return 1;
    }
    const double mn = planarDistance(m, n);
    const double ab = planarDistance(a, b);

    std::array<double, 4> xs{a.getRawPositionX(), b.getRawPositionX(), m.getRawPositionX(),
                             n.getRawPositionX()};
    // One electrode at the limit is enough to leave the asymmetry at 0, since its x would swamp
    // the other three.
    const bool remote = std::any_of(
        xs.begin(), xs.end(), [remoteLimit](double x) { return reachesLimit(x, remoteLimit); });
    double asymmetry = 0.0;
    if (!remote) {
        std::sort(xs.begin(), xs.end());
        // Distance between the midpoints of the outer and the inner pair: x = 0, 1, 2, 7 gives |0
        // + 7 - 1 - 2| / 2 = 2, and a symmetric layout gives 0.
        asymmetry = std::abs(xs[0] + xs[3] - xs[1] - xs[2]) / 2.0;
    }

    // Smallest x offset between a current and a potential electrode; 0 means that none has been
    // found yet.
    double nearest = 0.0;
    for (const double offset : {std::abs(a.getRawPositionX() - m.getRawPositionX()),
                                std::abs(b.getRawPositionX() - m.getRawPositionX()),
                                std::abs(a.getRawPositionX() - n.getRawPositionX()),
                                std::abs(b.getRawPositionX() - n.getRawPositionX())}) {
        if (offset > s_min_spacing && offset < s_max_offset &&
            (nearest == 0.0 || offset < nearest)) {
            nearest = offset;
        }
    }

    // A, M, N, B at x = 0, 2, 4, 6 with spacing 1 have asymmetry 0 and nearest 2, which gives 0 +
    // 40; the shorter dipole MN adds 2 * 2 below, so the level is 44. The first term is rounded,
    // the second cut.
    double level =
        std::trunc(10.0 * asymmetry / spacing + 0.5) + std::trunc(20.0 * nearest / spacing);
    // Two long dipoles add a flat 1; otherwise the shorter one adds twice its length in spacings,
    // and nothing at about one spacing or less.
    if (ab > 15.0 * spacing && mn > 15.0 * spacing) {
        level += 1.0;
    } else {
        const double ratio = std::min(ab, mn) / spacing;
        if (ratio > 1.001 && ratio < 2048.0) {
            level += std::trunc(2.0 * ratio);
        }
    }
    // Compared in double so that huge or NaN levels never reach an int.
    if (!(level >= s_min_level)) {
        return s_min_level;
    }
    return level > s_max_level ? s_max_level : static_cast<int>(level);
}

double getMinSpacing(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n,
                     bool secondMode) {
    // This mode compares A and B alone and returns before the search along x.
    if (secondMode) {
        const double spread = std::abs(a.getRawPositionY() - b.getRawPositionY());
        return spread < s_min_spacing ? 0.0 : spread;
    }
    const std::array<std::array<const Electrode*, 2>, 6> pairs{
        {{&a, &b}, {&b, &m}, {&m, &n}, {&a, &m}, {&a, &n}, {&b, &n}}};
    double smallest = std::numeric_limits<double>::max();
    for (const auto& [first, second] : pairs) {
        if (first->isAtInfinity() || second->isAtInfinity()) {
            continue;
        }
        const double spacing = std::abs(first->getRawPositionX() - second->getRawPositionX());
        // Electrodes stacked at one x are skipped: x = 0, 0, 5, 7 gives 2, not 0.
        if (spacing > s_min_spacing && spacing < smallest) {
            smallest = spacing;
        }
    }
    return smallest == std::numeric_limits<double>::max() || smallest <= s_min_spacing ? 0.0
                                                                                       : smallest;
}

} // namespace CommonKit::geophy
