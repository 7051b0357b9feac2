/*
 * Reduces sample ranges and sets of stack values to a mean, a median or a mean over a middle
 * quantile band, alone or with a deviation. NaNs and infinities are left out of these, while the
 * functions that return the bounds of a band order the values as they come. The helpers in the
 * unnamed namespace select the finite values, turn a band into positions and do the arithmetic;
 * the public functions combine them for ranges, sets and differences. The factories at the end map
 * a statistic type to the function to call, with the mean for types they do not name.
 */
#include "signalcore/processing/Statistics.h"

#include "signalcore/filters/SampleOrder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <utility>

namespace {

bool usesBand(std::uint64_t n, std::uint64_t denominator, std::uint64_t halfWidth) {
    // A band needs 2K <= D, and at least D values. For K of at least 1 the half-open band
    // [bandLow, bandHigh) then spans 2Kn/D >= 2 positions, so it is not empty.
    return denominator != 0 && 2 * halfWidth <= denominator && n >= denominator;
}

// The band positions, multiplied out before the division so that no
// fraction of n is lost.
std::uint64_t bandLow(std::uint64_t n, std::uint64_t denominator, std::uint64_t halfWidth) {
    // The subtraction is unsigned and would wrap for 2K > D, so callers check the band first. With
    // n = 10, D = 4 and K = 1 this is 2 * 10 / 8 = 2.
    return (denominator - 2 * halfWidth) * n / (2 * denominator);
}

std::uint64_t bandHigh(std::uint64_t n, std::uint64_t denominator, std::uint64_t halfWidth) {
    // One past the last position of the band: with n = 10, D = 4 and K = 1 it is 6 * 10 / 8 = 7,
    // so the band covers positions 2 to 6.
    return (denominator + 2 * halfWidth) * n / (2 * denominator);
}

// A plain function of one type, because the overloaded std::isfinite cannot be passed to an
// algorithm as a predicate by its name alone.
bool isFinite(double value) {
    return std::isfinite(value);
}

std::uint64_t finiteCount(SampleIterator first, SampleIterator last) {
    return static_cast<std::uint64_t>(std::count_if(first, last, isFinite));
}

// The finite values of [first, last), in their order.
std::vector<double> finiteValues(SampleIterator first, SampleIterator last) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(last - first));
    std::copy_if(first, last, std::back_inserter(values), isFinite);
    return values;
}

// The band mean of the finite values of [first, last), which are copied
// once to be ordered: the range itself goes through when all are finite.
double midQuantileMeanOfFiniteValues(SampleIterator first, SampleIterator last) {
    if (std::all_of(first, last, isFinite)) {
        return midQuantileMeanOfRange(first, last, bandDenominator, bandHalfWidth);
    }
    std::vector<double> values = finiteValues(first, last);
    return midQuantileMeanInPlace(values, bandDenominator, bandHalfWidth);
}

// The finite values of an ascending set: those after the -infinities and
// before the +infinities and NaNs.
std::pair<StackValueSet::const_iterator, StackValueSet::const_iterator>
finiteRange(const StackValueSet& values) {
    const auto first = std::find_if(values.begin(), values.end(), isFinite);
    // Relies on the finite values lying side by side in the set. When there is none, both
    // iterators are the end of the set, which callers see as an empty range.
    return {first, std::find_if_not(first, values.end(), isFinite)};
}

// Mean and population deviation of the finite values of [first, last) in
// one pass; (0, 0) when there is none.
template <class Iterator> ValueAndError meanAndDeviation(Iterator first, Iterator last) {
    std::uint64_t count = 0;
    double sum = 0.0;
    double sumOfSquares = 0.0;
    for (; first != last; ++first) {
        // Some callers pass their range unfiltered, so the test belongs here; one NaN would
        // otherwise spoil both sums.
        if (!isFinite(*first))
            continue;
        ++count;
        sum += *first;
        sumOfSquares += *first * *first;
    }
    if (count == 0) {
        return {0.0, 0.0};
    }
    const auto n = static_cast<double>(count);
    const double mean = sum / n;
    // Mean of the squares less the square of the mean: for 1 and 3 that is 10 / 2 - 2 * 2 = 1, so
    // the result is (2, 1). Rounding can leave a tiny negative difference for nearly equal values,
    // and fabs keeps the square root from returning NaN.
    return {mean, std::sqrt(std::fabs(sumOfSquares / n - mean * mean))};
}

