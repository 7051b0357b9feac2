#pragma once

#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <string>
#include <vector>

// Gaussian-weighted mean with standard deviation sigma samples (the
// scale). The window is cut at the ends of the record and renormalised
// there; sigma 0 changes nothing. Throws std::invalid_argument for a sigma
// whose kernel would exceed s_max_kernel_half_width.
class GaussianFilter : public SmoothingFilterImpl<GaussianFilter> {
public:
    explicit GaussianFilter(std::uint64_t scale);

    void executeInPlace(std::vector<double>& samples,
                        const HighPrecisionTime& sampleTime) const override;

    // The one-sided weights, centre first, divided by their sum.
    const std::vector<double>& getKernel() const { return m_kernel; }

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;

private:
    // Sum of weight x sample over the cut window around i, divided by the
    // sum of the weights used.
    double cutWindowMean(const std::vector<double>& inputs, std::size_t i) const;

    std::vector<double> m_kernel;
};
