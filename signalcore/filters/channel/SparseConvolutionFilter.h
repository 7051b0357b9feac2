#pragma once

#include "signalcore/filters/channel/DataFilter.h"

#include <cstdint>
#include <map>

// A look-ahead weighted sum over chosen offsets: output i is the sum of
// w x[i+o] over the kernel's entries (o, w). With m the largest offset the
// record keeps n - m samples; a shorter one, or an empty kernel, leaves it
// empty.
class SparseConvolutionFilter : public virtual DataFilter {
public:
    explicit SparseConvolutionFilter(const std::map<std::uint64_t, double>& kernel)
        : m_kernel(kernel) {}
    SparseConvolutionFilter(const SparseConvolutionFilter&) = default;
    SparseConvolutionFilter(SparseConvolutionFilter&&) = default;
    SparseConvolutionFilter& operator=(const SparseConvolutionFilter&) = default;
    SparseConvolutionFilter& operator=(SparseConvolutionFilter&&) = default;

    DataFilter* clone() const override { return new SparseConvolutionFilter(*this); }
    void executeInPlace(std::vector<double>& samples) const override;
    bool filterPs() const override { return false; }

protected:
    SparseConvolutionFilter() = default;

    std::map<std::uint64_t, double> m_kernel;
};
