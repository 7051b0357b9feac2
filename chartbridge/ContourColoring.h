#pragma once

#include "chartbridge/ChartTypes.h"
#include "chartbridge/ScatteredGrid.h"
#include "commonkit/Gradiant.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The colours of a contour map: levels over the grid values, a gradient
// through the colour table at those levels, the legend shown to the user and
// the colours of the chart's contour bands.
namespace contour {

using Color = std::array<double, 3>;
// Colours on a 0 to 255 scale, at positions 0 to 1 across the value range.
using Legend = std::vector<std::pair<Color, double>>;

inline constexpr std::size_t s_band_count = 100;

// What the chart receives.
struct ContourPalette {
    std::optional<double> step;                 // the value step between bands, when it changes
    std::vector<chart::PackedColor> bandColors; // the 100 band colours; empty when they stay
};

// The levels are the table's n colours spread evenly over [low, high], or the
// grid values at n evenly spaced ranks among those within [low, high] (the
// last level the largest); low and high equal mean the grid's value range.
// minimum and maximum receive the grid's value range. Flat values append three
// blue entries to the legend and make every band blue; otherwise the legend is
// replaced. Throws std::length_error "a colour table needs at least two
// colours" before changing anything. Without grid points nothing changes.
ContourPalette colorLevels(const spacial::Grid& grid, double low, double high, bool evenLevels,
                           const CommonKit::gradiant::ColorMap& table, double& minimum,
                           double& maximum, Legend& legend);

// colorLevels, except that a range (maximum - minimum, as given) below 0.01
// widens [low, high] to whole units around it, leaves minimum and maximum as
// they are and sets the step to 0.
ContourPalette colorContours(const spacial::Grid& grid, double low, double high, bool evenLevels,
                             const CommonKit::gradiant::ColorMap& table, double& minimum,
                             double& maximum, Legend& legend);

} // namespace contour
