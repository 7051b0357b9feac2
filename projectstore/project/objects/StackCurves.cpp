#include "projectstore/project/objects/StackCurves.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

namespace {

constexpr double s_smallest_normal = std::numeric_limits<double>::min();
constexpr double s_infinity = std::numeric_limits<double>::infinity();
constexpr double s_not_a_number = std::numeric_limits<double>::quiet_NaN();

// Where the negative polarity and the descending parts are read, after the
// sample of the positive ascending part.
struct CurveOffsets {
    std::uint64_t half = 0;
    std::uint64_t descending = 0;
    bool hasDescending = false;

    // The largest offset read.
    std::uint64_t reach() const { return hasDescending ? half + descending : half; }
};

std::optional<CurveOffsets> offsetsOf(InjectionType type, std::uint64_t period) {
    const std::uint64_t half = period / 2;
    switch (type) {
    case InjectionType::RhoOnly:
        return CurveOffsets{half, half, false};
    case InjectionType::RhoAndIP:
        return CurveOffsets{half, period / 4, true};
    default:
        return std::nullopt;
    }
}

// Every sample that an ascending window reads, offsets included, lies
// below `available`; the curve is no longer than the stack.
bool windowsFitStack(const std::vector<std::uint64_t>& tm, std::uint64_t reach,
                     std::uint64_t available) {
    if (tm.empty() || tm.back() < tm.front() || reach >= available ||
        tm.back() - tm.front() > available)
        return false;
    const std::uint64_t limit = available - reach;
    for (std::size_t j = 0; j + 1 < tm.size(); ++j) {
        if (tm[j] < tm[j + 1] && tm[j + 1] > limit)
            return false;
    }
    return true;
}

struct Quotient {
    double value = 0.0;
    double error = 0.0;
};

// a = V / Vp with the error |a| sqrt(E² / V² + (σ / Vp)²), computed as
// hypot(E, a σ) / |Vp|: the same quotient without dividing by V, so that a
// zero V has the error E / |Vp| and huge values do not overflow.
Quotient dividedBy(double value, double error, const PolarizationLevel& level) {
    if (!(std::abs(level.voltage) >= s_smallest_normal))
        return {s_not_a_number, s_infinity};
    const double a = value / level.voltage;
    return {a, std::hypot(error, a * level.error) / std::abs(level.voltage)};
}

Quotient sampleDividedBy(const StackCurveSource& source, std::uint64_t k,
                         const PolarizationLevel& level) {
    return dividedBy(source.values[k], source.errors[k], level);
}

Project_Curve_t curveRow(const StackCurveSource& source, const CurveOffsets& offsets,
                         std::uint64_t k) {
    Project_Curve_t row;
    const Quotient a = sampleDividedBy(source, k, source.positive);
    const Quotient b = sampleDividedBy(source, k + offsets.half, source.negative);
    row.pos_asc = 1.0 - a.value;
    row.stderr_pos_asc = a.error;
    row.neg_asc = 1.0 - b.value;
    row.stderr_neg_asc = b.error;
    if (offsets.hasDescending) {
        const Quotient c = sampleDividedBy(source, k + offsets.descending, source.positive);
        const Quotient d =
            sampleDividedBy(source, k + offsets.half + offsets.descending, source.negative);
        row.pos_desc = c.value;
        row.stderr_pos_desc = c.error;
        row.neg_desc = d.value;
        row.stderr_neg_desc = d.error;
    }
    return row;
}

} // namespace

std::vector<Project_Curve_t> curvesFromStack(const StackCurveSource& source) {
    const std::optional<CurveOffsets> offsets = offsetsOf(source.injectionType, source.period);
    const std::uint64_t available = std::min(source.values.size(), source.errors.size());
    const std::vector<std::uint64_t>& tm = source.tm;
    if (!offsets || !windowsFitStack(tm, offsets->reach(), available))
        return {};
    std::vector<Project_Curve_t> rows(tm.back() - tm.front());
    std::size_t row = 0;
    for (std::size_t j = 0; j + 1 < tm.size(); ++j) {
        for (std::uint64_t k = tm[j]; k < tm[j + 1] && row < rows.size(); ++k)
            rows[row++] = curveRow(source, *offsets, k);
    }
    return rows;
}
