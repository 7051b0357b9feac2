/*
 * Merges the values and errors of the two polarities into one, weighted by how many stacks each
 * has. stackWeights supplies the counts, StackWeights holds the formulas for one pair, and the
 * combine functions apply them element by element. With no stack of either polarity the divisor is
 * 0, so finite inputs give NaN means and errors.
 */
#include "signalcore/model/ResultArithmetic.h"

#include "signalcore/model/BareInjectionResult.h"
#include "signalcore/model/CheckedAccess.h"

#include <cmath>
#include <cstddef>

namespace result_arithmetic {

double StackWeights::mean(double positiveValue, double negativeValue) const {
    return sum(positiveValue, negativeValue) / (positive + negative);
}

// Errors add in quadrature: with 3 and 1 stacks, errors 0.4 and 1.6 give hypot(1.2, 1.6) / 4 =
// 0.5.
double StackWeights::error(double positiveError, double negativeError) const {
    return errorSum(positiveError, negativeError) / (positive + negative);
}

double StackWeights::sum(double positiveValue, double negativeValue) const {
    return positive * positiveValue + negative * negativeValue;
}

double StackWeights::errorSum(double positiveError, double negativeError) const {
    return std::hypot(positive * positiveError, negative * negativeError);
}

StackWeights stackWeights(const BareInjectionResult& result) {
    // Stacks of a phase other than Positive and Negative carry no weight.
    const auto counts = result.getNStackPhase();
    const auto count = [&counts](StackPhase phase) {
        const auto found = counts.find(phase);
        return found == counts.end() ? 0.0 : static_cast<double>(found->second);
    };
    return {count(StackPhase::Positive), count(StackPhase::Negative)};
}

std::vector<double> combineValues(const StackWeights& weights, const std::vector<double>& positive,
                                  const std::vector<double>& negative) {
    std::vector<double> combined;
    combined.reserve(positive.size());
    // A longer negative vector is cut to the positive one's length without notice.
    for (std::size_t i = 0; i < positive.size(); ++i)
        combined.push_back(weights.mean(positive[i], checkedAt(negative, i)));
    return combined;
}

std::vector<double> combineErrors(const StackWeights& weights, const std::vector<double>& positive,
                                  const std::vector<double>& negative) {
    std::vector<double> combined;
    combined.reserve(positive.size());
    for (std::size_t i = 0; i < positive.size(); ++i)
        combined.push_back(weights.error(positive[i], checkedAt(negative, i)));
    return combined;
}

std::vector<double> combineRelativeErrors(const StackWeights& weights,
                                          const std::vector<double>& positive,
                                          const std::vector<double>& negative,
                                          const std::vector<double>& positiveErrors,
                                          const std::vector<double>& negativeErrors) {
    std::vector<double> combined;
    combined.reserve(positive.size());
    for (std::size_t i = 0; i < positive.size(); ++i) {
        // The division by n+ + n- is left out, as it cancels between error and value. The sign of
        // the sum is kept, so a negative value gives a negative relative error. With no stacks and
        // finite values the sum is 0 and the entry is infinite, not NaN.
        const double sum = weights.sum(positive[i], checkedAt(negative, i));
        if (std::abs(sum) < s_epsilon)
            combined.push_back(s_infinity);
        else
            combined.push_back(
                weights.errorSum(checkedAt(positiveErrors, i), checkedAt(negativeErrors, i)) / sum);
    }
    return combined;
}

} // namespace result_arithmetic
