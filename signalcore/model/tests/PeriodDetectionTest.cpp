/*
 * Tests the search for the injection period of a signal and the square-wave least-squares fit.
 * Synthetic waves go through the plain search and its LSSA variant, while hand-made spectra go to
 * the overloads that take complex bins, so bin choice and ties can be checked without a transform.
 * Short, empty and flat records pin down which exception is thrown. The last test compares
 * fitSquareWaves with numpy, so it needs a Python interpreter with numpy to run.
 */
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/model/SquareWaveRegression.h"
#include "testsupport/ExternalProgram.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <stdexcept>

namespace {

const HighPrecisionTime s = HighPrecisionTime::s_second;
const HighPrecisionTime ms = HighPrecisionTime::s_millisecond;

// A square wave of height 1 that starts with its positive half at sample 0,
// sampled every `sampleTime` for `periods` periods, plus a linear drift
// (total change `drift`) and Gaussian noise of deviation `noise`.
std::vector<double> squareWave(InjectionType type, const HighPrecisionTime& period,
                               const HighPrecisionTime& sampleTime, std::int64_t periods,
                               double drift, double noise) {
    // For a period of 8 s, 10 periods and 10 ms samples this gives 8000 samples.
    const std::int64_t count = period * periods / sampleTime;
    // Length of one constant level of the wave. The factor has to match the number of levels
    // below, otherwise the pattern would not repeat once per period.
    const HighPrecisionTime part =
        period / static_cast<std::int64_t>(InjectionData::getDutyCycleFactor(type));
    // RhoAndIP alternates pulses with pauses at zero, while the other type switches straight
    // between the two signs.
    const std::vector<double> levels = type == InjectionType::RhoAndIP
                                           ? std::vector<double>{1, 0, -1, 0}
                                           : std::vector<double>{1, -1};
    // Seeding with the period in milliseconds makes the noise repeatable from run to run and
    // different from one period to the next.
    std::mt19937 generator(static_cast<unsigned>(period.toNanoseconds() / 1000000));
    std::normal_distribution<double> gaussian(0.0, noise);
    std::vector<double> samples(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        // Integer division finds the level a sample falls in, and the modulo wraps it into one
        // period. With levels of 2 s and 10 ms samples, sample 450 lies at 4.5 s, so the quotient
        // is 2 and the third level applies.
        const auto phase = static_cast<std::size_t>((sampleTime * i) / part) % levels.size();
        samples[i] = levels[phase] + drift * static_cast<double>(i) / static_cast<double>(count) +
                     gaussian(generator);
    }
    return samples;
}

struct WaveCase {
    InjectionType type;
    HighPrecisionTime period;
};

// Holds no state; it only carries the WaveCase parameter to the test.
class StandardPeriodDetection : public ::testing::TestWithParam<WaveCase> {};

TEST_P(StandardPeriodDetection, BothSearchesFindThePeriod) {
    const auto [type, period] = GetParam();
    constexpr std::int64_t periods = 10;
    // 400 samples per period divide evenly by both two and four levels, so level changes fall on
    // sample boundaries. Ten periods give 4000 samples.
    const HighPrecisionTime sampleTime = period / 400;
    const std::vector<double> samples = squareWave(type, period, sampleTime, periods, 0.5, 0.2);
    // Rebuilt from the actual sample count, so duration and record agree even if the count was
    // truncated.
    const HighPrecisionTime duration = sampleTime * static_cast<std::int64_t>(samples.size());
    // Both searches must return the listed period exactly, not a close estimate, despite the drift
    // and noise.
    EXPECT_EQ(InjectionFrequencyList::computeInjectionPeriod(samples, duration), period);
    EXPECT_EQ(InjectionFrequencyList::computeInjectionPeriodLSSA(samples, duration), period);
}

// Pairs each listed period with both wave types, so a period added to the list is tested without a
// change here.
std::vector<WaveCase> everyStandardPeriod() {
    std::vector<WaveCase> cases;
    for (const HighPrecisionTime& period : InjectionFrequencyList::getPeriodList())
        for (InjectionType type : {InjectionType::RhoOnly, InjectionType::RhoAndIP})
            cases.push_back({type, period});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Waves, StandardPeriodDetection, ::testing::ValuesIn(everyStandardPeriod()),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. Whole milliseconds avoid a decimal point, as in
                             // "RhoAndIP_8000ms" for 8 s.
                             return (info.param.type == InjectionType::RhoOnly ? "RhoOnly_"
                                                                               : "RhoAndIP_") +
                                    std::to_string(info.param.period.toNanoseconds() / 1000000) +
                                    "ms";
                         });

