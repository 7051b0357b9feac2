#include "commonkit/ProgressCallback.h"
#include "signalcore/processing/StartFrontSearch.h"
#include "signalcore/processing/injection/InjectionStacking.h"

#include <stdexcept>

namespace injectionsync {

void findVFronts(const Recording& v, const FrontDetector& detector, bool computeFFT,
                 ProgressCallback& progress, Fields& fields) {
    fields.noisy = false;
    progress.SetRange(100, 0, 1);
    progress.SetPos(0);
    startsync::SearchSide side(v.channel);
    side.limitToData();
    if (side.shorterThanPeriod())
        throw std::domain_error("data contain less than a period");
    side.setThreshold(s_v_threshold);
    const auto next = [&](std::uint64_t& vFront, std::uint64_t&) {
        std::uint64_t vNext = 0;
        if (!side.halfPeriodBeforeEnd(vFront) || !side.nextPhaseFront(detector, vFront, vNext))
            return false;
        vFront = vNext;
        return true;
    };
    std::uint64_t position = side.first;
    while (!progress.IsCancelled()) {
        const std::uint64_t front = side.firstFront(detector, position, progress);
        if (progress.IsCancelled())
            return;
        if (!side.holdsPeriodFrom(front))
            throw std::domain_error("no V front found");
        fields.lostPPS = side.firstMark(front, front + side.period()) == startsync::s_no_front;
        fields.ppsOffsetSeconds = 0;
        fields.vStartTime = side.timeOf(front);
        decideInjectionType(side, front, detector, progress, fields);
        walkHalfPeriods(front, 0, false, next, progress, fields);
        if (enoughStacks(fields)) {
            finishStacks(v, nullptr, computeFFT, fields);
            return;
        }
        // Too few half periods: search on after the last front walked.
        position = fields.vStackSamples.back() + side.half();
    }
}

} // namespace injectionsync
