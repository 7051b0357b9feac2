/*
 * Evaluates a piecewise constant current, 0 before its first jump, from jumps that must be in
 * ascending time because the lookup is a binary search.
 */
#include "testsupport/recordings/SquareCurrent.h"

#include <algorithm>

namespace recordings {

namespace {

// Index of the first step after t.
std::size_t firstStepAfter(const std::vector<Step>& steps, double t) {
    const auto after =
        std::upper_bound(steps.begin(), steps.end(), t,
                         [](double time, const Step& step) { return time < step.time; });
    return static_cast<std::size_t>(after - steps.begin());
}

} // namespace

SquareCurrent::SquareCurrent(std::vector<Step> steps) : m_steps(std::move(steps)) {
    double level = 0.0;
    for (const Step& step : m_steps) {
        level += step.change;
        m_levels.push_back(level);
    }
}

double SquareCurrent::levelAt(double t) const {
    const std::size_t k = firstStepAfter(m_steps, t);
    return k == 0 ? 0.0 : m_levels[k - 1];
}

double SquareCurrent::meanOver(double a, double b) const {
    double integral = levelAt(a) * (b - a);
    // Each jump inside the interval adds its change for the time that remains: +1000 at 0.4 s in
    // [0, 1) gives 1000 * 0.6 = 600. A jump exactly at a is already part of levelAt(a) and is not
    // counted again. b must exceed a, as the result is divided by their difference.
    for (std::size_t k = firstStepAfter(m_steps, a); k < m_steps.size() && m_steps[k].time < b; ++k)
        integral += m_steps[k].change * (b - m_steps[k].time);
    return integral / (b - a);
}

} // namespace recordings
