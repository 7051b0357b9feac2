#include "platform/exceptions/MessageException.h"
#include "recorderloader/binx/BINX_Data.h"
#include "signalcore/model/InjectionData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// The stacks, the stack curve and the IP windows of a record.

namespace {

// The stack curve holds 800 points over half a stack; at most two output
// samples per curve point are spread before the step between points doubles.
constexpr std::uint64_t s_max_samples_per_stride = 2 * BinxRecord::stackCurveSize;
constexpr std::uint64_t s_last_curve_point = BinxRecord::stackCurveSize - 1;
constexpr double s_per_mille = 1000.0;

// The curve at output sample i, with `stride` samples per curve point,
// interpolated between neighbouring points. Past the last point the last
// point holds.
double curveValue(const std::array<float, BinxRecord::stackCurveSize>& curve, std::uint64_t i,
                  std::uint64_t stride) {
    const std::uint64_t point = i / stride;
    if (point >= s_last_curve_point || stride == 1)
        return curve[std::min(point, s_last_curve_point)];
    const std::uint64_t step = i % stride;
    return (static_cast<double>(curve[point]) * static_cast<double>(stride - step) +
            static_cast<double>(curve[point + 1]) * static_cast<double>(step)) /
           static_cast<double>(stride);
}

std::uint64_t curveStride(std::uint64_t stackSize) {
    std::uint64_t stride = 1;
    while (stackSize / stride > s_max_samples_per_stride)
        stride *= 2;
    return stride;
}

// Even boundaries open a positive stack when Vp is positive.
StackPhase phaseOfBoundary(std::uint64_t i, double vp) {
    return (i % 2 == 1) != (vp > 0.0) ? StackPhase::Positive : StackPhase::Negative;
}

} // namespace

std::uint64_t BINX_Data::getStackSize(bool isV) const {
    const auto factor =
        static_cast<std::int64_t>(InjectionData::getDutyCycleFactor(getInjectionType()));
    const std::int64_t milliseconds = std::max(record.injectionTime, 0);
    return static_cast<std::uint64_t>(HighPrecisionTime::s_millisecond * (factor * milliseconds) /
                                      getSampleTime(isV));
}

std::uint64_t BINX_Data::boundedStackSize(bool isV) const {
    const std::uint64_t size = getStackSize(isV);
    if (size > maxStackSize)
        throw std::length_error("stack too long");
    return size;
}

std::uint64_t BINX_Data::storedStackCount() const {
    return static_cast<std::uint64_t>(std::max(record.stackCount, 0));
}

void BINX_Data::fillStackSampleIndexes(bool isV, StackBoundaries& boundaries) const {
    const std::uint64_t count = storedStackCount() + 2;
    if (count > maxStackCount)
        throw std::length_error("too many stacks");
    std::uint64_t spacing = 0;
    if (isV) {
        try {
            spacing = getStackSize(true) / 2;
        } catch (const MessageException&) {
            // An unknown sampling rate: the 10 ms samples of a four-phase injection.
            spacing = static_cast<std::uint64_t>(
                          4 * std::int64_t{std::max(record.injectionTime, 0)} / 10) /
                      2;
        }
    }
    boundaries.clear();
    for (std::uint64_t i = 0; i < count; ++i)
        boundaries.emplace_back(i * spacing, phaseOfBoundary(i, record.vp));
}

void BINX_Data::fillTM(std::vector<std::uint64_t>& boundaries) const {
    boundaries.assign(m_window_count + 1, 0);
    boundaries[0] = static_cast<std::uint64_t>(record.firstWindowStart / 10);
    for (std::uint32_t k = 0; k < m_window_count; ++k)
        boundaries[k + 1] = boundaries[k] + static_cast<std::uint64_t>(record.windowWidths[k] / 10);
}

// One stacked half period of V from the stored curve, then its opposite: the
// curve is in per mille and follows the sign of Vp in device results.
void BINX_Data::fillStackData(bool isV, std::vector<double>& data) const {
    const std::uint64_t size = boundedStackSize(isV);
    data.assign(size, 0.0);
    if (!isV)
        return;
    const std::uint64_t stride = curveStride(size);
    const std::uint64_t half = size / 2;
    const double sign = record.computationType != 0 || record.vp > 0.0 ? 1.0 : -1.0;
    for (std::uint64_t i = 0; i < half; ++i) {
        const double value = sign * curveValue(record.stackCurve, i, stride) / s_per_mille;
        data[i] = value;
        data[i + half] = -value;
    }
}

void BINX_Data::fillStackError(bool isV, std::vector<double>& errors) const {
    errors.assign(boundedStackSize(isV), 0.0);
}

std::uint64_t BINX_Data::getNStack(bool positive) const {
    const std::uint64_t count = storedStackCount();
    return positive ? (count + 1) / 2 : count / 2;
}

std::uint64_t BINX_Data::getPeriod(bool isV) const {
    return getStackSize(isV);
}

// The record holds one chargeability: the ascending part's for a +, -
// injection, the descending part's for any other.
bool BINX_Data::isIpSelected(bool ascending) const {
    return ascending == (getInjectionType() == InjectionType::RhoOnly);
}

double BINX_Data::getIp(bool, bool ascending) const {
    return isIpSelected(ascending) ? record.m / s_per_mille : 0.0;
}

double BINX_Data::getIpError(bool, bool ascending) const {
    return isIpSelected(ascending) ? std::sqrt(2.0) * record.mError : 0.0;
}

void BINX_Data::fillMIp(bool, bool ascending, std::vector<double>& values) const {
    values.assign(m_window_count, 0.0);
    if (!isIpSelected(ascending))
        return;
    const std::size_t count = std::min<std::size_t>(m_window_count, binxWindowCount);
    for (std::size_t k = 0; k < count; ++k)
        values[k] = record.windowChargeabilities[k] / s_per_mille;
}

void BINX_Data::fillMIpError(bool, bool, std::vector<double>& errors) const {
    errors.assign(m_window_count, 0.0);
}
