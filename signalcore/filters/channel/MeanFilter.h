#pragma once

#include "signalcore/filters/channel/DataFilter.h"

#include <cstdint>

// A look-ahead moving mean of N samples: output i is the mean of x[i] ..
// x[i+N-1]. The record loses its last N samples (the window starting at
// n - N is not computed); a record of at most N samples comes out empty.
// N = 0 leaves the samples as they are.
class MeanFilter : public DataFilter {
public:
    explicit MeanFilter(std::uint64_t n) : m_n(n) {}
    MeanFilter(const MeanFilter&) = default;
    MeanFilter(MeanFilter&&) = default;
    MeanFilter& operator=(const MeanFilter&) = default;
    MeanFilter& operator=(MeanFilter&&) = default;

    DataFilter* clone() const override { return new MeanFilter(*this); }
    void executeInPlace(std::vector<double>& samples) const override;
    bool filterPs() const override { return true; }

private:
    std::uint64_t m_n;
};
