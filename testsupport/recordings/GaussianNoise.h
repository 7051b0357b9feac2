#pragma once

#include <cstdint>
#include <random>

namespace recordings {

// Normal deviates of mean 0 and a given deviation, the same sequence on
// every platform for a seed: the 64-bit Mersenne twister (whose output the
// standard fixes) through Box–Muller, both deviates of each pair used.
class GaussianNoise {
public:
    GaussianNoise(std::uint64_t seed, double sigma);

    double next();

private:
    // Uniform on (0, 1], from the top 53 bits of one draw.
    double uniform();

    std::mt19937_64 m_engine;
    double m_sigma;
    double m_spare = 0.0;
    bool m_hasSpare = false;
};

} // namespace recordings
