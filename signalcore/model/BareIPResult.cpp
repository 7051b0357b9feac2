/*
 * Derives the resistance of one polarity and its errors from virtual getters, testing the divisors
 * first so that a missing current gives an infinity instead of 0/0.
 */
#include "signalcore/model/BareIPResult.h"

#include "signalcore/model/ResultArithmetic.h"

#include <cmath>

using namespace result_arithmetic;

double BareIPResult::getResistance() const {
    const double vp = getPolarizationVoltage();
    const double in = getInjectedCurrent();
    if (std::abs(in) < s_smallest_normal)
        return resistanceOfNoCurrent(vp);
    return vp / in;
}

double BareIPResult::getResistanceError() const {
    const double in = getInjectedCurrent();
    if (std::abs(in) < s_smallest_normal)
        return s_infinity;
    const double vp = getPolarizationVoltage();
    // First-order error of a quotient: Vp = 10 ± 0.1 and In = 2 ± 0.02 give hypot(0.05, 0.05),
    // about 0.071.
    return std::hypot(getPolarizationVoltageError() / in,
                      vp * getInjectedCurrentError() / (in * in));
}

double BareIPResult::getResistanceRelativeError() const {
    const double vp = getPolarizationVoltage();
    const double in = getInjectedCurrent();
    if (std::abs(in) < s_smallest_normal || std::abs(vp) < s_smallest_normal)
        return s_infinity;
    // hypot drops the signs, so a negative In still gives a positive relative error.
    return std::hypot(getPolarizationVoltageError() / vp, getInjectedCurrentError() / in);
}
