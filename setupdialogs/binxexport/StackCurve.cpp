/*
 * Folds a V stack into the curve of a record by pairing each sample of the first half with its
 * counterpart in the second.
 */
#include "setupdialogs/binxexport/StackCurve.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace om_utils {

namespace {

constexpr double s_volts_per_millivolt = 0.001;

float curveSign(const InjectionResult& result) {
    const bool reversed = result.getComputationType() == ResultComputationType::DeviceComputed &&
                          result.getPolarizationVoltage() < 0.0;
    return reversed ? -1.0f : 1.0f;
}

} // namespace

void writeStackCurve(const InjectionResult& result, BinxRecord& record) {
    const std::vector<double>& stack = result.getVStackData();
    const std::size_t half = stack.size() / 2;
    const std::size_t count = std::min(half, record.stackCurve.size());
    const float sign = curveSign(result);
    for (std::size_t j = 0; j < count; ++j) {
        // The difference cancels an offset common to both halves. With a stack of {1, 2, -1, -2},
        // half is 2 and value 0 is (1 - -1) * 0.5 / 0.001 = 1000. With an odd n the last sample is
        // not used.
        const double millivolts = (stack[j] - stack[j + half]) * 0.5 / s_volts_per_millivolt;
        record.stackCurve[j] = static_cast<float>(millivolts) * sign;
    }
}

} // namespace om_utils
