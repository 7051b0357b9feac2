#pragma once

#include <array>
#include <utility>
#include <vector>

// Colour stops ordered by position, and the colour at any position by linear
// interpolation between the two stops around it. Components are fractions
// (0 to 1); positions normally run from 0 to 1.
class ColorGradient {
public:
    using Color = std::array<double, 3>;

    // Starts with the default heat map.
    ColorGradient();

    // Inserts the stop after every stop at the same or a lower position.
    void addColorPoint(double red, double green, double blue, double position);
    void clearGradient();
    // Blue at 0, cyan at 0.25, green at 0.5, yellow at 0.75, red at 1.
    void createDefaultHeatMapGradient();
    // The colours spread evenly from 0 (the first) to 1 (the last); a single
    // colour sits at 0 and gives itself everywhere.
    void createHeatMapGradient(std::vector<Color> colors);
    // Each colour at its position.
    void createHeatMapGradient(const std::vector<std::pair<Color, double>>& stops);

    // Below the first stop the first colour, at or beyond the last stop (or
    // for a value that is not a number) the last colour; with no stops the
    // outputs are left untouched.
    void getColorAtValue(double value, double& red, double& green, double& blue) const;
    // The colours of the stops in order.
    std::vector<Color> getColors() const;

private:
    struct Stop {
        double red;
        double green;
        double blue;
        double position;
    };

    std::vector<Stop> m_stops;
};
