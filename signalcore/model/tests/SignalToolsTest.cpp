/*
 * Compares the signal functions with references obtained independently: numpy run in a Python
 * process, a long double sum, or values worked out by hand. The numpy tests queue tagged input
 * lines, run the script once and then match the replies by position, so the order of queueing has
 * to mirror the order of reading. Random inputs come from fixed seeds, which lets a test create
 * the same samples a second time. Tolerances grow with the size of the expected values or of the
 * summed terms.
 */
#include "signalcore/model/SignalTools.h"

#include "signalcore/filters/fitting/MittagLeffler.h"
#include "testsupport/ExternalProgram.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using Complex = std::complex<double>;

// The same count and seed give the same samples within a build, which the radix-two test relies on
// when it regenerates its data. Values lie in [-1, 1).
std::vector<double> randomSamples(std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<double> samples(count);
    for (double& sample : samples)
        sample = uniform(generator);
    return samples;
}

// Returns 0 for an empty vector. A NaN is passed over, because std::max keeps its first argument
// when the comparison is false.
double largestMagnitude(const std::vector<double>& values) {
    double largest = 0.0;
    for (double value : values)
        largest = std::max(largest, std::abs(value));
    return largest;
}

// Complex results flattened as re, im, re, im, ...
std::vector<double> flatten(const std::vector<Complex>& values) {
    // The script takes this order apart again with x[0::2] for the real and x[1::2] for the
    // imaginary parts, so the two must change together.
    std::vector<double> flat;
    for (const Complex& value : values) {
        flat.push_back(value.real());
        flat.push_back(value.imag());
    }
    return flat;
}

// The tolerance scales with the largest expected magnitude but never drops below `relative`
// itself: a peak of 50 with 1e-12 allows 5e-11 for every element, small ones included. A failed
// ASSERT leaves just this helper, and the calling test continues.
void expectClose(const std::vector<double>& actual, const std::vector<double>& expected,
                 double relative, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    const double tolerance = relative * std::max(1.0, largestMagnitude(expected));
    for (std::size_t i = 0; i < actual.size(); ++i)
        ASSERT_NEAR(actual[i], expected[i], tolerance) << what << ", element " << i;
}

// Each input line: a tag, then the numbers. Each output line: the reference.
constexpr const char* s_numpy_script = R"PY(
import sys, numpy as np
def flat(c): return ' '.join(repr(float(v)) for z in c for v in (z.real, z.imag))
def real(r): return ' '.join(repr(float(v)) for v in r)
for line in sys.stdin.read().strip().split('\n'):
    tag, *values = line.split()
    x = np.array([float(v) for v in values])
    if tag == 'rfft':
        print(flat(np.fft.rfft(x)))
    elif tag == 'irfft':
        bins = x[0::2] + 1j * x[1::2]
        n = 2 * len(bins) - 2
        print(real(np.fft.irfft(bins, n) * n) if n > 0 else '')
    elif tag == 'radix_forward':
        n = 1 << (len(x) - 1).bit_length()
        print(flat(np.fft.ifft(x, n)))
    elif tag == 'radix_inverse':
        bins = x[0::2] + 1j * x[1::2]
        print(real(np.fft.fft(bins).real))
)PY";

// Batches all transforms of a test into one Python run. The script's scaling follows the functions
// under test: irfft is multiplied by n to undo numpy's 1/n, and the radix-two forward transform is
// numpy's ifft, with its positive exponent and 1/n, padded to a power of two. A single bin gives n
// = 0 and a blank line, which keeps the replies in step with the requests.
class SignalToolsNumpy : public ::testing::Test {
protected:
    // Writes one request per line. The tag must be one the script knows, since an unknown tag
    // prints nothing and would shift all later replies.
    void add(const std::string& tag, const std::vector<double>& values) {
        m_input << tag;
        for (double value : values)
            m_input << ' ' << value;
        m_input << '\n';
    }
    // Starts the script with everything queued so far; result i belongs to the i-th add() call.
    // The queue is not cleared.
    std::vector<std::vector<double>> run() {
        std::vector<std::vector<double>> results;
        std::istringstream lines(testsupport::runPython(s_numpy_script, m_input.str()));
        for (std::string line; std::getline(lines, line);)
            results.push_back(testsupport::parseNumbers(line));
        return results;
    }

