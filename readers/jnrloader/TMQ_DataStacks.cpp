#include "readers/jnrloader/TMQ_Data.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/model/InjectionPeriodData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// The stacks, the stacked curve, the IP windows and the computed values of
// a record.

namespace {

constexpr double s_per_unit = 1000.0;
// The stored curve spreads at most two output samples per point before the
// step between points doubles.
constexpr std::uint64_t s_max_samples_per_stride = 2 * TMQ_Data::s_curve_size;
constexpr std::uint64_t s_last_curve_point = TMQ_Data::s_curve_size - 1;

std::uint64_t curveStride(std::uint64_t stackSize) {
    std::uint64_t stride = 1;
    while (stackSize / stride > s_max_samples_per_stride)
        stride *= 2;
    return stride;
}

// The curve at output sample j, `stride` samples per stored point,
// interpolated towards the next point; past the last point the last point
// holds.
double curveValue(const std::array<float, TMQ_Data::s_curve_size>& curve, std::uint64_t j,
                  std::uint64_t stride) {
    const std::uint64_t point = j / stride;
    if (point >= s_last_curve_point || stride == 1)
        return curve[std::min(point, s_last_curve_point)];
    const std::uint64_t step = j % stride;
    return (static_cast<double>(curve[point]) * static_cast<double>(stride - step) +
            static_cast<double>(curve[point + 1]) * static_cast<double>(step)) /
           static_cast<double>(stride);
}

// Hundredths of a second as samples of the given period.
std::uint64_t samplesOf(std::int64_t hundredths, const HighPrecisionTime& sampleTime) {
    return static_cast<std::uint64_t>(HighPrecisionTime::s_hundredth * hundredths / sampleTime);
}

} // namespace

std::uint64_t TMQ_Data::getStackSize(bool isV) const {
    if (!isV && !m_config.last_is_I())
        return 0;
    const auto factor =
        static_cast<std::int64_t>(InjectionData::getDutyCycleFactor(getInjectionType()));
    return samplesOf(factor * m_config.get_time(), getSampleTime(isV));
}

std::uint64_t TMQ_Data::boundedStackSize(bool isV) const {
    const std::uint64_t size = getStackSize(isV);
    if (size > s_max_stack_size)
        throw std::length_error("stack too long");
    return size;
}

void TMQ_Data::fillStackSampleIndexes(bool, StackBoundaries& boundaries) const {
    boundaries.clear();
}

std::uint64_t TMQ_Data::getVDelay() const {
    return samplesOf(m_config.get_v_delay(), getSampleTime(true));
}

std::uint64_t TMQ_Data::getVEnd() const {
    return InjectionFrequencyList::get8s()->getVEnd(getSampleTime(true));
}

void TMQ_Data::fillTM(std::vector<std::uint64_t>& boundaries) const {
    const HighPrecisionTime sampleTime = getSampleTime(true);
    const std::uint32_t windows = m_config.get_n_M_window();
    boundaries.assign(windows + 1, 0);
    boundaries[0] = samplesOf(m_config.get_M_delay(), sampleTime);
    for (std::uint32_t k = 0; k < windows; ++k)
        boundaries[k + 1] = boundaries[k] + samplesOf(m_config.get_t_M(k), sampleTime);
}

// One injection period of V: the stored half period, following the sign of
// Vp, then its opposite.
void TMQ_Data::fillStackData(bool isV, std::vector<double>& data) const {
    data.clear();
    if (!isV)
        return;
    const std::uint64_t size = boundedStackSize(true);
    const std::uint64_t stride = curveStride(size);
    const std::uint64_t half = size / 2;
    const double sign = m_vp > 0.0 ? 1.0 : -1.0;
    data.assign(size, 0.0);
    for (std::uint64_t j = 0; j < half; ++j) {
        const double value = sign * curveValue(m_curve, j, stride);
        data[j] = value;
        data[half + j] = -value;
    }
}

void TMQ_Data::fillStackError(bool isV, std::vector<double>& errors) const {
    errors.clear();
    if (isV)
        errors.assign(boundedStackSize(true), 0.0);
}

// The stored stacks alternate from a positive one.
std::uint64_t TMQ_Data::getNStack(bool positive) const {
    const std::int64_t half = m_stack_count / 2;
    return static_cast<std::uint64_t>(positive ? half + m_stack_count % 2 : half);
}

std::uint64_t TMQ_Data::getPeriod(bool isV) const {
    return getStackSize(isV);
}

double TMQ_Data::getPolarizationVoltage(bool positive) const {
    return (positive ? 1.0 : -1.0) * m_vp / s_per_unit;
}

double TMQ_Data::getInjectedCurrent(bool positive) const {
    return (positive ? 1.0 : -1.0) * m_in / s_per_unit;
}

// The deviation is in percent of Vp.
double TMQ_Data::getPolarizationVoltageError(bool) const {
    return std::abs(m_vp / s_per_unit) * m_vp_deviation * std::sqrt(2.0) / 100.0;
}

// The record holds one chargeability: the ascending part's for a +, -
// injection, the descending part's for a +, 0, -, 0 one.
bool TMQ_Data::holdsIp(bool ascending) const {
    return ascending == (getInjectionType() == InjectionType::RhoOnly);
}

double TMQ_Data::getIp(bool, bool ascending) const {
    return holdsIp(ascending) ? m_m / s_per_unit : 0.0;
}

double TMQ_Data::getIpError(bool, bool ascending) const {
    return holdsIp(ascending) ? std::sqrt(2.0) * m_m_deviation : 0.0;
}

void TMQ_Data::fillCurve(bool, bool, std::vector<double>& curve) const {
    curve.clear();
}

void TMQ_Data::fillCurveError(bool, bool, std::vector<double>& errors) const {
    errors.clear();
}

void TMQ_Data::fillMIp(bool, bool ascending, std::vector<double>& values) const {
    values.assign(m_config.get_n_M_window(), 0.0);
    if (!holdsIp(ascending))
        return;
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = m_window_m[k] / s_per_unit;
}

void TMQ_Data::fillMIpError(bool, bool, std::vector<double>& errors) const {
    errors.assign(m_config.get_n_M_window(), 0.0);
}