// The value at `position` of the values in ascending order; reorders them.
double valueAt(std::vector<double>& values, std::size_t position) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(position);
    // Needs position < values.size(). Afterwards no value before `at` is ordered after it, which
    // medianInPlace uses to find the lower middle value.
    std::nth_element(values.begin(), at, values.end(), SampleLess());
    return *at;
}

// The median of non-empty values; reorders them.
double medianInPlace(std::vector<double>& values) {
    const std::size_t half = values.size() / 2;
    const double upper = valueAt(values, half);
    if (values.size() % 2 != 0) {
        return upper;
    }
    // For an even count the lower middle value is the largest of those that valueAt left before
    // the upper one. With 4, 1, 3, 2 the upper is 3, the lower is 2 and the median 2.5.
    const double lower = *std::max_element(
        values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half), SampleLess());
    return (lower + upper) * 0.5;
}

// The absolute deviation from `centre` at position floor(n / 2) in
// ascending order; overwrites the values with their deviations.
double absoluteDeviationInPlace(std::vector<double>& values, double centre) {
    for (double& value : values) {
        value = std::fabs(value - centre);
    }
    // For an even count this takes the upper middle deviation and does not average the two, unlike
    // medianInPlace. Around 2.5 the values 1, 2, 3, 10 deviate by 0.5, 0.5, 1.5 and 7.5 in
    // ascending order, which gives 1.5.
    return valueAt(values, values.size() / 2);
}

} // namespace

namespace {

// Sum of the finite values value(k), k in [0, n), over their count, summed
// in that order.
template <class Value> double finiteMean(std::ptrdiff_t n, Value value) {
    double sum = 0.0;
    std::uint64_t count = 0;
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const double x = value(k);
        if (isFinite(x)) {
            sum += x;
            ++count;
        }
    }
    // Without a finite value this is 0 / 0, so the result is NaN, where meanAndDeviation and
    // medianOfRange return 0.
    return sum / static_cast<double>(count);
}

} // namespace

double meanOfRange(SampleIterator first, SampleIterator last) {
    return finiteMean(last - first, [first](std::ptrdiff_t k) { return first[k]; });
}

double statisticOfDifferences(StatisticFunctionType type, SampleIterator aFirst,
                              SampleIterator aLast, SampleIterator bFirst,
                              std::vector<double>& buffer) {
    const StatisticFunction statistic = makeStatisticFunction(type);
    // The mean can be summed as the differences are formed, so this branch leaves `buffer`
    // untouched. The other statistics need a stored range to work on.
    if (statistic == meanOfRange)
        return finiteMean(aLast - aFirst,
                          [aFirst, bFirst](std::ptrdiff_t k) { return aFirst[k] - bFirst[k]; });
    buffer.resize(static_cast<std::size_t>(aLast - aFirst));
    // Reads as many values from bFirst as there are in [aFirst, aLast). Finiteness is judged on
    // the difference: where either operand is NaN or infinite, the difference is too, and the
    // statistic drops it.
    std::transform(aFirst, aLast, bFirst, buffer.begin(), std::minus<>());
    return statistic(buffer.cbegin(), buffer.cend());
}

double medianOfRange(SampleIterator first, SampleIterator last) {
    std::vector<double> values = finiteValues(first, last);
    return values.empty() ? 0.0 : medianInPlace(values);
}

ValueAndError meanAndDeviationOfRange(SampleIterator first, SampleIterator last) {
    return meanAndDeviation(first, last);
}

ValueAndError medianAndAbsoluteDeviationOfRange(SampleIterator first, SampleIterator last) {
    std::vector<double> values = finiteValues(first, last);
    if (values.empty()) {
        return {0.0, 0.0};
    }
    // The median has to be taken first, since absoluteDeviationInPlace overwrites the values it
    // was computed from.
    const double median = medianInPlace(values);
    return {median, absoluteDeviationInPlace(values, median)};
}