    // 17 significant digits are enough for a double to survive the trip through text unchanged, so
    // both sides transform identical numbers.
    SignalToolsNumpy() { m_input.precision(17); }

private:
    std::ostringstream m_input;
};

TEST_F(SignalToolsNumpy, SpectrumAndInverseMatchNumpy) {
    const std::vector<std::size_t> lengths{1, 2, 7, 8, 1000, 1024, 10007, 48000};
    std::vector<std::vector<double>> inputs;
    std::vector<std::vector<Complex>> spectra;
    for (std::size_t length : lengths) {
        inputs.push_back(randomSamples(length, static_cast<unsigned>(length)));
        spectra.push_back(compute_fft(inputs.back().begin(), inputs.back().end()));
        add("rfft", inputs.back());
        // The inverse is fed the spectrum just computed, so numpy and compute_inverse_fft() start
        // from the same bins, and an error in the forward transform can't blur the inverse
        // comparison.
        add("irfft", flatten(spectra.back()));
    }
    const auto references = run();
    // Two replies are expected per length, at 2i and 2i + 1. The assertion stops the test before a
    // missing reply leads to an index past the end.
    ASSERT_EQ(references.size(), 2 * lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::string what = "length " + std::to_string(lengths[i]);
        // Only the non-redundant half of a real signal's spectrum is returned: 4 bins for 7
        // samples, 5 bins for 8.
        EXPECT_EQ(spectra[i].size(), lengths[i] / 2 + 1) << what;
        expectClose(flatten(spectra[i]), references[2 * i], 1e-12, what);
        const std::vector<double> inverse =
            compute_inverse_fft(spectra[i].begin(), spectra[i].end());
        expectClose(inverse, references[2 * i + 1], 1e-12, what + " inverse");
        // The inverse returns 2 x bins - 2 values. Length 8 has 5 bins and comes back as 8, but
        // length 7 has 4 bins and would come back as 6, so only even lengths can make the round
        // trip.
        if (lengths[i] % 2 == 0) {
            std::vector<double> scaled = inputs[i];
            // The inverse does not divide by the length, so a round trip returns each sample
            // multiplied by it.
            for (double& value : scaled)
                value *= static_cast<double>(lengths[i]);
            expectClose(inverse, scaled, 1e-12, what + " round trip");
        }
    }
}

