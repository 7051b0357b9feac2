/*
 * Pairs drift extractors with the repeating loop of RecursiveFilter, so that a class here consists
 * of a base to repeat and its own registry identity. The class passes itself down to
 * PSExtractorImpl, which therefore creates, clones and names the recursive type and not its base.
 * A run calls the base on the same data until the change it reports is small enough or the pass
 * limit is reached.
 */
#pragma once

#include "signalcore/filters/drift/AlternatingFilter.h"
#include "signalcore/filters/drift/ElectrodePolarizationFilter.h"
#include "signalcore/filters/drift/MeanSubtractingFilter.h"
#include "signalcore/filters/drift/MedianSubtractingFilter.h"
#include "signalcore/filters/drift/NOKTSpline.h"
#include "signalcore/filters/drift/NewAlternatingFilter.h"
#include "signalcore/filters/drift/NewPolynomialSPFilters.h"
#include "signalcore/filters/drift/PSSplineFilter.h"
#include "signalcore/filters/drift/PolynomialSPFilters.h"
#include "signalcore/filters/drift/RecursiveFilter.h"

#include <cstdint>
#include <string>

// The drift extractors worth repeating, each repeated by RecursiveFilter
// under its own name.

class AlternativeRecursiveFilter
    : public RecursiveFilter<AlternativeRecursiveFilter, AlternatingFilter> {
public:
    // PSExtractorImpl reads these two statics through the derived type, so a new recursive class
    // must declare its own pair.
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

// One pass leaves a remainder at the ends, where the base uses one-sided differences: a ramp of
// slope 1 with h = 4 becomes -2 in the first half period, which later passes work on.
class NewAlternativeRecursiveFilter
    : public RecursiveFilter<NewAlternativeRecursiveFilter, NewAlternatingFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class NOKTSplineRecursiveFilter : public RecursiveFilter<NOKTSplineRecursiveFilter, NOKTSpline> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class ElectrodePolarizationRecursiveFilter
    : public RecursiveFilter<ElectrodePolarizationRecursiveFilter, ElectrodePolarizationFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class MeanSubtractingRecursiveFilter
    : public RecursiveFilter<MeanSubtractingRecursiveFilter, MeanSubtractingFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class MedianSubtractingRecursiveFilter
    : public RecursiveFilter<MedianSubtractingRecursiveFilter, MedianSubtractingFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

// Refits the spline to what the previous pass left; the loop ends early once the largest absolute
// value of the newly fitted curve is below the threshold.
class PSSplineRecursiveFilter : public RecursiveFilter<PSSplineRecursiveFilter, PSSplineFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

// A constant record of 5 with a window longer than one period takes two passes: the first reports
// 5 and leaves zeros, the second reports 0 and ends the loop.
class ConstantRecursiveFilter : public RecursiveFilter<ConstantRecursiveFilter, ConstantSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

// The base's length check depends on the record size, period and fronts, which the passes do not
// alter, so "data too short" can arise just in the first pass, before any change.
class LinearRecursiveFilter : public RecursiveFilter<LinearRecursiveFilter, LinearSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class NewLinearRecursiveFilter
    : public RecursiveFilter<NewLinearRecursiveFilter, NewLinearSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class ReversedLinearRecursiveFilter
    : public RecursiveFilter<ReversedLinearRecursiveFilter, ReversedLinearSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

// Works from the window's end, so the fading and repeated samples lie at its start.
class NewReversedLinearRecursiveFilter
    : public RecursiveFilter<NewReversedLinearRecursiveFilter, NewReversedLinearSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