ValueAndError midQuantileMeanAndDeviationOfRange(SampleIterator first, SampleIterator last,
                                                 std::uint64_t denominator,
                                                 std::uint64_t halfWidth) {
    // Without a band the finite values are summed where they lie.
    const std::uint64_t n = finiteCount(first, last);
    if (!usesBand(n, denominator, halfWidth)) {
        return meanAndDeviation(first, last);
    }
    // The positions were derived from the count of finite values, so they hold for this filtered
    // copy and not for the range itself. For the values 1 to 8 with D = 4 and K = 1 the band is
    // [2, 6), that is 3, 4, 5 and 6, with a mean of 4.5.
    std::vector<double> values = finiteValues(first, last);
    std::sort(values.begin(), values.end(), SampleLess());
    return meanAndDeviation(
        values.cbegin() + static_cast<std::ptrdiff_t>(bandLow(n, denominator, halfWidth)),
        values.cbegin() + static_cast<std::ptrdiff_t>(bandHigh(n, denominator, halfWidth)));
}

ValueAndError medianAndAbsoluteDeviationOfSet(const StackValueSet& values) {
    const auto [first, last] = finiteRange(values);
    if (first == last) {
        return {0.0, 0.0};
    }
    // The set is already in order, so the median is read at floor(n / 2). For an even count that
    // is the upper middle value: 1, 2, 3, 4 gives 3, where medianOfRange gives 2.5.
    const double median = *std::next(first, (last - first) / 2);
    std::vector<double> deviations(first, last);
    return {median, absoluteDeviationInPlace(deviations, median)};
}

ValueAndError midQuantileMeanAndDeviationOfSet(const StackValueSet& values,
                                               std::uint64_t denominator, std::uint64_t halfWidth) {
    const auto [first, last] = finiteRange(values);
    const auto n = static_cast<std::uint64_t>(last - first);
    if (!usesBand(n, denominator, halfWidth)) {
        return meanAndDeviation(first, last);
    }
    // Positions count from the first finite value, so that leading -infinities do not shift the
    // band.
    const auto low = std::next(first, static_cast<std::ptrdiff_t>(bandLow(n, denominator, halfWidth)));
    const auto high =
        std::next(first, static_cast<std::ptrdiff_t>(bandHigh(n, denominator, halfWidth)));
    return meanAndDeviation(low, high);
}

ValueAndError meanAndDeviationOfStackValues(const std::vector<double>& valuesInStackOrder) {
    // Sums in the order given, without building a set, because the rounding of a floating-point
    // sum depends on its order.
    return meanAndDeviation(valuesInStackOrder.cbegin(), valuesInStackOrder.cend());
}

ValueAndError midQuantileBounds(SampleIterator first, SampleIterator last,
                                std::uint64_t denominator, std::uint64_t halfWidth) {
    if (first == last) {
        return {0.0, 0.0};
    }
    // Without a valid band the bounds are the extremes of the range. Unlike usesBand, this does
    // not ask for at least D values: a single value is both bounds.
    if (denominator == 0 || 2 * halfWidth > denominator) {
        const auto [minimum, maximum] = std::minmax_element(first, last, SampleLess());
        return {*minimum, *maximum};
    }
    std::vector<double> values(first, last);
    const std::uint64_t n = values.size();
    // With 2K = D the upper end of the band is one past the last value.
    const std::uint64_t high = std::min(bandHigh(n, denominator, halfWidth), n - 1);
    const double low = valueAt(values, bandLow(n, denominator, halfWidth));
    return {low, valueAt(values, high)};
}