TEST_F(SignalToolsNumpy, RadixTwoTransformsMatchNumpy) {
    const std::vector<unsigned long> counts{1, 2, 5, 8, 100, 1024};
    std::vector<std::vector<Complex>> forward;
    std::vector<std::vector<Complex>> inverseInput;
    for (unsigned long count : counts) {
        std::vector<double> data = randomSamples(count, static_cast<unsigned>(count) + 50);
        add("radix_forward", data);
        std::vector<Complex> spectrum;
        // The count is padded to the next power of two, so 5 gives 8 and 100 gives 128, while 1,
        // 2, 8 and 1024 stay as they are.
        EXPECT_EQ(SBComplexFFT(spectrum, data, 1),
                  std::bit_ceil(static_cast<std::uint64_t>(count)));
        forward.push_back(spectrum);
        // An arbitrary spectrum of n values to invert.
        const std::vector<double> parts =
            randomSamples(2 * spectrum.size(), static_cast<unsigned>(count) + 99);
        std::vector<Complex> values;
        for (std::size_t k = 0; k < spectrum.size(); ++k)
            values.emplace_back(parts[2 * k], parts[2 * k + 1]);
        add("radix_inverse", flatten(values));
        inverseInput.push_back(values);
    }
    const auto references = run();
    ASSERT_EQ(references.size(), 2 * counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::string what = "count " + std::to_string(counts[i]);
        const std::uint64_t n = forward[i].size();
        expectClose(flatten(forward[i]), references[2 * i], 1e-13, what + " SB forward");

        // The same seed as in the first loop, count + 50, recreates exactly the samples that numpy
        // was given.
        std::vector<double> data = randomSamples(counts[i], static_cast<unsigned>(counts[i]) + 50);
        // Sized by the padded n and not by the count: for 5 samples the transform fills 8 values.
        std::vector<Complex> buffer(n);
        EXPECT_EQ(BTComplexFFT(buffer.data(), data.data(), counts[i], 1), static_cast<int>(n));
        expectClose(flatten(buffer), references[2 * i], 1e-12, what + " BT forward");

        // Works on a copy, because the same input spectrum is needed again for the BT inverse
        // below.
        std::vector<Complex> spectrum = inverseInput[i];
        std::vector<double> out;
        // The inverse flag differs between the two functions: 0 here, -1 for BTComplexFFT. Forward
        // is 1 for both.
        EXPECT_EQ(SBComplexFFT(spectrum, out, 0), n);
        expectClose(out, references[2 * i + 1], 1e-12, what + " SB inverse");

        buffer = inverseInput[i];
        // The BT inverse is given room for the original count only, 5 of 8 values for instance, so
        // it is compared with that many leading reference values.
        std::vector<double> firstCount(counts[i]);
        EXPECT_EQ(BTComplexFFT(buffer.data(), firstCount.data(), counts[i], -1),
                  static_cast<int>(n));
        expectClose(firstCount,
                    std::vector<double>(references[2 * i + 1].begin(),
                                        references[2 * i + 1].begin() +
                                            static_cast<std::ptrdiff_t>(counts[i])),
                    1e-12, what + " BT inverse");
    }
}

TEST(SignalTools, SpectrumEdgeCases) {
    const std::vector<double> ones(8, 1.0);
    const auto spectrum = compute_fft(ones.begin(), ones.end());
    ASSERT_EQ(spectrum.size(), 5u);
    // Bin 0 is the plain sum of the samples, 8 x 1, with no division by the length. A constant
    // signal leaves the other bins at zero.
    EXPECT_NEAR(spectrum[0].real(), 8.0, 1e-15);
    for (std::size_t k = 1; k < spectrum.size(); ++k)
        EXPECT_NEAR(std::abs(spectrum[k]), 0.0, 1e-15);
    EXPECT_EQ(compute_inverse_fft(spectrum.begin(), spectrum.end()).size(), 8u);
    const std::vector<Complex> single{Complex(3.0, 0.0)};
    // One bin means 2 x 1 - 2 = 0 output values: an empty result, unlike an empty input, which
    // throws.
    EXPECT_TRUE(compute_inverse_fft(single.begin(), single.end()).empty());
    const std::vector<double> none;
    const std::vector<Complex> noBins;
    // The unary plus turns each lambda into an ordinary function pointer. Both then have one type,
    // which the braced list needs for its deduction.
    for (auto call : {+[] {
                          std::vector<double> v;
                          compute_fft(v.begin(), v.end());
                      },
                      +[] {
                          std::vector<Complex> v;
                          compute_inverse_fft(v.begin(), v.end());
                      }}) {
        try {
            call();
            FAIL() << "no exception";
        } catch (const std::length_error& e) {
            EXPECT_STREQ(e.what(), "cannot compute period of empty data set");
        }
    }
    // A single bin of an empty range is a sum without terms, hence zero and no exception.
    EXPECT_EQ(compute_dft_bin(none.begin(), none.end(), 3), Complex());
}

