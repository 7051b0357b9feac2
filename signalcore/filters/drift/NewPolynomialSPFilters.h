#pragma once

#include "signalcore/filters/drift/NewPolynomialDrift.h"
#include "signalcore/filters/drift/PSExtractor.h"

#include <cstdint>
#include <string>
#include <vector>

// The newer polynomial drift extractors of order N (1 to 4), which lower
// their order half period by half period towards the end of the window
// instead of copying a whole span (see extractNewPolynomialDrift). They
// ignore the sample time and the injection type.

// Forward form: combines each sample with those that follow it.
template <unsigned N, class T> class NthOrderSPNewFilter : public PSExtractorImpl<T> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t period, const HighPrecisionTime&,
                          const std::vector<std::uint64_t>& fronts, InjectionType) const override {
        return extractNewPolynomialDrift(data, period, fronts, N, DriftDirection::Forward);
    }
};

// Reversed form: combines each sample with those that precede it.
template <unsigned N, class T> class NthOrderSPNewReversedFilter : public PSExtractorImpl<T> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t period, const HighPrecisionTime&,
                          const std::vector<std::uint64_t>& fronts, InjectionType) const override {
        return extractNewPolynomialDrift(data, period, fronts, N, DriftDirection::Reversed);
    }
};

class NewConstantSPFilter : public NthOrderSPNewFilter<1, NewConstantSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class NewLinearSPFilter : public NthOrderSPNewFilter<2, NewLinearSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class NewQuadraticSPFilter : public NthOrderSPNewFilter<3, NewQuadraticSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class NewCubicSPFilter : public NthOrderSPNewFilter<4, NewCubicSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class NewReversedConstantSPFilter
    : public NthOrderSPNewReversedFilter<1, NewReversedConstantSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class NewReversedLinearSPFilter : public NthOrderSPNewReversedFilter<2, NewReversedLinearSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class NewReversedQuadraticSPFilter
    : public NthOrderSPNewReversedFilter<3, NewReversedQuadraticSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class NewReversedCubicSPFilter : public NthOrderSPNewReversedFilter<4, NewReversedCubicSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