TEST(PeriodDetection, EightSecondRhoAndIPWaveOverEightySeconds) {
    const std::vector<double> samples =
        squareWave(InjectionType::RhoAndIP, s * 8, ms * 10, 10, 0.0, 0.0);
    const HighPrecisionTime duration = s * 80;
    EXPECT_EQ(InjectionFrequencyList::computeInjectionPeriod(samples, duration), s * 8);
    const auto [period, amplitude] =
        InjectionFrequencyList::computeInjectionPeriodAmplLSSA(samples, duration);
    EXPECT_EQ(period, s * 8);
    // The 8 s candidate has two coefficients of 0.5, checked below, and the root of their summed
    // squares is sqrt(0.5) = 0.7071.
    EXPECT_NEAR(amplitude, 1.0 / std::sqrt(2.0), 1e-12);

    // Candidates 64 s down to 0.5 s: only the 8 s one (index 3) is present.
    std::vector<std::uint64_t> quarters;
    // Converts each period to a quarter length in samples. 80 tenths are 8 s, or 800 samples,
    // giving 200; 5 tenths are 50 samples, and 50 / 4 truncates to 12.
    for (std::int64_t tenths : {640, 320, 160, 80, 40, 20, 10, 5})
        quarters.push_back(
            static_cast<std::uint64_t>(HighPrecisionTime::s_tenth * tenths / (ms * 10)) / 4);
    const std::vector<double> coefficients =
        fitSquareWaves(samples.begin(), samples.end(), quarters);
    // Each candidate yields two coefficients, so i / 2 is its index and 6 and 7 belong to the 8 s
    // one. The levels 1, 0, -1, 0 are half of 1, 1, -1, -1 plus half of 1, -1, -1, 1, hence 0.5
    // for both.
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        EXPECT_NEAR(coefficients[i], i / 2 == 3 ? 0.5 : 0.0, 1e-12) << "coefficient " << i;
}

TEST(PeriodDetection, RecordsTooShortForAnyPeriod) {
    const std::vector<double> samples(50, 1.0);
    // Even 0.5 s fits only once into 500 ms and not at all into 300 ms, and a period has to fit
    // twice to be considered.
    for (const HighPrecisionTime& duration : {ms * 500, ms * 300}) {
        EXPECT_THROW(InjectionFrequencyList::computeInjectionPeriod(samples, duration),
                     std::runtime_error);
        try {
            InjectionFrequencyList::computeInjectionPeriodLSSA(samples, duration);
            // Reached only when nothing was thrown. The try block is used instead of EXPECT_THROW
            // because the message text is checked too.
            FAIL() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "cannot find suitable injection period");
        }
    }
}

TEST(PeriodDetection, EmptyAndFlatRecords) {
    const std::vector<double> empty;
    // std::length_error is a logic_error, not a runtime_error, so an empty record stays
    // distinguishable from one in which no period was found.
    EXPECT_THROW(InjectionFrequencyList::computeInjectionPeriod(empty, s * 100), std::length_error);
    EXPECT_THROW(InjectionFrequencyList::computeInjectionPeriodLSSA(empty, s * 100),
                 std::length_error);
    // A constant, nonzero level carries no oscillation and must be rejected rather than matched to
    // some period.
    const std::vector<double> flat(10000, 3.0);
    EXPECT_THROW(InjectionFrequencyList::computeInjectionPeriodLSSA(flat, s * 100),
                 std::runtime_error);
    EXPECT_THROW(InjectionFrequencyList::computeInjectionPeriod(flat, s * 100), std::runtime_error);
}

// A spectrum whose bin k has amplitude `amplitude(k)`.
std::vector<std::complex<double>> spectrum(std::size_t bins, double (*amplitude)(std::size_t)) {
    std::vector<std::complex<double>> values(bins);
    // The phase turns by 0.3 rad per bin, so code that used the real part instead of the magnitude
    // would get wrong amplitudes.
    for (std::size_t k = 0; k < bins; ++k)
        values[k] = std::polar(amplitude(k), 0.3 * static_cast<double>(k));
    return values;
}

// Each bin's amplitude equals its index, so the returned amplitudes reveal which bin was read. For
// example, 100 s / 8 s is 12.5 and bin 12 is expected, while 100 s / 32 s is 3.125 and gives bin
// 3.
TEST(PeriodDetection, SpectralBinsOfAHundredSecondRecord) {
    const auto amplitudes = InjectionFrequencyList::getPeriodAmpl(
        spectrum(101, [](std::size_t k) { return static_cast<double>(k); }), s * 100);
    // 256, 128 and 64 s fit fewer than twice; 16 s has an exact half and
    // rounds down to bin 6; 0.5 s (bin 200) lies past the spectrum.
    const std::map<HighPrecisionTime, double> expected{{s * 32, 3}, {s * 16, 6}, {s * 8, 12},
                                                       {s * 4, 25}, {s * 2, 50}, {s * 1, 100}};
    // Equal sizes together with the lookup of each expected period prove that no additional period
    // was reported.
    ASSERT_EQ(amplitudes.size(), expected.size());
    for (const auto& [period, amplitude] : expected)
        EXPECT_NEAR(amplitudes.at(period), amplitude, 1e-12);
    const auto [period, amplitude] = InjectionFrequencyList::computeInjectionPeriodAmpl(
        spectrum(101, [](std::size_t k) { return static_cast<double>(k); }), s * 100);
    // The 1 s period reads bin 100, the largest. Its amplitude comes back divided by the number of
    // bins, 101.
    EXPECT_EQ(period, s);
    EXPECT_NEAR(amplitude, 100.0 / 101.0, 1e-12);
}

