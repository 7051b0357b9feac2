#include "signalcore/processing/driver/StartTimeCorrection.h"

#include "signalcore/model/IV_Channel.h"
#include "signalcore/processing/IV_SynchronizedStart.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace Processor::correction {

namespace {

constexpr std::int64_t s_nanoseconds_per_second = 1'000'000'000;
// PPS marks of the two recorders agree within this many of the larger
// sample time, the tolerance of paired fronts.
constexpr std::int64_t s_mark_tolerance_samples = 5;

bool allNoisy(const SynchronizedStarts& starts) {
    return std::all_of(starts.begin(), starts.end(),
                       [](const auto& start) { return start->isNoisy(); });
}

// Moves the start time `nanoseconds` earlier (later for a negative count).
void moveEarlier(DeviceStatus& status, std::int64_t nanoseconds) {
    status.offsetTime(HighPrecisionTime::fromNanoseconds(std::abs(nanoseconds)), nanoseconds < 0);
}

HighPrecisionTime timeOfSample(const DeviceStatus& status, std::uint64_t index) {
    return status.getStartTime() + status.getSampleTime() * static_cast<std::int64_t>(index);
}

// The first I mark within half a second of `time`.
std::optional<HighPrecisionTime> iMarkNear(const DeviceStatus& i, const HighPrecisionTime& time) {
    const HighPrecisionTime half = HighPrecisionTime::s_second / 2;
    if (time - half < i.getStartTime())
        return std::nullopt;
    const std::vector<bool>& marks = i.getPPS();
    const auto from = static_cast<std::uint64_t>((time - half - i.getStartTime()) / i.getSampleTime());
    for (std::uint64_t k = from; k < marks.size(); ++k) {
        const HighPrecisionTime mark = timeOfSample(i, k);
        if (mark > time + half)
            break;
        if (marks[k])
            return mark;
    }
    return std::nullopt;
}

// How far the PPS marks of the V recorder fall after those of the I
// recorder on the present start times: the first V mark that has an I mark
// within half a second, less that I mark. None without such a pair.
std::optional<HighPrecisionTime> markDephasing(const DeviceStatus& v, const DeviceStatus& i) {
    const std::vector<bool>& marks = v.getPPS();
    for (std::uint64_t k = 0; k < marks.size(); ++k) {
        if (!marks[k])
            continue;
        const HighPrecisionTime vMark = timeOfSample(v, k);
        if (const auto iMark = iMarkNear(i, vMark))
            return vMark - *iMark;
    }
    return std::nullopt;
}

// Whether the PPS marks confirm a move of the V start time: they disagreed
// before it and agree after it. Marks that agreed already say that the V
// clock had no error to move by; marks of whole seconds cannot tell a move
// of whole seconds.
bool marksConfirm(const std::optional<HighPrecisionTime>& before,
                  const std::optional<HighPrecisionTime>& after, const HighPrecisionTime& tolerance) {
    return before && after && !before->isEqual(HighPrecisionTime(), tolerance) &&
           after->isEqual(HighPrecisionTime(), tolerance);
}

// The fitted move is undone when no start synchronised on it; a start
// placed from the I wave keeps it only when the PPS marks confirm it.
void correctByFit(SynchronizedStarts& starts, const std::shared_ptr<IV_Channel>& i,
                  const VChannels& v, const Options& options, OffsetCallback& offsets,
                  ProgressCallback& progress) {
    const std::shared_ptr<DeviceStatus> status = v.begin()->second->getDeviceStatus();
    const DeviceStatus& iStatus = *i->getDeviceStatus();
    const std::int64_t error = fitVChannels(v, i, options, progress);
    const std::optional<HighPrecisionTime> before = markDephasing(*status, iStatus);
    moveEarlier(*status, error);
    syncVChannels(starts, i, v, options, true, progress);
    if (error == 0)
        return;
    const HighPrecisionTime tolerance =
        std::max(status->getSampleTime(), iStatus.getSampleTime()) * s_mark_tolerance_samples;
    const bool kept =
        !starts.empty() &&
        (!allNoisy(starts) || marksConfirm(before, markDephasing(*status, iStatus), tolerance));
    if (!kept) {
        moveEarlier(*status, -error);
        syncVChannels(starts, i, v, options, true, progress);
        return;
    }
    offsets.offsettingStartTimeBy(status, true, error);
}

void correctByVote(SynchronizedStarts& starts, const std::shared_ptr<IV_Channel>& i,
                   const VChannels& v, const Options& options, OffsetCallback& offsets,
                   ProgressCallback& progress) {
    const std::shared_ptr<DeviceStatus> status = v.begin()->second->getDeviceStatus();
    const std::int64_t offset = votedPpsOffset(starts, v) * s_nanoseconds_per_second;
    if (offset != 0) {
        offsets.offsettingStartTimeBy(status, true, offset);
        moveEarlier(*status, offset);
    }
    syncVChannels(starts, i, v, options, true, progress);
}

} // namespace

int votedPpsOffset(const SynchronizedStarts& starts, const VChannels& v) {
    std::map<int, std::size_t> votes;
    double strongest = 0.0;
    int strongestOffset = 0;
    for (const auto& start : starts) {
        ++votes[start->ppsOffset()];
        for (const auto& entry : v) {
            const double vp = start->getCoarseVp(entry.first);
            if (vp > strongest) {
                strongest = vp;
                strongestOffset = start->ppsOffset();
            }
        }
    }
    int chosen = strongestOffset;
    const auto found = votes.find(chosen);
    std::size_t count = found == votes.end() ? 0 : found->second;
    for (const auto& [offset, n] : votes) {
        if (n > count) {
            chosen = offset;
            count = n;
        }
    }
    return chosen;
}

void correctStartTime(SynchronizedStarts& starts, const std::shared_ptr<IV_Channel>& i,
                      const VChannels& v, const Options& options, OffsetCallback& offsets,
                      ProgressCallback& progress) {
    if (v.begin()->second->getBareDeviceStatus() == i->getBareDeviceStatus())
        return;
    if (allNoisy(starts))
        correctByFit(starts, i, v, options, offsets, progress);
    else if (starts.size() > 1)
        correctByVote(starts, i, v, options, offsets, progress);
}

} // namespace Processor::correction
