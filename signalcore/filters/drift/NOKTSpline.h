#pragma once

#include "signalcore/filters/drift/PSExtractor.h"

#include <cstdint>
#include <string>
#include <vector>

// Models the drift as a natural cubic spline through knots where the
// injected current contributes nothing on average, and subtracts it from
// the record from the first front on (samples before the first front, and
// after the curve's end, become 0):
//   - RhoOnly: at each inner front, the mean of the robust levels of the
//     ends of the two stacks that meet there;
//   - RhoAndIP: in the middle of the off-time after each front, its robust
//     level; the spectral band of the curve around the injection frequency
//     is then replaced by an interpolation of its neighbouring bins.
// Levels are taken over the last (at most 10) samples before the V end
// margin of a stack, from the standard timing of the period and type.
// Returns the largest absolute value of the subtracted curve.
//
// No front: no change, 0. A period that is not a standard one throws the
// failure of the period lookup, another injection type std::logic_error
// "unimplemented injection type", a timing whose measurement window holds
// no sample std::runtime_error "empty measurement window"; the record is
// then unchanged. Knots whose levels would lie outside the record are not
// made.
class NOKTSpline : public PSExtractorImpl<NOKTSpline> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t period,
                          const HighPrecisionTime& sampleTime,
                          const std::vector<std::uint64_t>& fronts,
                          InjectionType type) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