TEST(SignalTools, DftBinMatchesTheSpectrum) {
    const std::vector<double> samples = randomSamples(37, 3);
    const auto spectrum = compute_fft(samples.begin(), samples.end());
    // 37 samples have 19 bins, so 18 is the last one that the half spectrum can confirm.
    for (unsigned k : {0u, 1u, 5u, 18u}) {
        const Complex bin = compute_dft_bin(samples.begin(), samples.end(), k);
        EXPECT_NEAR(bin.real(), spectrum[k].real(), 1e-12);
        EXPECT_NEAR(bin.imag(), spectrum[k].imag(), 1e-12);
    }
}

// The bin with each phase reduced exactly, (d k mod N) / N of a turn, and
// summed in long double: an independent reference for long ranges, where
// the phase of the last terms is large.
Complex referenceBin(const std::vector<double>& x, unsigned k) {
    const auto n = static_cast<std::uint64_t>(x.size());
    long double re = 0.0L;
    long double im = 0.0L;
    for (std::uint64_t d = 0; d < n; ++d) {
        // The integer remainder drops whole turns before any rounding takes place: with n = 8, k =
        // 3 and d = 5, the product 15 leaves 7, or 7/8 of a turn. The product is formed in 64
        // bits, and for an empty input the loop never reaches the division.
        const long double theta =
            -2.0L * std::numbers::pi_v<long double> * static_cast<long double>((d * k) % n) / n;
        re += x[d] * std::cos(theta);
        im += x[d] * std::sin(theta);
    }
    return {static_cast<double>(re), static_cast<double>(im)};
}

struct DftBinCase {
    const char* name;
    std::size_t length;
    unsigned k;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const DftBinCase& c, std::ostream* out) {
    *out << c.name;
}

class DftBin : public testing::TestWithParam<DftBinCase> {};

// The phase d (-2 pi k) / N of term d carries a rounding of its own size,
// so term d may be off by |x[d]| (|phase| + a few) roundings: the bound
// that the term-by-term sum of the definition meets.
TEST_P(DftBin, MatchesTheExactlyReducedSum) {
    const std::vector<double> x = randomSamples(GetParam().length, GetParam().k + 11);
    const Complex bin = compute_dft_bin(x.begin(), x.end(), GetParam().k);
    const Complex reference = referenceBin(x, GetParam().k);
    // The phase step between neighbouring samples, in radians; multiplied by d it gives the size
    // of the unreduced phase.
    const double turn = 2.0 * std::numbers::pi * GetParam().k / static_cast<double>(x.size());
    double bound = 0.0;
    // The 64 covers the few roundings that don't depend on the phase. For k = 900 and 1,000,003
    // samples the last phase is about 2 pi x 900 = 5655, so there the phase term dominates.
    for (std::size_t d = 0; d < x.size(); ++d)
        bound += std::abs(x[d]) * (turn * static_cast<double>(d) + 64.0);
    bound *= std::numeric_limits<double>::epsilon();
    EXPECT_NEAR(bin.real(), reference.real(), bound);
    EXPECT_NEAR(bin.imag(), reference.imag(), bound);
}

// The last argument turns the case name into the test's suffix, so names must be unique and made
// of letters, digits or underscores. Bin 998 of 999 lies past half the length, where a real signal
// mirrors a low bin, here the conjugate of bin 1.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DftBin,
    testing::Values(DftBinCase{"OneSample", 1, 1}, DftBinCase{"ShorterThanARefresh", 31, 4},
                    DftBinCase{"RefreshBoundary", 64, 3}, DftBinCase{"ZeroBin", 1000, 0},
                    DftBinCase{"Nyquist", 1000, 500}, DftBinCase{"BeyondNyquist", 999, 998},
                    DftBinCase{"LongLowBin", 1'000'003, 7},
                    DftBinCase{"LongHighBin", 1'000'003, 900}),
    [](const auto& info) { return std::string(info.param.name); });

