#pragma once

#include <cstdint>
#include <set>

// A colour as the platform packs it: red in the lowest byte, then green,
// then blue.
using COLORREF = std::uint32_t;

namespace color {

constexpr COLORREF rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8U) | (static_cast<COLORREF>(blue) << 16U);
}

// The YIQ form of a colour (channels 0 to 255).
class YiqColor {
public:
    YiqColor() = default;
    YiqColor(double y, double i, double q) : m_y(y), m_i(i), m_q(q) {}
    explicit YiqColor(COLORREF color);

    // Back to a colour; each channel is truncated toward zero and keeps only
    // its lowest 8 bits (it wraps, it is not clamped).
    COLORREF getRGB() const;

    double y() const { return m_y; }
    double i() const { return m_i; }
    double q() const { return m_q; }

private:
    double m_y = 0.0;
    double m_i = 0.0;
    double m_q = 0.0;
};

// |Y(a) - Y(b)|
double getBrightnessDiff(COLORREF a, COLORREF b);

// The sum of the absolute channel differences (0 to 765).
double getColorDiff(COLORREF a, COLORREF b);

// Brightness difference above 125, or else colour difference above 500.
bool isGoodVisibility(COLORREF a, COLORREF b);

// count colours spread evenly around a ring of nine anchors.
std::set<COLORREF> getDistinctColors(unsigned int count);

// The three bytes as numbers 0 to 255.
void colorrefToRGB(COLORREF color, double& red, double& green, double& blue);

}  // namespace color
