#pragma once

#include <cmath>
#include <limits>
#include <vector>

class BareInjectionResult;
class BareIPPartialResult;

// Arithmetic shared by the result interfaces' derived values.
namespace result_arithmetic {

// The smallest normal double and the machine epsilon: the thresholds below
// which a divisor counts as zero.
inline constexpr double s_smallest_normal = std::numeric_limits<double>::min();
inline constexpr double s_epsilon = std::numeric_limits<double>::epsilon();
inline constexpr double s_infinity = std::numeric_limits<double>::infinity();

// The resistance of a vanishing current: an infinity whose sign is opposite
// to the voltage's sign bit (-inf for +0 and positive voltages).
inline double resistanceOfNoCurrent(double voltage) {
    return std::signbit(voltage) ? s_infinity : -s_infinity;
}

// The stack counts n+ and n- that weight the two polarities.
struct StackWeights {
    double positive;
    double negative;

    // (n+ x+ + n- x-) / (n+ + n-)
    double mean(double positive, double negative) const;
    // hypot(n+ e+, n- e-) / (n+ + n-)
    double error(double positiveError, double negativeError) const;
    // n+ x+ + n- x-
    double sum(double positive, double negative) const;
    // hypot(n+ e+, n- e-)
    double errorSum(double positiveError, double negativeError) const;
};

StackWeights stackWeights(const BareInjectionResult& result);

// Per element of the positive polarity's vector, the weighted value, error
// and relative error (+inf where |n+ x+ + n- x-| < epsilon; the errors are
// not read there). Throws std::out_of_range "invalid vector subscript" when
// another vector is shorter than the positive one that sizes the result.
std::vector<double> combineValues(const StackWeights& weights, const std::vector<double>& positive,
                                  const std::vector<double>& negative);
std::vector<double> combineErrors(const StackWeights& weights, const std::vector<double>& positive,
                                  const std::vector<double>& negative);
std::vector<double> combineRelativeErrors(const StackWeights& weights,
                                          const std::vector<double>& positive,
                                          const std::vector<double>& negative,
                                          const std::vector<double>& positiveErrors,
                                          const std::vector<double>& negativeErrors);

} // namespace result_arithmetic