// What one term does to the sum: a NaN spoils both parts, an infinity
// leaves no finite part, huge values keep their scale.
TEST(SignalTools, DftBinOfHostileSamples) {
    std::vector<double> x = randomSamples(100, 5);
    x[40] = std::numeric_limits<double>::quiet_NaN();
    const Complex withNaN = compute_dft_bin(x.begin(), x.end(), 3);
    EXPECT_TRUE(std::isnan(withNaN.real()));
    EXPECT_TRUE(std::isnan(withNaN.imag()));

    // Sample 40 of 100 in bin 3 has a phase of 1.2 turns, where neither cosine nor sine is zero,
    // so the infinity reaches both parts.
    x[40] = std::numeric_limits<double>::infinity();
    const Complex withInfinity = compute_dft_bin(x.begin(), x.end(), 3);
    EXPECT_FALSE(std::isfinite(withInfinity.real()));
    EXPECT_FALSE(std::isfinite(withInfinity.imag()));

    std::vector<double> huge = randomSamples(100, 6);
    // A hundred terms of up to 1e300 add up to 1e302 at most, still below the largest double, so a
    // finite result is expected.
    for (double& v : huge)
        v *= 1e300;
    const Complex bin = compute_dft_bin(huge.begin(), huge.end(), 9);
    // Scales back from the huge values rather than reusing the original samples, so the reference
    // sees the rounding that the multiplication introduced.
    std::vector<double> unit = huge;
    for (double& v : unit)
        v /= 1e300;
    const Complex reference = referenceBin(unit, 9);
    EXPECT_NEAR(bin.real() / 1e300, reference.real(), 1e-12);
    EXPECT_NEAR(bin.imag() / 1e300, reference.imag(), 1e-12);
}

TEST(SignalTools, RadixTwoEmptyAndPadding) {
    std::vector<Complex> spectrum{1.0};
    std::vector<double> data;
    EXPECT_EQ(SBComplexFFT(spectrum, data, 1), 0u);
    // A count of 0 must return before either pointer is used, which is why null is acceptable
    // here.
    EXPECT_EQ(BTComplexFFT(nullptr, nullptr, 0, 1), 0);
    double five[5] = {1, 2, 3, 4, 5};
    Complex buffer[8];
    EXPECT_EQ(BTComplexFFT(buffer, five, 5, 1), 8);
    // The forward transform divides by the padded length: the samples sum to 15, and bin 0 is 15 /
    // 8, not 15 / 5.
    EXPECT_NEAR(buffer[0].real(), 15.0 / 8.0, 1e-15);
    // Inverting the forward transform gives the samples back.
    double back[5] = {};
    // The inverse applies no further scaling, and the three padding zeros are not written, so an
    // array of five is large enough.
    BTComplexFFT(buffer, back, 5, -1);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(back[i], five[i], 1e-13);
}

TEST(SignalTools, WindowAndGaussian) {
    struct Case {
        std::uint64_t n;
        std::uint64_t N;
        double expected;
    };
    // The expected values fit 25/46 - 21/46 cos(2 pi n / N): the ends give 4/46, the middle 46/46
    // = 1, and a quarter of the way, where the cosine is zero, 25/46. The position n = N is valid
    // input.
    for (const Case& c : {Case{0, 10, 4.0 / 46.0}, Case{5, 10, 1.0}, Case{10, 10, 4.0 / 46.0},
                          Case{1, 4, 25.0 / 46.0}, Case{3, 12, 25.0 / 46.0}})
        EXPECT_NEAR(hammingWindow(c.n, c.N), c.expected, 1e-15) << c.n << " of " << c.N;
    // The last argument selects normalisation: without it the peak is 1, with it 1 / (sigma sqrt(2
    // pi)). For x = 3, mean 1 and sigma 2 the exponent is -(2 x 2) / (2 x 4) = -0.5.
    EXPECT_DOUBLE_EQ(gaus(2.5, 2.5, 0.7, false), 1.0);
    EXPECT_DOUBLE_EQ(gaus(2.5, 2.5, 0.7, true), 1.0 / (0.7 * std::sqrt(2.0 * std::numbers::pi)));
    EXPECT_DOUBLE_EQ(gaus(3.0, 1.0, 2.0, false), std::exp(-0.5));
}

