/*
 * Turns the description of a square wave into times: the signed current jumps to integrate, and
 * the half-period fronts at which stacks open. Both go through partStart, so a front and the jump
 * that belongs to it get the same time.
 */
#include "testsupport/recordings/Injection.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace recordings {

namespace {

// The levels of one period, in units of I0, each lasting an equal part of it.
std::vector<double> periodLevels(Waveform waveform) {
    if (waveform == Waveform::Factor2)
        return {1.0, -1.0};
    return {1.0, 0.0, -1.0, 0.0};
}

// Start of part j of period p of a sequence, the period cut in `parts` parts.
double partStart(const Injection& injection, const Sequence& sequence, unsigned p, std::size_t j,
                 std::size_t parts) {
    return sequence.start + p * injection.period +
           static_cast<double>(j) * (injection.period / static_cast<double>(parts));
}

void addSequenceSteps(const Injection& injection, const Sequence& sequence,
                      std::vector<Step>& steps) {
    const std::vector<double> levels = periodLevels(injection.waveform);
    double level = 0.0;
    for (unsigned p = 0; p < sequence.periods; ++p) {
        for (std::size_t j = 0; j < levels.size(); ++j) {
            // Only a change of level makes a jump, and the level carries over between periods.
            // With I0 = 1000 and a period of 8 s, factor 4 gives +1000, -1000, -1000, +1000 at 0,
            // 2, 4 and 6 s; factor 2 gives +1000 at 0 s, -2000 at 4 s and, if another period
            // follows, +2000 at 8 s.
            if (levels[j] != level)
                steps.push_back({partStart(injection, sequence, p, j, levels.size()),
                                 (levels[j] - level) * injection.current});
            level = levels[j];
        }
    }
    // Factor 2 ends its last period at -I0, so a closing jump of +I0 returns the current to 0.
    if (level != 0.0)
        steps.push_back(
            {sequence.start + sequence.periods * injection.period, -level * injection.current});
}

} // namespace

double Ripple::factorAt(double t) const {
    return 1.0 + amplitude * std::sin(2.0 * std::numbers::pi * frequency * t + phase);
}

std::vector<Step> currentSteps(const Injection& injection) {
    // Negated so that a NaN period is refused too.
    if (!(injection.period > 0.0))
        throw std::invalid_argument("injection period must be positive");
    std::vector<Step> steps;
    double end = -std::numeric_limits<double>::infinity();
    for (const Sequence& sequence : injection.sequences) {
        // Sequences must come in ascending order; one may start exactly where the previous one
        // ended.
        if (sequence.start < end)
            throw std::invalid_argument("injection sequences overlap");
        addSequenceSteps(injection, sequence, steps);
        end = sequence.start + sequence.periods * injection.period;
    }
    return steps;
}

std::vector<double> frontTimes(const Injection& injection) {
    std::vector<double> times;
    for (const Sequence& sequence : injection.sequences)
        for (unsigned p = 0; p < sequence.periods; ++p)
            for (std::size_t half = 0; half < 2; ++half)
                times.push_back(partStart(injection, sequence, p, half, 2));
    return times;
}

} // namespace recordings
