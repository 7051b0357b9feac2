#include "signalcore/model/DirectDftBins.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

using Iterator = std::vector<double>::const_iterator;

// Samples summed per block before the block sum is turned to its place.
constexpr std::size_t s_block = 1024;
constexpr std::size_t s_lanes = 4;
constexpr double s_unit_roundoff = std::numeric_limits<double>::epsilon() / 2;

// e^(-2 pi i m / n) for 0 <= m < n: the angle's error stays a few roundings
// of 2 pi whatever the bin and the sample.
std::complex<double> twiddle(std::uint64_t m, std::uint64_t n) {
    const double angle =
        -2.0 * std::numbers::pi * (static_cast<double>(m) / static_cast<double>(n));
    return {std::cos(angle), std::sin(angle)};
}

// a b mod n by doubling, for n <= 2^63: no partial result overflows, and
// each stays below n by one subtraction.
std::uint64_t productModulo(std::uint64_t a, std::uint64_t b, std::uint64_t n) {
    const auto addModulo = [n](std::uint64_t x, std::uint64_t y) {
        return x >= n - y ? x - (n - y) : x + y;
    };
    std::uint64_t product = 0;
    for (a %= n; b != 0; b >>= 1) {
        if (b & 1)
            product = addModulo(product, a);
        a = addModulo(a, a);
    }
    return product;
}

// The twiddle factors of bin k over the first `length` samples of a block.
struct BlockTwiddles {
    std::vector<double> re;
    std::vector<double> im;
};

BlockTwiddles blockTwiddles(std::uint64_t k, std::uint64_t n, std::size_t length) {
    BlockTwiddles table{std::vector<double>(length), std::vector<double>(length)};
    for (std::size_t t = 0; t < length; ++t) {
        const std::complex<double> w = twiddle(productModulo(k, t, n), n);
        table.re[t] = w.real();
        table.im[t] = w.imag();
    }
    return table;
}

// Two doubles side by side, added and multiplied lane by lane.
using Lanes = double __attribute__((vector_size(2 * sizeof(double))));

Lanes lanesAt(const double* values) {
    Lanes lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

// sum_t x[t] w[t] over one block, in four lanes held in registers: lane l
// sums the terms t = l mod 4.
std::complex<double> blockSum(const double* x, const BlockTwiddles& w, std::size_t length) {
    const double* re = w.re.data();
    const double* im = w.im.data();
    Lanes re01{0.0, 0.0};
    Lanes re23{0.0, 0.0};
    Lanes im01{0.0, 0.0};
    Lanes im23{0.0, 0.0};
    std::size_t t = 0;
    for (; t + s_lanes <= length; t += s_lanes) {
        const Lanes x01 = lanesAt(x + t);
        const Lanes x23 = lanesAt(x + t + 2);
        re01 += x01 * lanesAt(re + t);
        re23 += x23 * lanesAt(re + t + 2);
        im01 += x01 * lanesAt(im + t);
        im23 += x23 * lanesAt(im + t + 2);
    }
    for (; t < length; ++t) {
        re01[0] += x[t] * re[t];
        im01[0] += x[t] * im[t];
    }
    return {(re01[0] + re01[1]) + (re23[0] + re23[1]), (im01[0] + im01[1]) + (im23[0] + im23[1])};
}

// sum_t |x[t]| over one block, in four lanes.
double absoluteBlockSum(const double* x, std::size_t length) {
    double a0 = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    std::size_t t = 0;
    for (; t + s_lanes <= length; t += s_lanes) {
        a0 += std::abs(x[t]);
        a1 += std::abs(x[t + 1]);
        a2 += std::abs(x[t + 2]);
        a3 += std::abs(x[t + 3]);
    }
    for (; t < length; ++t)
        a0 += std::abs(x[t]);
    return (a0 + a1) + (a2 + a3);
}

// The bound on |bin - reference| shared by every bin of the record, from
// the sum of the absolute samples: the direct sum (twiddles within 32
// roundings, blocks of s_block terms, n / s_block blocks), compute_dft_bin
// (angles computed from k n / N, 31 turned steps, one running sum) and
// compute_fft (64 u (log2 N + 1) |X|_2, |X|_2 = sqrt(N) |x|_2 <= sqrt(N)
// sum |x|), each doubled, plus the absolute error of gradual underflow in
// every operation.
double spreadOf(double absoluteSum, std::uint64_t n, std::uint64_t k) {
    const auto count = static_cast<double>(n);
    const double direct = static_cast<double>(s_block) + count / s_block + 100.0;
    const double termByTerm = count + 8.0 * std::numbers::pi * static_cast<double>(k + 1) + 250.0;
    const double transform = 64.0 * (std::log2(count) + 1.0) * std::sqrt(count);
    const double underflow =
        64.0 * count * (std::log2(count) + 8.0) * std::numeric_limits<double>::denorm_min();
    return 2.0 * s_unit_roundoff * (direct + termByTerm + transform) * absoluteSum + underflow;
}

} // namespace

std::vector<BoundedDftBin> directDftBins(Iterator first, Iterator last,
                                         const std::vector<std::uint64_t>& bins) {
    const auto n = static_cast<std::uint64_t>(last - first);
    if (n == 0)
        return {};
    const std::size_t block = std::min<std::uint64_t>(s_block, n);
    std::vector<BlockTwiddles> tables;
    for (const std::uint64_t k : bins)
        tables.push_back(blockTwiddles(k, n, block));
    std::vector<std::complex<double>> sums(bins.size());
    double absoluteSum = 0.0;
    for (std::uint64_t start = 0; start < n; start += block) {
        const double* x = &first[static_cast<std::ptrdiff_t>(start)];
        const std::size_t length = std::min<std::uint64_t>(block, n - start);
        absoluteSum += absoluteBlockSum(x, length);
        for (std::size_t j = 0; j < bins.size(); ++j)
            sums[j] += blockSum(x, tables[j], length) * twiddle(productModulo(bins[j], start, n), n);
    }
    std::vector<BoundedDftBin> result;
    for (std::size_t j = 0; j < bins.size(); ++j)
        result.push_back({sums[j], spreadOf(absoluteSum, n, bins[j])});
    return result;
}

bool certainlyAbove(double strongest, double strongestSpread, double other, double otherSpread) {
    // The amplitudes themselves are rounded once more than the bins.
    const double rounding = 4.0 * s_unit_roundoff * (std::abs(strongest) + std::abs(other));
    return strongest - other > (strongestSpread + otherSpread + rounding) * (1.0 + 1e-12);
}
