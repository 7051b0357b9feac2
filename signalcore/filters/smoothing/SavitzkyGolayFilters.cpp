/*
 * Computes the full kernel of 2m + 1 weights for the two filters and hands it to their convolution
 * base. The constructors differ only in the closed form they pass to coefficients.
 */
#include "signalcore/filters/smoothing/SavitzkyGolayFilters.h"

#include "signalcore/filters/smoothing/SymmetricKernel.h"

namespace {

// The coefficients for s = -m .. m from the closed form c(m, s).
template <class ClosedForm>
std::vector<double> coefficients(std::uint64_t scale, const std::string& filterName, ClosedForm c) {
    // Must come before the reserve, which would otherwise allocate by an unbounded scale.
    checkKernelHalfWidth(scale, filterName, scale);
    const double m = static_cast<double>(scale);
    std::vector<double> result;
    result.reserve(2 * scale + 1);
    for (std::int64_t s = -static_cast<std::int64_t>(scale); s <= static_cast<std::int64_t>(scale);
         ++s) {
        result.push_back(c(m, static_cast<double>(s)));
    }
    return result;
}

// For m = 2 this gives 17/35 at s = 0, 12/35 at 1 and -3/35 at 2. The denominator's factors are
// odd for whole m, so it cannot be zero.
double cubic(double m, double s) {
    return 3.0 * (3.0 * m * m + 3.0 * m - 1.0 - 5.0 * s * s) /
           ((2.0 * m + 3.0) * (2.0 * m + 1.0) * (2.0 * m - 1.0));
}

// For m = 2 the weights are 1 at s = 0 and 0 elsewhere, since a quartic passes through five points
// exactly.
double quintic(double m, double s) {
    const double m2 = m * m;
    const double s2 = s * s;
    return 15.0 *
           (15.0 * m2 * m2 + 30.0 * m2 * m - 35.0 * m2 - 50.0 * m + 12.0 -
            35.0 * (2.0 * m2 + 2.0 * m - 3.0) * s2 + 63.0 * s2 * s2) /
           (4.0 * (2.0 * m + 5.0) * (2.0 * m + 3.0) * (2.0 * m + 1.0) * (2.0 * m - 1.0) *
            (2.0 * m - 3.0));
}

} // namespace

SavitzkyGolayCubicFilter::SavitzkyGolayCubicFilter(std::uint64_t scale)
    : ConvolutionSmoothingFilter(scale, coefficients(scale, "SavitzkyGolayCubicFilter", cubic)) {}

SavitzkyGolayQuniticFilter::SavitzkyGolayQuniticFilter(std::uint64_t scale)
    : ConvolutionSmoothingFilter(scale,
                                 coefficients(scale, "SavitzkyGolayQuniticFilter", quintic)) {}
