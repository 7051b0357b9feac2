/*
 * Turns the values of a grid into the colours of a contour map. colorLevels picks the levels, runs
 * a gradient through the colour table at them and samples that gradient twice, for the legend and
 * for the chart's bands. colorContours passes ordinary ranges straight on to it and widens the
 * limits of very narrow ones first. Positions on the gradient are fractions of the grid's whole
 * value range, even when low and high select a part of it.
 */
#include "chartbridge/ContourColoring.h"

#include "journal/Journal.h"
#include "paletteramp/ColorGradient.h"
#include "platform/chronokit/TimerChrono.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace contour {

namespace {

constexpr double s_epsilon = std::numeric_limits<double>::epsilon();
const Color s_blue = {0, 0, 255};

bool differ(double a, double b) {
    // The tolerance is absolute, so between numbers of 1 and above any two distinct doubles count
    // as different.
    return std::abs(a - b) >= s_epsilon;
}

// n must be at least 2, as n - 1 is the divisor; requireTwoColours ensures it. From 0 to 10 with n
// = 5 the levels are 0, 2.5, 5, 7.5 and 10.
std::vector<double> evenlySpacedLevels(double low, double high, std::size_t n) {
    std::vector<double> levels;
    for (std::size_t i = 0; i < n; ++i) {
        levels.push_back(low + static_cast<double>(i) / static_cast<double>(n - 1) * (high - low));
    }
    return levels;
}

std::vector<double> quantileLevels(const spacial::Grid& grid, double low, double high,
                                   std::size_t n) {
    std::vector<double> inside;
    for (const spacial::Coords& point : grid.points) {
        if (point.value >= low && point.value <= high) {
            inside.push_back(point.value);
        }
    }
    std::vector<double> levels;
    // No grid value within the limits gives no levels, which gradientThrough and legendOf take as
    // a plain run between the table's two end colours.
    if (inside.empty()) {
        return levels;
    }
    std::sort(inside.begin(), inside.end());
    // With 8 values and n = 5 the spacing is 2: the loop takes ranks 0, 2, 4 and 6, and the
    // largest value is added after it. Repeated grid values can make neighbouring levels equal.
    const double spacing = static_cast<double>(inside.size()) / static_cast<double>(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto rank = static_cast<std::size_t>(std::trunc(static_cast<double>(i) * spacing));
        levels.push_back(inside[std::min(rank, inside.size() - 1)]);
    }
    levels.push_back(inside.back());
    return levels;
}

// low and high bound the levels, minimum and maximum the grid's values. positionOf divides by the
// width of the latter, so they must differ: from 10 to 30, level 15 lies at 0.25.
struct Range {
    double low;
    double high;
    double minimum;
    double maximum;

    double positionOf(double level) const { return (level - minimum) / (maximum - minimum); }
};

ColorGradient gradientThrough(const std::vector<double>& levels,
                              const CommonKit::gradiant::ColorMap& table, const Range& range) {
    std::vector<std::pair<Color, double>> stops;
    if (levels.empty()) {
        stops = {{table.front(), 0.0}, {table.back(), 1.0}};
    } else {
        if (differ(levels.front(), range.low)) {
            stops.emplace_back(table.front(), 0.0);
        }
        // Levels, when there are any, are as many as the table's colours, so table[i] stays in
        // bounds.
        for (std::size_t i = 0; i < levels.size(); ++i) {
            stops.emplace_back(table[i], range.positionOf(levels[i]));
        }
        if (differ(levels.back(), range.high)) {
            stops.emplace_back(table.back(), 1.0);
        }
    }
    ColorGradient gradient;
    gradient.createHeatMapGradient(stops);
    return gradient;
}

Color colorAt(const ColorGradient& gradient, double position) {
    Color color{};
    gradient.getColorAtValue(position, color[0], color[1], color[2]);
    return color;
}

Legend legendOf(const ColorGradient& gradient, const std::vector<double>& levels,
                const Range& range) {
    std::vector<double> positions;
    // The conditions for the two ends must match those in gradientThrough; that way the legend has
    // one entry for each stop of the gradient, in the same order.
    if (levels.empty() || differ(levels.front(), range.low)) {
        positions.push_back(0.0);
    }
    for (const double level : levels) {
        positions.push_back(range.positionOf(level));
    }
    if (levels.empty() || differ(levels.back(), range.high)) {
        positions.push_back(1.0);
    }
    Legend legend;
    for (const double position : positions) {
        Color color = colorAt(gradient, position);
        // The gradient's components are taken as fractions, while a legend holds them on the 0 to
        // 255 scale.
        for (double& component : color) {
            component *= 255;
        }
        legend.emplace_back(color, position);
    }
    return legend;
}

chart::PackedColor packed(const Color& fractions) {
    const auto byte = [](double fraction) {
        // Clamping comes first because a double outside the byte's range has no defined
        // conversion. The cast truncates: 0.5 gives 127.
        return static_cast<std::uint8_t>(std::clamp(fraction * 255, 0.0, 255.0));
    };
    return chart::packColor(byte(fractions[0]), byte(fractions[1]), byte(fractions[2]));
}

std::vector<chart::PackedColor> bandColorsOf(const ColorGradient& gradient, const Range& range,
                                             double step) {
    std::vector<chart::PackedColor> colors;
    if (range.maximum - range.minimum > 0.01) {
        // colorLevels passes a 98th of the range as the step, so the samples run out before the
        // 100 bands do. For values from 0 to 98 the step is 1, levels 0 to 97 are sampled, and the
        // last two bands repeat the colour of level 97.
        for (std::size_t i = 0; i < s_band_count; ++i) {
            const double level = range.minimum + static_cast<double>(i) * step;
            if (!(level < range.maximum)) {
                break;
            }
            colors.push_back(packed(colorAt(gradient, range.positionOf(level))));
        }
    }
    // A range of 0.01 or less is not sampled at all; every band then takes the colour at position
    // 0.
    const chart::PackedColor last = colors.empty() ? packed(colorAt(gradient, 0.0)) : colors.back();
    colors.resize(s_band_count, last);
    return colors;
}

void requireTwoColours(const CommonKit::gradiant::ColorMap& table) {
    if (table.size() < 2) {
        throw std::length_error("a colour table needs at least two colours");
    }
}

} // namespace

