#pragma once

#include <complex>
#include <cstdint>
#include <memory>

class FftwPlan;

// Descriptor of a 1-D double-precision real transform of one length, out of
// place, unscaled, with the spectrum stored as length / 2 + 1 complex bins:
//   forward  X[k] = sum_j x[j] e^(-2 pi i j k / n),  k = 0 .. n/2
//   backward x[j] = sum over the full conjugate-symmetric spectrum of
//                   X[k] e^(+2 pi i j k / n),      j = 0 .. n-1
// Its life follows the kit it stands in for: create (the constructor),
// commit, compute forward or backward any number of times, free (the
// destructor). Each direction takes its shared plan from a process-wide
// cache the first time it computes (most users only ever go forward, and a
// plan of a long transform costs time and memory); a committed descriptor
// and its copies may compute from several threads at once.
class DFTI_DESCRIPTOR {
public:
    // Throws std::invalid_argument for length 0.
    explicit DFTI_DESCRIPTOR(std::uint64_t length);
    DFTI_DESCRIPTOR(const DFTI_DESCRIPTOR&) = default;
    DFTI_DESCRIPTOR& operator=(const DFTI_DESCRIPTOR&) = default;
    ~DFTI_DESCRIPTOR();

    std::uint64_t getLength() const { return m_length; }
    std::uint64_t getSpectrumLength() const { return m_length / 2 + 1; }
    bool isCommitted() const { return m_plans != nullptr; }

    // Throws std::length_error for a length FFTW cannot address. The
    // computations throw std::runtime_error when no plan can be made.
    void commit();

    // `input` holds getLength() samples, `output` getSpectrumLength() bins.
    // Throws std::logic_error when the descriptor is not committed.
    void computeForward(const double* input, std::complex<double>* output) const;
    // `input` holds getSpectrumLength() bins (left unchanged), `output`
    // getLength() samples. Throws std::logic_error when not committed.
    void computeBackward(const std::complex<double>* input, double* output) const;

private:
    struct Plans;

    // The plan of one direction, made on first use. Throws std::logic_error
    // when the descriptor is not committed.
    const FftwPlan& plan(bool forward) const;

    std::uint64_t m_length;
    std::shared_ptr<Plans> m_plans;
};
