#pragma once

#include "signalcore/filters/channel/DataFilter.h"

#include <vector>

// A look-ahead weighted sum: output i is c[0] x[i] + ... + c[k-1] x[i+k-1],
// the kernel applied as stored. The record loses its last k samples (the
// window starting at n - k is not computed); a record of at most k samples
// comes out empty.
class ConvolutionFilter : public virtual DataFilter {
public:
    // Throws std::runtime_error for an empty kernel.
    explicit ConvolutionFilter(const std::vector<double>& kernel);
    ConvolutionFilter(const ConvolutionFilter&) = default;
    ConvolutionFilter(ConvolutionFilter&&) = default;
    ConvolutionFilter& operator=(const ConvolutionFilter&) = default;
    ConvolutionFilter& operator=(ConvolutionFilter&&) = default;

    DataFilter* clone() const override { return new ConvolutionFilter(*this); }
    void executeInPlace(std::vector<double>& samples) const override;
    bool filterPs() const override { return false; }

protected:
    // For derived classes, which set the kernel before use.
    ConvolutionFilter() = default;

    std::vector<double> m_kernel;
};
