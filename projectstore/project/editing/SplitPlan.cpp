#include "projectstore/project/editing/SplitPlan.h"

#include <iterator>
#include <limits>
#include <stdexcept>

namespace {

const char* const s_past_the_end = "cannot split past the end of the file";

// The position of the first sample at or after `instant`, which is not
// before `start`. The difference of two counts of nanoseconds is exact in
// unsigned 64 bits.
std::uint64_t positionOf(const HighPrecisionTime& instant, const HighPrecisionTime& start,
                         std::uint64_t sampleNs) {
    const std::uint64_t offset = static_cast<std::uint64_t>(instant.toNanoseconds()) -
                                 static_cast<std::uint64_t>(start.toNanoseconds());
    return offset / sampleNs + (offset % sampleNs != 0 ? 1 : 0);
}

// The time of the sample at `position`, computed in unsigned 64 bits as
// positionOf is; past the latest instant that can be told, the start has no
// such sample.
HighPrecisionTime timeOf(std::uint64_t position, const HighPrecisionTime& start,
                         std::uint64_t sampleNs) {
    const auto startNs = static_cast<std::uint64_t>(start.toNanoseconds());
    const std::uint64_t latest =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - startNs;
    std::uint64_t shift = 0;
    if (__builtin_mul_overflow(position, sampleNs, &shift) || shift > latest)
        throw std::out_of_range(s_past_the_end);
    return HighPrecisionTime::fromNanoseconds(static_cast<std::int64_t>(startNs + shift));
}

void checkCuts(const HighPrecisionTime& start, const HighPrecisionTime& sampleTime,
               std::uint64_t nSample, const std::map<HighPrecisionTime, bool>& cuts) {
    if (cuts.empty())
        throw std::invalid_argument("cannot split a start at no instant");
    if (sampleTime.toNanoseconds() <= 0)
        throw std::invalid_argument("cannot split a start without sample time");
    const HighPrecisionTime& last = cuts.rbegin()->first;
    if (last >= start &&
        positionOf(last, start, static_cast<std::uint64_t>(sampleTime.toNanoseconds())) > nSample)
        throw std::out_of_range(s_past_the_end);
    for (const auto& [instant, keep] : cuts)
        if (keep && instant < start)
            throw std::out_of_range("cannot split before the start of the file");
}

} // namespace

std::vector<SplitPiece> planSplit(const HighPrecisionTime& start,
                                  const HighPrecisionTime& sampleTime, std::uint64_t nSample,
                                  const std::map<HighPrecisionTime, bool>& cuts) {
    checkCuts(start, sampleTime, nSample, cuts);
    const auto sampleNs = static_cast<std::uint64_t>(sampleTime.toNanoseconds());
    std::vector<SplitPiece> pieces;
    for (auto cut = cuts.begin(); cut != cuts.end(); ++cut) {
        if (!cut->second)
            continue;
        const auto next = std::next(cut);
        const std::uint64_t first = positionOf(cut->first, start, sampleNs);
        const std::uint64_t end =
            next == cuts.end() ? nSample : positionOf(next->first, start, sampleNs);
        pieces.push_back({first, end - first, timeOf(first, start, sampleNs)});
    }
    return pieces;
}
