/*
 * Finds the injection fronts of one channel without a partner to pair with. The search looks for
 * an opening front, follows it in half-period steps for as long as opposite fronts turn up, and
 * accepts the run when it has at least four fronts. A shorter run is dropped and the search
 * resumes behind it.
 */
#include "commonkit/ProgressCallback.h"
#include "signalcore/processing/StartFrontSearch.h"

namespace startsync {

namespace {

constexpr double s_threshold = 0.001;

// The fronts that follow `front` half a period apart, `front` included.
std::vector<std::uint64_t> runFrom(const SearchSide& side, const FrontDetector& detector,
                                   std::uint64_t front, ProgressCallback& progress) {
    std::vector<std::uint64_t> fronts;
    std::uint64_t next = 0;
    while (!progress.IsCancelled()) {
        progress.Step();
        if (!side.halfPeriodBeforeEnd(front) || !side.nextPhaseFront(detector, front, next))
            break;
        fronts.push_back(front);
        front = next;
    }
    // The loop stores a front once its successor is known, so the last one is added here. A run
    // therefore has at least one front, even when cancelled, and findFronts can read
    // fronts.back().
    fronts.push_back(front);
    return fronts;
}

} // namespace

std::vector<std::uint64_t> findFronts(const SyncChannel& channel, const FrontDetector& detector,
                                      ProgressCallback& progress) {
    progress.SetRange(100, 0, 1);
    progress.SetPos(0);
    SearchSide side(channel);
    side.limitToData();
    if (side.shorterThanPeriod() || !side.searchable())
        return {};
    side.setThreshold(s_threshold);
    std::uint64_t position = side.first;
    while (!progress.IsCancelled()) {
        const std::uint64_t front = side.firstFront(detector, position, progress);
        if (progress.IsCancelled() || !side.holdsPeriodFrom(front))
            break;
        std::vector<std::uint64_t> fronts = runFrom(side, detector, front, progress);
        if (fronts.size() > 3)
            return fronts;
        // Too few fronts: search again after the last one.
        position = fronts.back() + side.half();
    }
    return {};
}

} // namespace startsync