// Gives the same bounds as calling midQuantileBounds for each band, in the order of `bands`, but
// copies the values once for the valid bands together and visits their positions in one ascending
// sweep.
std::vector<ValueAndError> midQuantileBoundsOfBands(SampleIterator first, SampleIterator last,
                                                   const std::vector<QuantileBand>& bands) {
    const auto n = static_cast<std::uint64_t>(last - first);
    const auto ordered = [n](const QuantileBand& band) {
        // The test for n > 0 also keeps n - 1 in positionsOf from wrapping around.
        return n > 0 && band.denominator != 0 && 2 * band.halfWidth <= band.denominator;
    };
    // With 2K = D the upper end of the band is one past the last value.
    const auto positionsOf = [n](const QuantileBand& band) {
        return std::pair{bandLow(n, band.denominator, band.halfWidth),
                         std::min(bandHigh(n, band.denominator, band.halfWidth), n - 1)};
    };
    std::vector<std::uint64_t> positions;
    for (const QuantileBand& band : bands) {
        if (ordered(band)) {
            positions.push_back(positionsOf(band).first);
            positions.push_back(positionsOf(band).second);
        }
    }
    std::sort(positions.begin(), positions.end());
    // A position shared by two bands may stay only once: on its second visit it would lie before
    // `from`, outside the part still to be ordered. With n = 8, the bands 1/4 and 1/8 (K/D) need
    // the positions 2, 6 and 3, 5, visited as 2, 3, 5, 6.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Each position is found among the values after the one before it,
    // which the ordering before left there.
    std::vector<double> values;
    if (!positions.empty())
        values.assign(first, last);
    std::vector<double> atPositions;
    auto from = values.begin();
    for (const std::uint64_t position : positions) {
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(position);
        std::nth_element(from, at, values.end(), SampleLess());
        atPositions.push_back(*at);
        from = at + 1;
    }
    const auto valueAtPosition = [&](std::uint64_t position) {
        // atPositions runs parallel to `positions`, so the index found in one serves the other.
        // The lookup finds an exact match, since each position asked for was collected above.
        return atPositions[static_cast<std::size_t>(
            std::lower_bound(positions.begin(), positions.end(), position) - positions.begin())];
    };
    std::vector<ValueAndError> bounds;
    for (const QuantileBand& band : bands) {
        if (!ordered(band)) {
            bounds.push_back(midQuantileBounds(first, last, band.denominator, band.halfWidth));
            continue;
        }
        const auto [low, high] = positionsOf(band);
        bounds.emplace_back(valueAtPosition(low), valueAtPosition(high));
    }
    return bounds;
}

// The result for the mean has to stay meanOfRange itself, because statisticOfDifferences
// recognises the mean by comparing with it.
StatisticFunction makeStatisticFunction(StatisticFunctionType type) {
    switch (type) {
    case StatisticFunctionType::Median:
        return medianOfRange;
    case StatisticFunctionType::AverageMidQuantile:
        return midQuantileMeanOfFiniteValues;
    default:
        return meanOfRange;
    }
}

StatisticWithDeviationFunction makeStatisticWithDeviationFunction(StatisticFunctionType type) {
    switch (type) {
    case StatisticFunctionType::Median:
        return medianAndAbsoluteDeviationOfRange;
    case StatisticFunctionType::AverageMidQuantile:
        // The lambda fixes the band to the same constants that midQuantileMeanOfFiniteValues uses,
        // so both forms of this statistic work on one band.
        return [](SampleIterator first, SampleIterator last) {
            return midQuantileMeanAndDeviationOfRange(first, last, bandDenominator, bandHalfWidth);
        };
    default:
        return meanAndDeviationOfRange;
    }
}

SetStatisticFunction makeSetStatisticFunction(StatisticFunctionType type) {
    switch (type) {
    case StatisticFunctionType::Median:
        return [](const std::vector<double>& values) {
            // The set is built anew in each call, which leaves the caller's vector in its stack
            // order.
            return medianAndAbsoluteDeviationOfSet(StackValueSet(values));
        };
    case StatisticFunctionType::AverageMidQuantile:
        return [](const std::vector<double>& values) {
            return midQuantileMeanAndDeviationOfSet(StackValueSet(values), bandDenominator,
                                                    bandHalfWidth);
        };
    default:
        return meanAndDeviationOfStackValues;
    }
}
