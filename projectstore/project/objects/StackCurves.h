#pragma once

#include "projectstore/storage/ResultDataRecords.h"
#include "signalcore/model/InjectionType.h"

#include <cstdint>
#include <vector>

// The polarisation voltage of one polarity and its error: what the stack
// values of that polarity are divided by.
struct PolarizationLevel {
    double voltage = 0.0;
    double error = 0.0;
};

// What the decay curves of a stored result are computed from when its data
// group holds none: its stacked V period with the error of each sample, the
// samples per V stack, the injection type, the IP-window boundaries (the M
// delay first) and the polarisation voltage of each polarity.
struct StackCurveSource {
    const std::vector<double>& values;
    const std::vector<double>& errors;
    std::uint64_t period = 0;
    InjectionType injectionType = InjectionType::Undefined;
    const std::vector<std::uint64_t>& tm;
    PolarizationLevel positive;
    PolarizationLevel negative;
};

// The curve rows of the samples from the first to the last boundary: the
// positive polarity read at sample k, the negative one half a period later,
// the descending parts (factor-4 injection only) a quarter period after
// each. A value is the stack value divided by its polarity's voltage (one
// minus it for the ascending parts), its error that of the quotient.
//
// No rows for an injection type other than factor 2 or factor 4, and none
// when the windows reach beyond the stack values or their errors: a curve
// is never read outside the stack. A voltage below the smallest normal
// double (or NaN) divides nothing: its values are NaN and their errors
// +inf, the mark of a value that could not be computed. Rows that no
// window fills stay zero; windows whose boundaries do not ascend fill none.
std::vector<Project_Curve_t> curvesFromStack(const StackCurveSource& source);
