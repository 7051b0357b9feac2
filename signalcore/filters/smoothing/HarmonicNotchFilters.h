#pragma once

#include "signalcore/filters/smoothing/SmoothingFilter.h"

#include <string>

// Power-line notch filters (see notchInPlace). Each throws
// std::invalid_argument from executeInPlace when its notch cannot be run at
// the given sample time.

// 50 Hz, bandwidth scale x 0.1 Hz.
class Harmonic50HzFilter : public SmoothingFilterImpl<Harmonic50HzFilter> {
public:
    explicit Harmonic50HzFilter(std::uint64_t scale) : SmoothingFilterImpl(scale) {}

    void executeInPlace(std::vector<double>& samples,
                        const HighPrecisionTime& sampleTime) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

// 60 Hz, bandwidth scale x 0.1 Hz.
class Harmonic60HzFilter : public SmoothingFilterImpl<Harmonic60HzFilter> {
public:
    explicit Harmonic60HzFilter(std::uint64_t scale) : SmoothingFilterImpl(scale) {}

    void executeInPlace(std::vector<double>& samples,
                        const HighPrecisionTime& sampleTime) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

// 50/3 Hz, bandwidth scale x 0.1 Hz.
class Harmonic50ThirdHzFilter : public SmoothingFilterImpl<Harmonic50ThirdHzFilter> {
public:
    explicit Harmonic50ThirdHzFilter(std::uint64_t scale) : SmoothingFilterImpl(scale) {}

    void executeInPlace(std::vector<double>& samples,
                        const HighPrecisionTime& sampleTime) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};

// The frequency given by the scale in millihertz, bandwidth 10 Hz.
class HarmonicHzFilter : public SmoothingFilterImpl<HarmonicHzFilter> {
public:
    explicit HarmonicHzFilter(std::uint64_t scale) : SmoothingFilterImpl(scale) {}

    void executeInPlace(std::vector<double>& samples,
                        const HighPrecisionTime& sampleTime) const override;

    static const std::string s_type_name;
    static const std::uint64_t s_registration_id;
};