TEST(SignalTools, ColeColeModel) {
    EXPECT_DOUBLE_EQ(colecole(0.0, 2.0, 0.5, 7.0), 7.0);
    // With an exponent of 1 the model becomes a plain exponential, 2 exp(-3 / 1.5). At time 0 it
    // returns the amplitude, and at 0.5 it is a Mittag-Leffler function of -sqrt(2 / 1).
    EXPECT_NEAR(colecole(3.0, 1.5, 1.0, 2.0), 2.0 * std::exp(-2.0), 1e-15);
    EXPECT_NEAR(colecole(2.0, 1.0, 0.5, 1.0), mittagleffler::eval(-std::sqrt(2.0), 0.5), 1e-16);
    EXPECT_NEAR(colecole(2.0, 1.0, -0.3, 4.0), 4.0 * 0.5, 1e-14); // c 0: E_0(-1) = 1/2
}

TEST(SignalTools, PeakDetectionMax) {
    struct Case {
        std::vector<double> y;
        double threshold;
        std::vector<std::int8_t> expected;
    };
    // The long case fixes the edge rules: the flat top 3, 3 gets no flag, and the dip of -1.5 is
    // flagged although it only equals the threshold. Two points have no inner sample and an empty
    // input gives an empty result.
    const Case cases[] = {
        {{0, 2, 0}, 1.0, {0, 1, 0}},
        {{0, 2, 0}, 3.0, {0, 0, 0}},
        {{0, -2, 0, 3, 3, 1, -1.5, 0}, 1.5, {0, -1, 0, 0, 0, 0, -1, 0}},
        {{1, 2}, 0.0, {0, 0}},
        {{}, 0.0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(peak_detection_max(c.y, c.threshold), c.expected);
}

// The smoothed z-score detector written out in Python from its rules.
constexpr const char* s_sliding_script = R"PY(
import sys, numpy as np
for line in sys.stdin.read().strip().split('\n'):
    values = [float(v) for v in line.split()]
    lag, threshold, influence, y = int(values[0]), values[1], values[2], values[3:]
    ring = list(y[:lag]); flags = [0] * len(y)
    stats = lambda r: (np.mean(r), np.sqrt(abs(np.mean(np.square(r)) - np.mean(r) ** 2)))
    mean, dev = stats(ring)
    for i in range(lag, len(y)):
        v = y[i]
        if abs(y[i] - mean) > dev * threshold:
            flags[i] = 1 if y[i] > mean else -1
            v = (1 - influence) * ring[(i - 1) % lag] + influence * y[i]
        ring[i % lag] = v
        mean, dev = stats(ring)
    print(' '.join(str(f) for f in flags))
)PY";

// Both sides keep a ring of the last `lag` filtered values and flag a sample lying more than
// `threshold` deviations from their mean. In the last case the ring 1, -9, 1 has mean -2.33 and
// deviation 4.71; the next sample, 4, is 6.33 away and gets flag 1. The ring then stores 0.8 x 1 +
// 0.2 x 4 = 1.6 in place of the oldest value.
TEST(SignalTools, PeakDetectionSlidingMatchesReference) {
    struct Case {
        std::uint64_t lag;
        double threshold;
        double influence;
        std::vector<double> y;
    };
    std::vector<double> bumps{
        1,   1,   1.1, 1,   0.9, 1,   1,   1.1, 1, 0.9, 1, 1.1, 1, 1,   0.9, 1, 1,   1.1, 1,
        1,   1,   1,   1.1, 0.9, 1,   1.1, 1,   1, 0.9, 1, 1.1, 1, 1,   1.1, 1, 0.8, 0.9, 1,
        1.2, 0.9, 1,   1,   1.1, 1.2, 1,   1.5, 1, 3,   2, 5,   3, 2,   1,   1, 1,   0.9, 1,
        1,   3,   2.6, 4,   3,   3.2, 2,   1,   1, 0.8, 4, 4,   2, 2.5, 1,   1, 1};
    // Mirrors the series about 1, so that peaks become dips and the negative flags are exercised
    // as well.
    std::vector<double> dips = bumps;
    for (double& value : dips)
        value = 2.0 - value;
    // An influence of 0 repeats the previous filtered value for a flagged sample, 1 stores the
    // sample itself, and values between blend the two.
    const std::vector<Case> cases{{30, 5.0, 0.0, bumps},
                                  {10, 3.0, 0.5, bumps},
                                  {5, 2.0, 1.0, dips},
                                  {3, 1.0, 0.2, {1, -9, 1, 4, 4, 4, 0}}};
    std::ostringstream input;
    input.precision(17);
    for (const Case& c : cases) {
        // The script reads lag, threshold and influence from the first three fields and takes the
        // rest as the series, so this order is fixed.
        input << c.lag << ' ' << c.threshold << ' ' << c.influence;
        for (double value : c.y)
            input << ' ' << value;
        input << '\n';
    }
    std::istringstream lines(testsupport::runPython(s_sliding_script, input.str()));
    for (const Case& c : cases) {
        std::string line;
        // Replies come in the order of the cases; a missing line ends the test instead of
        // comparing with stale text.
        ASSERT_TRUE(std::getline(lines, line));
        std::vector<std::int8_t> expected;
        for (double flag : testsupport::parseNumbers(line))
            expected.push_back(static_cast<std::int8_t>(flag));
        const auto flags = peak_detection_sliding(c.y, c.lag, c.threshold, c.influence);
        EXPECT_EQ(flags, expected) << "lag " << c.lag;
        // Requires at least one flag per case, since two all-zero vectors would match without
        // testing the detection.
        EXPECT_NE(std::count(flags.begin(), flags.end(), 0),
                  static_cast<std::ptrdiff_t>(flags.size()));
    }
}

TEST(SignalTools, PeakDetectionSlidingLimits) {
    const std::vector<double> y{1, 5, 1, 5};
    // A lag of 0 leaves no window to compare with, and a lag equal to the length leaves no sample
    // after the window; both give all zeros. Only a lag longer than the data throws.
    EXPECT_EQ(peak_detection_sliding(y, 0, 5.0, 0.0), std::vector<std::int8_t>(y.size(), 0));
    EXPECT_EQ(peak_detection_sliding(y, 4, 5.0, 0.0), std::vector<std::int8_t>(y.size(), 0));
    try {
        peak_detection_sliding({1, 2}, 3, 1.0, 0.5);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "data is not long enough");
    }
}

