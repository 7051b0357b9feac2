#pragma once

#include "signalcore/filters/SampleOrder.h"
#include "signalcore/filters/drift/MidQuantileMean.h"
#include "signalcore/model/ResultTypes.h"
#include "signalcore/processing/StackValueSet.h"

#include <cstdint>
#include <utility>
#include <vector>

// Reductions of many samples, or of the values one quantity took over all
// stacks, to one value (and an error). A StatisticFunctionType picks one of
// each family; a value other than Median and AverageMidQuantile picks the
// mean. Values that are not finite (NaN, infinities: a sample the recorder
// could not measure, or a stack that it spoiled) are left out: each
// statistic is that of the finite values, and no finite value counts as an
// empty range. midQuantileBounds alone sees every value, ordered with NaN
// after every number. None of these functions keeps state.

using SampleIterator = std::vector<double>::const_iterator;
using ValueAndError = std::pair<double, double>;

// The mid-quantile band of n sorted values is the positions
// floor((D - 2K) n / (2D)) up to, not including, floor((D + 2K) n / (2D)):
// with these constants, from the 1/8 to the 7/8 quantile.
inline constexpr std::uint64_t bandDenominator = 8;
inline constexpr std::uint64_t bandHalfWidth = 3;

// Sum divided by count; NaN for an empty range.
double meanOfRange(SampleIterator first, SampleIterator last);

// The middle value, the mean of the two middle values for an even count;
// 0 for an empty range.
double medianOfRange(SampleIterator first, SampleIterator last);

// Mean and population standard deviation sqrt(|sum x^2 / n - mean^2|);
// (0, 0) for an empty range.
ValueAndError meanAndDeviationOfRange(SampleIterator first, SampleIterator last);

// medianOfRange and the absolute deviations from it taken at position
// floor(n / 2) in ascending order; (0, 0) for an empty range.
ValueAndError medianAndAbsoluteDeviationOfRange(SampleIterator first, SampleIterator last);

// meanAndDeviationOfRange over the mid-quantile band of a sorted copy, over
// all values when there are fewer than D of them, 2K > D or D = 0.
ValueAndError midQuantileMeanAndDeviationOfRange(SampleIterator first, SampleIterator last,
                                                 std::uint64_t denominator,
                                                 std::uint64_t halfWidth);

// The median and the band mean over the ascending per-stack values of one
// quantity; each gives (0, 0) for an empty set. The median of a set is its
// element at position floor(n / 2): the upper middle value for an even
// count.
ValueAndError medianAndAbsoluteDeviationOfSet(const StackValueSet& values);
ValueAndError midQuantileMeanAndDeviationOfSet(const StackValueSet& values,
                                               std::uint64_t denominator, std::uint64_t halfWidth);

// The mean over the per-stack values of one quantity in stack order, summed
// in that order: the mean needs no order, so the values are not sorted.
ValueAndError meanAndDeviationOfStackValues(const std::vector<double>& valuesInStackOrder);

// The values at both ends of the mid-quantile band of a sorted copy (the
// upper end included), for any non-empty range; the minimum and maximum
// when 2K > D or D = 0. (0, 0) for an empty range.
ValueAndError midQuantileBounds(SampleIterator first, SampleIterator last,
                                std::uint64_t denominator, std::uint64_t halfWidth);

// The denominator D and half width K of a mid-quantile band.
struct QuantileBand {
    std::uint64_t denominator = 0;
    std::uint64_t halfWidth = 0;
};

// midQuantileBounds of each band over the same range, from one copy ordered
// position by position: each bound is the same value, though of two values
// that compare equal (zeros of both signs, NaNs) it may be the other one.
std::vector<ValueAndError> midQuantileBoundsOfBands(SampleIterator first, SampleIterator last,
                                                   const std::vector<QuantileBand>& bands);

using StatisticFunction = double (*)(SampleIterator first, SampleIterator last);
using StatisticWithDeviationFunction = ValueAndError (*)(SampleIterator first, SampleIterator last);
// Over the per-stack values of one quantity in stack order: the order
// statistics sort a copy into a StackValueSet, the mean sums them as given.
using SetStatisticFunction = ValueAndError (*)(const std::vector<double>& valuesInStackOrder);

// The statistic that `type` selects of the differences a - b over
// [aFirst, aLast) and the b values from bFirst, the same value as that
// statistic over a range holding them: the mean sums them as it takes
// them, the other statistics reduce them in `buffer`.
double statisticOfDifferences(StatisticFunctionType type, SampleIterator aFirst,
                              SampleIterator aLast, SampleIterator bFirst,
                              std::vector<double>& buffer);

// The statistic of each family that `type` selects, the band forms bound to
// bandDenominator and bandHalfWidth.
StatisticFunction makeStatisticFunction(StatisticFunctionType type);
StatisticWithDeviationFunction makeStatisticWithDeviationFunction(StatisticFunctionType type);
SetStatisticFunction makeSetStatisticFunction(StatisticFunctionType type);
