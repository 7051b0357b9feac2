#pragma once

#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/drift/PolynomialDrift.h"

#include <cstdint>
#include <string>
#include <vector>

// The polynomial drift extractors of order N (1 to 4): order N cancels a
// drift that is a polynomial of degree N - 1 over the span of N half
// periods (see extractPolynomialDrift). They ignore the sample time and the
// injection type.

// Forward form: each sample is combined with the samples that follow it;
// the last span is filled from earlier periods.
template <unsigned N, class T> class NthOrderSPFilter : public PSExtractorImpl<T> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t period, const HighPrecisionTime&,
                          const std::vector<std::uint64_t>& fronts, InjectionType) const override {
        return extractPolynomialDrift(data, period, fronts, N, DriftDirection::Forward);
    }
};

// Reversed form: each sample is combined with the samples that precede it;
// the first span is filled from later periods.
template <unsigned N, class T> class NthOrderSPReversedFilter : public PSExtractorImpl<T> {
public:
    double executeInPlace(std::vector<double>& data, std::uint64_t period, const HighPrecisionTime&,
                          const std::vector<std::uint64_t>& fronts, InjectionType) const override {
        return extractPolynomialDrift(data, period, fronts, N, DriftDirection::Reversed);
    }
};

class ConstantSPFilter : public NthOrderSPFilter<1, ConstantSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class LinearSPFilter : public NthOrderSPFilter<2, LinearSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class QuadraticSPFilter : public NthOrderSPFilter<3, QuadraticSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class CubicSPFilter : public NthOrderSPFilter<4, CubicSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class ReversedConstantSPFilter : public NthOrderSPReversedFilter<1, ReversedConstantSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class ReversedLinearSPFilter : public NthOrderSPReversedFilter<2, ReversedLinearSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class ReversedQuadraticSPFilter : public NthOrderSPReversedFilter<3, ReversedQuadraticSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

class ReversedCubicSPFilter : public NthOrderSPReversedFilter<4, ReversedCubicSPFilter> {
public:
    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
