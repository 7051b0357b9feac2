/*
 * Converts packed colours to and from YIQ, measures how far two colours differ, and picks colours
 * spread round a fixed ring. Both the conversion and the comparison rest on the packed layout with
 * red in the lowest byte, then green, then blue.
 */
#include "commonkit/Color.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace color {
namespace {

using Anchor = std::array<int, 3>;

constexpr std::array<Anchor, 9> s_ring = {{{0, 0, 99},
                                           {5, 48, 142},
                                           {15, 124, 198},
                                           {35, 192, 201},
                                           {102, 206, 90},
                                           {196, 226, 22},
                                           {208, 97, 13},
                                           {199, 16, 8},
                                           {110, 0, 2}}};

// Truncation toward zero, then the lowest 8 bits. Values beyond the range of
// a 64-bit integer (and NaN) give 0 instead of undefined behaviour.
std::uint8_t wrapChannel(double value) {
    // Written as a negated comparison so that NaN, which fails every comparison, also returns
    // here. Within the limit, 256.7 wraps to 0 and -1 to 255; nothing is clamped.
    if (!(std::fabs(value) < 9.2e18)) {
        return 0;
    }
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)) & 0xFFU);
}

}  // namespace

YiqColor::YiqColor(COLORREF color) {
    double r = 0;
    double g = 0;
    double b = 0;
    colorrefToRGB(color, r, g, b);
    // These weights add up to 1, so y runs from 0 to 255; the i and q weights each add up to 0, so
    // greys carry no colour part.
    m_y = 0.299 * r + 0.587 * g + 0.114 * b;
    m_i = 0.595716 * r - 0.274453 * g - 0.321263 * b;
    m_q = 0.211456 * r - 0.522591 * g + 0.311135 * b;
}

COLORREF YiqColor::getRGB() const {
    return rgb(wrapChannel(m_y + 0.9563 * m_i + 0.621 * m_q), wrapChannel(m_y - 0.2721 * m_i - 0.6474 * m_q),
               wrapChannel(m_y - 1.107 * m_i + 1.7046 * m_q));
}

double getBrightnessDiff(COLORREF a, COLORREF b) {
    return std::fabs(YiqColor(a).y() - YiqColor(b).y());
}

// Adds the absolute differences of the three channels, from 0 for equal colours to 765 for black
// against white.
double getColorDiff(COLORREF a, COLORREF b) {
    double total = 0;
    for (unsigned int shift = 0; shift < 24; shift += 8) {
        total += std::abs(static_cast<int>((a >> shift) & 0xFFU) - static_cast<int>((b >> shift) & 0xFFU));
    }
    return total;
}

bool isGoodVisibility(COLORREF a, COLORREF b) {
    return getBrightnessDiff(a, b) > 125.0 || getColorDiff(a, b) > 500.0;
}

// The set drops duplicates and sorts by packed value, so a large count can return fewer colours,
// and not in ring order. A count of 0 gives an empty set without dividing.
std::set<COLORREF> getDistinctColors(unsigned int count) {
    std::set<COLORREF> colors;
    for (unsigned int i = 0; i < count; ++i) {
        // Spreads the indices over the ring's 9 segments: the whole part picks the segment, the
        // fraction the place in it. For i = 1 of 2, x is 4.5, halfway between anchors 4 and 5,
        // giving (149, 216, 56).
        const double x = static_cast<double>(i) * 9.0 / static_cast<double>(count);
        const auto k = static_cast<std::size_t>(x);
        const double t = x - static_cast<double>(k);
        const Anchor& from = s_ring[k % 9];
        // The modulo closes the ring: the segment after the last anchor leads back to the first.
        const Anchor& to = s_ring[(k + 1) % 9];
        std::array<std::uint8_t, 3> channels{};
        for (std::size_t c = 0; c < 3; ++c) {
            channels[c] = static_cast<std::uint8_t>(from[c] * (1.0 - t) + to[c] * t);
        }
        colors.insert(rgb(channels[0], channels[1], channels[2]));
    }
    return colors;
}

void colorrefToRGB(COLORREF color, double& red, double& green, double& blue) {
    red = color & 0xFFU;
    green = (color >> 8U) & 0xFFU;
    blue = (color >> 16U) & 0xFFU;
}

}  // namespace color