TEST(PeriodDetection, EqualSpectralPeaksKeepTheLongerPeriod) {
    // Bin 6 stands for 16 s and bin 12 for 8 s in a 100 s record. Both have amplitude 5, so only
    // the tie rule decides.
    const auto peaks = spectrum(101, [](std::size_t k) { return k == 6 || k == 12 ? 5.0 : 0.0; });
    EXPECT_EQ(InjectionFrequencyList::computeInjectionPeriod(peaks, s * 100), s * 16);
    // The frequency overloads take the duration as a plain number of seconds and return the
    // reciprocal of the period, here 1/16 Hz.
    EXPECT_NEAR(InjectionFrequencyList::computeInjectionFreq(peaks, 100.0), 1.0 / 16.0, 1e-15);
    EXPECT_NEAR(InjectionFrequencyList::computeInjectionFreqAmpl(peaks, 100.0).second, 5.0 / 101.0,
                1e-15);
    EXPECT_THROW(InjectionFrequencyList::computeInjectionPeriod(
                     spectrum(101, [](std::size_t) { return 0.0; }), s * 100),
                 std::runtime_error);
}

// The normal-equation solve against numpy's least squares on the explicit
// design matrix, for regular and for degenerate candidate sets.
TEST(SquareWaveRegression, MatchesNumpyLeastSquares) {
    struct Case {
        std::vector<std::uint64_t> quarters;
        double offset;
    };
    // A quarter of 0 is treated like 1, so 0, 0 and 1 produce identical regressors and the fit has
    // no unique solution. In the last case even the 200-sample quarter makes a period of 800, and
    // the others reach 1600 and 3200 samples against 997 in the record.
    const std::vector<Case> cases{
        {{250, 125, 60, 31, 7}, 0.0},
        {{250, 125, 60, 31, 7}, 1e4},
        {{40, 0, 0, 1, 3}, -2.5}, // equal regressors: minimum-norm solution
        {{800, 400, 200}, 0.0},   // periods longer than the record
    };
    std::mt19937 generator(7);
    std::normal_distribution<double> gaussian(0.0, 1.0);
    std::ostringstream input;
    // 17 significant digits let a double survive the trip through text unchanged, so both solvers
    // see the same input.
    input.precision(17);
    std::vector<std::vector<double>> records;
    for (const Case& c : cases) {
        // The record is an offset, a slope, noise and a square wave with a quarter of 60 samples,
        // which the first two cases list as a candidate. The prime length 997 is never a whole
        // number of candidate periods.
        std::vector<double> x(997);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = c.offset + 0.01 * static_cast<double>(i) + gaussian(generator) +
                   ((i / 60) % 4 < 2 ? 1.0 : -1.0);
        input << c.quarters.size();
        for (std::uint64_t q : c.quarters)
            input << ' ' << q;
        input << '\n' << x.size();
        for (double value : x)
            input << ' ' << value;
        input << '\n';
        records.push_back(std::move(x));
    }
    // Reads two lines per case, quarters then samples, and skips the leading count on each. The
    // loop stops before the empty string left by the final newline. The mean is taken off the
    // samples but not off the regressors, and two columns per quarter fix the coefficient order
    // that the comparison relies on.
    const std::string script = R"PY(
import sys, numpy as np
lines = sys.stdin.read().split('\n')
out = []
for i in range(0, len(lines) - 1, 2):
    quarters = [int(v) for v in lines[i].split()[1:]]
    x = np.array([float(v) for v in lines[i + 1].split()[1:]])
    n = np.arange(len(x))
    columns = []
    for q in quarters:
        phase = (n // max(q, 1)) % 4
        columns.append(np.array([1, 1, -1, -1])[phase])
        columns.append(np.array([1, -1, -1, 1])[phase])
    a = np.array(columns, dtype=float).T
    c = np.linalg.lstsq(a, x - x.mean(), rcond=None)[0]
    out.extend(repr(float(v)) for v in c)
print(' '.join(out))
)PY";
    const std::vector<double> expected =
        testsupport::parseNumbers(testsupport::runPython(script, input.str()));
    // Runs on across the cases, because the script prints the coefficients of all of them as one
    // flat list.
    std::size_t next = 0;
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const std::vector<double> coefficients =
            fitSquareWaves(records[c].begin(), records[c].end(), cases[c].quarters);
        ASSERT_EQ(coefficients.size(), 2 * cases[c].quarters.size());
        for (double coefficient : coefficients) {
            // Stops the test before an index past the end if the script returned too few numbers.
            ASSERT_LT(next, expected.size());
            // The tolerance is absolute near zero and relative for large values: 1e-9 for an
            // expected 0, 3e-9 for an expected 2.
            EXPECT_NEAR(coefficient, expected[next], 1e-9 * (1.0 + std::abs(expected[next])))
                << "case " << c;
            ++next;
        }
    }
    EXPECT_EQ(next, expected.size());
}

} // namespace