TEST(SignalTools, CantorPairing) {
    struct Case {
        std::uint64_t a, b, expected;
    };
    // The pairing is (a + b)(a + b + 1) / 2 + b, so the order of the arguments matters: {2, 3}
    // gives 15 + 3 = 18, {3, 2} gives 15 + 2 = 17.
    for (const Case& c :
         {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 2}, Case{2, 3, 18}, Case{3, 2, 17},
          // (2^32 - 1)(2^32) / 2 with no overflow of the halved product
          Case{0xFFFFFFFFu, 0, 0x7FFFFFFF80000000u}})
        EXPECT_EQ(cantorPairing(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

// The conversion adds a fixed 631148400 to the device's seconds. One second past 1516335247 the
// sum exceeds the largest signed 32-bit value, so it must not be formed in a 32-bit int; even the
// largest int input has to come out positive.
TEST(SignalTools, DeviceSecondsAfter2038) {
    EXPECT_EQ(brasqueToUnixTimeStamp(0), 631148400u);
    EXPECT_EQ(brasqueToUnixTimeStamp(1516335247), 2147483647u); // 2038-01-19 03:14:07 UTC
    EXPECT_EQ(brasqueToUnixTimeStamp(1516335248), 2147483648u);
    EXPECT_EQ(brasqueToUnixTimeStamp(std::numeric_limits<int>::max()), 2147483647u + 631148400u);
}

} // namespace
