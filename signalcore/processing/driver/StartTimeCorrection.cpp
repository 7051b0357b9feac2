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
// The tolerance of a start placed from the I wave, in sample times.
constexpr std::int64_t s_noisy_tolerance_samples = 20;

bool allNoisy(const SynchronizedStarts& starts) {
    return std::all_of(starts.begin(), starts.end(),
                       [](const auto& start) { return start->isNoisy(); });
}

// Moves the start time `nanoseconds` earlier (later for a negative count).
void moveEarlier(DeviceStatus& status, std::int64_t nanoseconds) {
    status.offsetTime(HighPrecisionTime::fromNanoseconds(std::abs(nanoseconds)), nanoseconds < 0);
}

// The first PPS mark at or after `from`, none past the marks.
std::optional<std::uint64_t> firstMark(const std::vector<bool>& marks, std::uint64_t from) {
    for (std::uint64_t k = from; k < marks.size(); ++k)
        if (marks[k])
            return k;
    return std::nullopt;
}

// Whether the PPS marks of both recorders agree with their start times: the
// first V mark and the I mark nearest to it fall at the same time within
// the tolerance of a start placed from the I wave. False without marks.
bool marksAgree(const DeviceStatus& vStatus, const DeviceStatus& iStatus) {
    const auto vMark = firstMark(vStatus.getPPS(), 0);
    if (!vMark)
        return false;
    const HighPrecisionTime vTime =
        vStatus.getStartTime() + vStatus.getSampleTime() * static_cast<std::int64_t>(*vMark);
    const std::int64_t from = (vTime - HighPrecisionTime::s_second / 2 - iStatus.getStartTime()) /
                              iStatus.getSampleTime();
    const auto iMark = firstMark(iStatus.getPPS(), static_cast<std::uint64_t>(std::max<std::int64_t>(from, 0)));
    if (!iMark)
        return false;
    const HighPrecisionTime iTime =
        iStatus.getStartTime() + iStatus.getSampleTime() * static_cast<std::int64_t>(*iMark);
    const HighPrecisionTime tolerance =
        std::max(vStatus.getSampleTime(), iStatus.getSampleTime()) * s_noisy_tolerance_samples;
    return vTime.isEqual(iTime, tolerance);
}

void correctByFit(SynchronizedStarts& starts, const std::shared_ptr<IV_Channel>& i,
                  const VChannels& v, const Options& options, OffsetCallback& offsets,
                  ProgressCallback& progress) {
    const std::shared_ptr<DeviceStatus> status = v.begin()->second->getDeviceStatus();
    const std::int64_t error = fitVChannels(v, i, options, progress);
    moveEarlier(*status, error);
    syncVChannels(starts, i, v, options, true, progress);
    if (error == 0)
        return;
    // A move that leaves every start placed from the I wave is kept when the
    // PPS marks of the two recorders agree once it is made: they confirm the
    // clock error fitted, which the V fronts could not show.
    if (allNoisy(starts) && !marksAgree(*status, *i->getDeviceStatus())) {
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
