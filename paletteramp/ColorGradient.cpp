/*
 * Keeps a list of colour stops sorted by position and blends between neighbours. Every way of
 * filling the list either writes it in order or goes through addColorPoint, which finds the sorted
 * place. The lookup depends on that order, because it takes the first stop above the value and the
 * one just before it.
 */
#include "paletteramp/ColorGradient.h"

#include <algorithm>

ColorGradient::ColorGradient() {
    createDefaultHeatMapGradient();
}

void ColorGradient::addColorPoint(double red, double green, double blue, double position) {
    const auto after = std::find_if(m_stops.begin(), m_stops.end(), [position](const Stop& stop) {
        return stop.position > position;
    });
    m_stops.insert(after, Stop{red, green, blue, position});
}

void ColorGradient::clearGradient() {
    m_stops.clear();
}

void ColorGradient::createDefaultHeatMapGradient() {
    m_stops = {{0, 0, 1, 0.0}, {0, 1, 1, 0.25}, {0, 1, 0, 0.5}, {1, 1, 0, 0.75}, {1, 0, 0, 1.0}};
}

void ColorGradient::createHeatMapGradient(std::vector<Color> colors) {
    clearGradient();
    // Three colours give a divisor of 2 and positions 0, 0.5 and 1. A single colour divides by 1
    // instead of 0, which would make its position not a number.
    const double last = colors.size() > 1 ? static_cast<double>(colors.size() - 1) : 1.0;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        addColorPoint(colors[i][0], colors[i][1], colors[i][2], static_cast<double>(i) / last);
    }
}

void ColorGradient::createHeatMapGradient(const std::vector<std::pair<Color, double>>& stops) {
    clearGradient();
    for (const auto& [color, position] : stops) {
        addColorPoint(color[0], color[1], color[2], position);
    }
}

void ColorGradient::getColorAtValue(double value, double& red, double& green, double& blue) const {
    if (m_stops.empty()) {
        return;
    }
    const auto above = std::find_if(m_stops.begin(), m_stops.end(),
                                    [value](const Stop& stop) { return stop.position > value; });
    const Stop& upper = above == m_stops.end() ? m_stops.back() : *above;
    if (above == m_stops.end() || above == m_stops.begin()) {
        red = upper.red;
        green = upper.green;
        blue = upper.blue;
        return;
    }
    // The stop below lies at or under the value, so the two positions differ.
    const Stop& lower = *(above - 1);
    // The fraction runs from 0 at the upper stop to 1 at the lower one. In the default map, 0.3
    // lies between 0.25 and 0.5, so it is -0.2 / -0.25 = 0.8, and blue becomes (1 - 0) * 0.8 + 0 =
    // 0.8.
    const double f = (value - upper.position) / (lower.position - upper.position);
    red = (lower.red - upper.red) * f + upper.red;
    green = (lower.green - upper.green) * f + upper.green;
    blue = (lower.blue - upper.blue) * f + upper.blue;
}

std::vector<ColorGradient::Color> ColorGradient::getColors() const {
    std::vector<Color> colors;
    colors.reserve(m_stops.size());
    for (const Stop& stop : m_stops) {
        colors.push_back({stop.red, stop.green, stop.blue});
    }
    return colors;
}
