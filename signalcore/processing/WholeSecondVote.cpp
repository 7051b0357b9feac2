#include "signalcore/processing/WholeSecondVote.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace startsync {

namespace {

// The margin in correlation magnitude by which the best candidate must
// beat every other one: a candidate a half period off misplaces at least a
// quarter of the samples around the sequence ends, so it loses far more.
constexpr double s_margin = 0.05;
// A correlation weaker than this tells nothing.
constexpr double s_weakest = 0.2;

constexpr std::int64_t s_ns_per_second = 1'000'000'000;

// Pearson sums of one candidate.
struct Sums {
    double n = 0.0, x = 0.0, y = 0.0, xx = 0.0, yy = 0.0, xy = 0.0;
    void add(double a, double b) {
        n += 1.0;
        x += a;
        y += b;
        xx += a * a;
        yy += b * b;
        xy += a * b;
    }
    double correlation() const {
        const double cov = xy - x * y / n;
        const double va = xx - x * x / n;
        const double vb = yy - y * y / n;
        return va > 0.0 && vb > 0.0 ? cov / std::sqrt(va * vb) : 0.0;
    }
};

} // namespace

std::vector<int> secondCandidates(const HighPrecisionTime& period) {
    std::vector<int> candidates;
    const std::int64_t half = period.toNanoseconds() / 2;
    for (int s = 1; s <= s_max_vote_seconds; ++s) {
        const std::int64_t ns = s * s_ns_per_second;
        if (half > 0 && ns % half == 0) {
            candidates.push_back(s);
            candidates.push_back(-s);
        }
    }
    return candidates;
}

SecondsVote voteWholeSeconds(const SyncChannel& v, const SyncChannel& i,
                             const HighPrecisionTime& correction,
                             const std::vector<std::uint64_t>& vStacks,
                             const std::vector<int>& candidates) {
    SecondsVote vote;
    if (candidates.empty() || vStacks.size() < 2 || i.data.size() < 2)
        return vote;
    std::vector<int> tried{0};
    tried.insert(tried.end(), candidates.begin(), candidates.end());
    std::vector<Sums> sums(tried.size());

    const std::uint64_t vEnd = std::min<std::uint64_t>(v.end, v.data.size());
    const double vDt = v.sampleTime.toSeconds();
    const double iDt = i.sampleTime.toSeconds();
    const std::uint64_t iEnd = std::min<std::uint64_t>(i.end, i.data.size());
    // The I position of V sample n on the correction tried, and the step of
    // a whole second.
    const double origin = (v.startTime - i.startTime - correction).toSeconds() / iDt;
    const double ratio = vDt / iDt;
    const double second = 1.0 / iDt;
    const auto inRange = [&](double p) {
        return p >= static_cast<double>(i.first) && p + 1.0 < static_cast<double>(iEnd);
    };
    // The V samples around the first and the last boundary.
    std::vector<std::uint64_t> samples;
    for (const std::uint64_t boundary : {vStacks.front(), vStacks.back()}) {
        const std::uint64_t from = boundary > v.first + v.period ? boundary - v.period : v.first;
        for (std::uint64_t n = from; n < std::min(vEnd, boundary + v.period); ++n)
            samples.push_back(n);
    }
    const auto positionOf = [&](std::uint64_t n, int s) {
        return origin + static_cast<double>(n) * ratio - s * second;
    };
    // A candidate that reads the V samples at times the I recording does not
    // cover cannot be measured against the others: it is left out.
    std::vector<std::size_t> counts(tried.size(), 0);
    for (const std::uint64_t n : samples)
        for (std::size_t k = 0; k < tried.size(); ++k)
            counts[k] += inRange(positionOf(n, tried[k])) ? 1 : 0;
    std::vector<int> kept;
    for (std::size_t k = 0; k < tried.size(); ++k)
        if (k == 0 || 10 * counts[k] >= 9 * counts[0])
            kept.push_back(tried[k]);
    tried = kept;
    sums.assign(tried.size(), Sums());
    // Only the samples that every candidate kept finds in the I range count,
    // so that all are measured on the same V samples.
    for (const std::uint64_t n : samples) {
        bool inside = true;
        for (int s : tried)
            inside = inside && inRange(positionOf(n, s));
        if (!inside)
            continue;
        for (std::size_t k = 0; k < tried.size(); ++k) {
            const double p = positionOf(n, tried[k]);
            const auto j = static_cast<std::size_t>(p);
            const double f = p - static_cast<double>(j);
            sums[k].add(v.data[n], (1.0 - f) * i.data[j] + f * i.data[j + 1]);
        }
    }
    if (tried.size() < 2)
        return vote;

    std::size_t best = 0;
    for (std::size_t k = 1; k < tried.size(); ++k)
        if (std::abs(sums[k].correlation()) > std::abs(sums[best].correlation()))
            best = k;
    const double strongest = std::abs(sums[best].correlation());
    double runnerUp = 0.0;
    for (std::size_t k = 0; k < tried.size(); ++k)
        if (k != best)
            runnerUp = std::max(runnerUp, std::abs(sums[k].correlation()));
    vote.decided = strongest >= s_weakest && strongest - runnerUp > s_margin;
    vote.seconds = vote.decided ? tried[best] : 0;
    return vote;
}

} // namespace startsync
