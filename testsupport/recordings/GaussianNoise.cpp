/*
 * Makes normal deviates in pairs from two uniform draws, returning the cosine one at once and
 * keeping the sine one for the following call.
 */
#include "testsupport/recordings/GaussianNoise.h"

#include <cmath>
#include <numbers>

namespace recordings {

GaussianNoise::GaussianNoise(std::uint64_t seed, double sigma) : m_engine(seed), m_sigma(sigma) {}

double GaussianNoise::uniform() {
    constexpr double s_unit = 1.0 / 9007199254740992.0; // 2^-53
    // Adding 1 excludes 0, whose logarithm in next() would be infinite.
    return static_cast<double>((m_engine() >> 11) + 1) * s_unit;
}

double GaussianNoise::next() {
    if (m_hasSpare) {
        m_hasSpare = false;
        return m_spare;
    }
    const double radius = m_sigma * std::sqrt(-2.0 * std::log(uniform()));
    const double angle = 2.0 * std::numbers::pi * uniform();
    m_spare = radius * std::sin(angle);
    m_hasSpare = true;
    return radius * std::cos(angle);
}

} // namespace recordings
