#include "signalcore/processing/injection/InjectionStacking.h"

#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "signalcore/processing/StartConstructionSteps.h"
#include "signalcore/processing/StartFrontSearch.h"

#include <stdexcept>

namespace injectionsync {

using startsync::s_no_front;
using startsync::SearchSide;

void prepareRanges(SearchSide& v, SearchSide& i, ProgressCallback& progress) {
    progress.SetRange(100, 0, 1);
    progress.SetPos(0);
    v.limitToData();
    i.limitToData();
    if (v.shorterThanPeriod() || i.shorterThanPeriod())
        throw std::domain_error("data contain less than a period");
    if (!startsync::rangesOverlap(v, i))
        throw std::domain_error("v and i data does not overlap");
    startsync::FrontPairs unused;
    startsync::prepare(v, i, unused, progress);
}

PpsState ppsAt(const SearchSide& v, std::uint64_t vFront, const SearchSide& i, std::uint64_t iFront,
               const HighPrecisionTime& tolerance) {
    PpsState state;
    const std::uint64_t vMark = v.firstMark(vFront, vFront + v.period());
    state.lost = vMark == s_no_front || i.firstMark(iFront, iFront + i.period()) == s_no_front;
    if (state.lost)
        return state;
    // The I mark of the same GPS second as the V mark: the nearest one.
    const HighPrecisionTime vMarkTime = v.timeOf(vMark);
    const std::uint64_t iMark = i.markNearest(vMarkTime);
    if (iMark == s_no_front)
        return state;
    const HighPrecisionTime dephasing = vMarkTime - i.timeOf(iMark);
    if (dephasing.isEqual(HighPrecisionTime(), tolerance))
        return state;
    Journal::debug() << "PPS dephasing of " << dephasing.toSeconds() << "s detected" << std::endl;
    state.dephasing = dephasing;
    return state;
}

void decideInjectionType(const SearchSide& side, std::uint64_t front, const FrontDetector& detector,
                         ProgressCallback& progress, Fields& fields) {
    if (fields.period.getInjectionType() != InjectionType::Undefined)
        return;
    const InjectionType type = startbuild::typeFromQuarters(side.data(), front, side.period(),
                                                            side.threshold(), detector, progress);
    // An undecided answer is not stored, so a later call with another front can try again.
    if (type != InjectionType::Undefined)
        fields.period.setInjectionType(type);
}

void walkHalfPeriods(std::uint64_t vFront, std::uint64_t iFront, bool withI, const NextFronts& next,
                     ProgressCallback& progress, Fields& fields) {
    fields.vStackSamples.clear();
    fields.iStackSamples.clear();
    fields.nStack = 0;
    const auto record = [&] {
        fields.vStackSamples.push_back(vFront);
        if (withI)
            fields.iStackSamples.push_back(iFront);
    };
    while (!progress.IsCancelled()) {
        progress.Step();
        // The step works on copies: when next fails, the current pair is still intact and becomes
        // the closing boundary recorded after the loop. Fronts at 100, 500 and 900 with no further
        // one give three samples and an nStack of 2.
        std::uint64_t vNext = vFront;
        std::uint64_t iNext = iFront;
        if (!next(vNext, iNext))
            break;
        record();
        ++fields.nStack;
        vFront = vNext;
        iFront = iNext;
    }
    record();
}

void finishStacks(const Recording& v, const Recording* i, bool computeFFT, Fields& fields) {
    // Integer halving turns a period of one sample into 0; the maximum keeps the half period at
    // one sample or more.
    const startbuild::Coarse vCoarse =
        startbuild::coarsePass(v.channel.data, fields.vStackSamples, v.overloads, fields.nStack,
                               std::max<std::uint64_t>(1, v.channel.period / 2));
    fields.vOverloadSamples = vCoarse.overloads;
    fields.coarseVp = vCoarse.amplitude;
    if (computeFFT)
        fields.vFFT = startbuild::spectrumOverStacks(v.channel.data, fields.vStackSamples);
    if (!i)
        return;
    // Each side scans its own half period: the rates of the recorders differ.
    const startbuild::Coarse iCoarse =
        startbuild::coarsePass(i->channel.data, fields.iStackSamples, i->overloads, fields.nStack,
                               std::max<std::uint64_t>(1, i->channel.period / 2));
    fields.iOverloadSamples = iCoarse.overloads;
    fields.coarseIn = iCoarse.amplitude;
    if (computeFFT)
        fields.iFFT = startbuild::spectrumOverStacks(i->channel.data, fields.iStackSamples);
}

} // namespace injectionsync