ContourPalette colorLevels(const spacial::Grid& grid, double low, double high, bool evenLevels,
                           const CommonKit::gradiant::ColorMap& table, double& minimum,
                           double& maximum, Legend& legend) {
    requireTwoColours(table);
    ContourPalette palette;
    if (grid.points.empty()) {
        return palette;
    }
    TimerChrono timer;
    timer.start();
    if (low > high) {
        std::swap(low, high);
    }
    minimum = grid.minimum;
    maximum = grid.maximum;
    // Equal limits would make positionOf divide by zero, so flat values bypass levels and
    // gradient. The palette's step stays unset here.
    if (!differ(maximum, minimum)) {
        for (const double position : {0.0, 0.5, 1.0}) {
            legend.emplace_back(s_blue, position);
        }
        palette.bandColors.assign(s_band_count, chart::packColor(0, 0, 255));
    } else {
        if (!differ(low, high)) {
            low = minimum;
            high = maximum;
        }
        const Range range{low, high, minimum, maximum};
        const double step = (maximum - minimum) / 98;
        palette.step = step;
        const std::vector<double> levels = evenLevels
                                               ? evenlySpacedLevels(low, high, table.size())
                                               : quantileLevels(grid, low, high, table.size());
        const ColorGradient gradient = gradientThrough(levels, table, range);
        legend = legendOf(gradient, levels, range);
        palette.bandColors = bandColorsOf(gradient, range, step);
    }
    timer.stop();
    Journal::timer() << "IsoSurface::colorGraphP"
                     << " : " << timer.toString() << std::endl;
    return palette;
}

ContourPalette colorContours(const spacial::Grid& grid, double low, double high, bool evenLevels,
                             const CommonKit::gradiant::ColorMap& table, double& minimum,
                             double& maximum, Legend& legend) {
    // The width tested is that of the arguments as passed in, before colorLevels overwrites them
    // with the grid's range.
    if (maximum - minimum >= 0.01) {
        return colorLevels(grid, low, high, evenLevels, table, minimum, maximum, legend);
    }
    const auto hundredths = [](double v) { return std::round(v * 100) / 100; };
    double localMinimum = minimum;
    double localMaximum = maximum;
    // Rounding to hundredths before truncating absorbs small deviations: a low of 2.999 becomes 3,
    // then 2, and a high of 3.004 becomes 3, then 4. The local copies take the range that
    // colorLevels writes back.
    ContourPalette palette =
        colorLevels(grid, std::trunc(hundredths(low) - 1), std::trunc(hundredths(high) + 1),
                    evenLevels, table, localMinimum, localMaximum, legend);
    // The step is set even for a grid without points, where the palette has no colours. To bandOf
    // a step of 0 means a single band.
    palette.step = 0.0;
    return palette;
}

} // namespace contour
