/*
 * Turns the arguments of each public constructor into a filled Fields value, from which the object
 * is then built. The overloads for organized data and for injections only look up what they are
 * given and delegate, until a channel overload calls pairFields or vAloneFields. These two check
 * the sample windows, settle the period on raw samples, smooth V and pass the searched parts to
 * injectionsync, which writes the stacks into the same Fields. That order is needed: the search
 * counts in samples per period, and smoothing may move the end of the V window.
 */
#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/smoothing/SmoothingFilter.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/IV_Injection.h"
#include "signalcore/model/IV_OrganizedData.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/StartConstructionSteps.h"
#include "signalcore/processing/StartFrontSearch.h"
#include "signalcore/processing/injection/InjectionSync.h"

#include <algorithm>
#include <stdexcept>

using injectionsync::Fields;
using injectionsync::Recording;
using startbuild::Window;

namespace {

// The number of lost V fronts in a row that the pairing bridges.
constexpr unsigned char s_half_period_skips = 4;

// The detector and filter names go in first, so they are present even when a cancelled search
// returns early.
Fields setUp(const FrontDetector& detector, const SmoothingFilter& smoothing) {
    Fields fields;
    fields.frontDetectorName = detector.getTypeName();
    fields.dataFilters = startbuild::filtersOf(smoothing);
    return fields;
}

// The channel must have a device status, since the pointer is dereferenced as it comes. The time
// helpers and the period detection below all rest on this.
const DeviceStatus& statusOf(const IV_Channel& channel) {
    return *channel.getDeviceStatus();
}

HighPrecisionTime sampleTimeOf(const IV_Channel& channel) {
    return statusOf(channel).getSampleTime();
}

// With a start at 10 s and samples of 10 ms, index 250 lies at 12.5 s. The end of a window may be
// passed too, which gives the time just after its last sample.
HighPrecisionTime timeOf(const IV_Channel& channel, std::uint64_t index) {
    return statusOf(channel).getStartTime() +
           sampleTimeOf(channel) * static_cast<std::int64_t>(index);
}

// The samples of `window` that lie within [from, to] in absolute time.
Window within(const IV_Channel& channel, Window window, const HighPrecisionTime& from,
              const HighPrecisionTime& to) {
    // The window can only shrink: a bound outside it leaves that end alone. The test against
    // window.min also keeps from - start from being negative before the cast to unsigned; for the
    // other end this relies on a `to` that is not before the channel's start. From 12 s to 15 s on
    // a channel starting at 10 s with 10 ms samples, a window of 0 to 1000 becomes 200 to 500.
    const HighPrecisionTime start = statusOf(channel).getStartTime();
    if (from > timeOf(channel, window.min))
        window.min = static_cast<std::uint64_t>((from - start) / sampleTimeOf(channel));
    if (to < timeOf(channel, window.max))
        window.max = static_cast<std::uint64_t>((to - start) / sampleTimeOf(channel));
    return window;
}

// The period of the raw samples of a window, by their spectrum or, `lssa`,
// by the least-squares search.
HighPrecisionTime periodOf(const IV_Channel& channel, Window window, bool lssa = false) {
    // The sample at window.max is excluded, so the duration counts max - min samples: 900 to 3900
    // at 10 ms is 30 s.
    const auto first = channel.getData().begin() + static_cast<std::ptrdiff_t>(window.min);
    const auto last = channel.getData().begin() + static_cast<std::ptrdiff_t>(window.max);
    const HighPrecisionTime duration =
        sampleTimeOf(channel) * static_cast<std::int64_t>(window.max - window.min);
    if (lssa)
        return InjectionFrequencyList::computeInjectionPeriodLSSA(first, last, duration);
    return InjectionFrequencyList::computeInjectionPeriod(first, last, duration);
}

// The period of the I samples where both windows run; `fromI` is set when
// the V samples there show another period. A short I window, of less than
// four periods, is measured by the least-squares search.
HighPrecisionTime detectPeriod(const IV_Channel& v, Window vWindow, const IV_Channel& i,
                               Window iWindow, bool& fromI) {
    const HighPrecisionTime from = std::max(timeOf(v, vWindow.min), timeOf(i, iWindow.min));
    const HighPrecisionTime to = std::min(timeOf(v, vWindow.max), timeOf(i, iWindow.max));
    if (to < from)
        throw std::domain_error("v and i data does not overlap");
    const Window vOverlap = within(v, vWindow, from, to);
    const Window iOverlap = within(i, iWindow, from, to);
    const HighPrecisionTime iPeriod = periodOf(i, iOverlap);
    if (periodOf(v, vOverlap) != iPeriod)
        fromI = true;
    const HighPrecisionTime iDuration =
        sampleTimeOf(i) * static_cast<std::int64_t>(iWindow.max - iWindow.min);
    return iPeriod * 4 > iDuration ? periodOf(i, iOverlap, true) : iPeriod;
}

// A period that does not give a front search enough samples, a zero one
// above all, would divide by zero or never step on.
void requirePeriod(const InjectionData& period, const IV_Channel& channel) {
    // The period in samples depends on the channel's rate, hence one call per channel: 8 s is 800
    // samples at 10 ms, while 0.15 s is 15 and refused. The comparison with zero comes first, so a
    // zero or negative period is never converted.
    if (period.getPeriod() <= HighPrecisionTime() || period.getPeriod(sampleTimeOf(channel)) < 16)
        throw std::runtime_error("invalid injection period");
}

// A smoothed copy of the V samples; the window ends at its last sample.
std::vector<double> smoothedV(const IV_Channel& v, const SmoothingFilter& smoothing,
                              Window& window) {
    // The filter works in place, so it gets a copy and the channel keeps its raw samples.
    std::vector<double> samples = v.getData();
    smoothing.executeInPlace(samples, sampleTimeOf(v));
    // A filter that shortens 1200 samples to 1190 moves a window end of 1200 to 1190. The outer
    // maximum keeps the end from falling below the start. The window is the caller's own, so
    // smoothing has to run before the searched part is built from it.
    window.max = std::max(window.min, std::min<std::uint64_t>(window.max, samples.size()));
    return samples;
}

// The values are matched to the members of SyncChannel by position, so both orders must change
// together. The period is converted with the channel's own sample time, which gives the two sides
// different counts when their rates differ.
startsync::SyncChannel searchedPart(const IV_Channel& channel, const std::vector<double>& samples,
                                    Window window, const InjectionData& period) {
    const DeviceStatus& status = statusOf(channel);
    return {samples,
            status.getPPS(),
            window.min,
            window.max,
            status.getStartTime(),
            status.getSampleTime(),
            period.getPeriod(status.getSampleTime())};
}

Fields pairFields(const IV_SynchronizedInjection::Channel& v, Window vWindow,
                  const IV_SynchronizedInjection::Channel& i, Window iWindow,
                  const FrontDetector& detector, const InjectionData* injection,
                  const SmoothingFilter& smoothing, bool useIWave, bool computeFFT,
                  ProgressCallback& progress) {
    Fields fields = setUp(detector, smoothing);
    fields.vChannel = v;
    fields.iChannel = i;
    // Both windows are checked before anything reads samples, because periodOf turns their bounds
    // straight into iterators.
    startbuild::checkWindow(vWindow, v->getData().size(), "min V sample out of bounds",
                            "max V sample out of bounds");
    startbuild::checkWindow(iWindow, i->getData().size(), "min I sample out of bounds",
                            "max I sample out of bounds");
    bool fromI = useIWave || *statusOf(*v).getDevice() == *statusOf(*i).getDevice();
    fields.period =
        injection ? *injection : InjectionData(detectPeriod(*v, vWindow, *i, iWindow, fromI));
    requirePeriod(fields.period, *v);
    requirePeriod(fields.period, *i);
    fields.vData = smoothedV(*v, smoothing, vWindow);
    fields.iData = i->getData();
    const Recording vSide{searchedPart(*v, fields.vData, vWindow, fields.period),
                          v->getOverloads()};
    const Recording iSide{searchedPart(*i, fields.iData, iWindow, fields.period),
                          i->getOverloads()};
    if (fromI) {
        Journal::debug() << "synchronizing using I Wave" << std::endl;
        injectionsync::placeFrontsFromI(vSide, iSide, detector, computeFFT, progress, fields);
    } else {
        injectionsync::pairFronts(vSide, iSide, detector, s_half_period_skips, computeFFT, progress,
                                  fields);
    }
    // This also runs after a cancelled search, which returns normally, so the quadrupole is set
    // even when the stacks are incomplete.
    fields.quadrupole = Quadrupole(i->getQuadrupole(), v->getQuadrupole());
    return fields;
}

// A given injection with a period is taken as it is; otherwise the period
// comes from the raw V samples, with what the injection forces.
InjectionData vAlonePeriod(const IV_Channel& v, Window window, const InjectionData* injection) {
    // A given injection with a zero period still counts: it goes on to injectionOf together with
    // the measured period.
    if (injection && injection->getPeriod() != HighPrecisionTime())
        return *injection;
    return startbuild::injectionOf(injection, periodOf(v, window));
}

Fields vAloneFields(const IV_SynchronizedInjection::Channel& v, Window window,
                    const FrontDetector& detector, const InjectionData* injection,
                    const SmoothingFilter& smoothing, bool computeFFT, ProgressCallback& progress) {
    Fields fields = setUp(detector, smoothing);
    fields.vChannel = v;
    const double current = statusOf(*v).getTxCurrent();
    fields.iData = {current};
    fields.coarseIn = current;
    startbuild::checkWindow(window, v->getData().size(), "min V sample out of bounds",
                            "max V sample out of bounds");
    // The period is read from the raw samples, so this has to stay ahead of the smoothing, which
    // may also move the window's end.
    fields.period = vAlonePeriod(*v, window, injection);
    requirePeriod(fields.period, *v);
    fields.vData = smoothedV(*v, smoothing, window);
    const Recording side{searchedPart(*v, fields.vData, window, fields.period), v->getOverloads()};
    injectionsync::findVFronts(side, detector, computeFFT, progress, fields);
    fields.quadrupole = v->getQuadrupole();
    return fields;
}

} // namespace

// One callback shared by all callers, created on the first call and alive until the program ends,
// so the reference can be kept.
ProgressCallback& IV_SynchronizedInjection::noProgress() {
    static DummyProgressCallback s_progress;
    return s_progress;
}

// pairFields finishes before any member is built, so an exception from the checks or the search
// leaves no half-made object. The braces fill each Window as first and last, in that order.
IV_SynchronizedInjection::IV_SynchronizedInjection(const Channel& v, std::uint64_t vFirst,
                                                   std::uint64_t vLast, const Channel& i,
                                                   std::uint64_t iFirst, std::uint64_t iLast,
                                                   const FrontDetector& detector,
                                                   const InjectionData* injection,
                                                   const SmoothingFilter& smoothing, bool useIWave,
                                                   bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedInjection(pairFields(v, {vFirst, vLast}, i, {iFirst, iLast}, detector,
                                          injection, smoothing, useIWave, computeFFT, progress)) {}

IV_SynchronizedInjection::IV_SynchronizedInjection(const Channel& v, std::uint64_t vFirst,
                                                   std::uint64_t vLast,
                                                   const FrontDetector& detector,
                                                   const InjectionData* injection,
                                                   const SmoothingFilter& smoothing,
                                                   bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedInjection(
          vAloneFields(v, {vFirst, vLast}, detector, injection, smoothing, computeFFT, progress)) {}

IV_SynchronizedInjection::IV_SynchronizedInjection(
    const Injection& v, std::uint64_t vChannel, std::uint64_t vFirst, std::uint64_t vLast,
    const Injection& i, std::uint64_t iChannel, std::uint64_t iFirst, std::uint64_t iLast,
    const FrontDetector& detector, const InjectionData* injection, const SmoothingFilter& smoothing,
    bool useIWave, bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedInjection(v->getChannel(vChannel), vFirst, vLast, i->getChannel(iChannel),
                               iFirst, iLast, detector, injection, smoothing, useIWave, computeFFT,
                               progress) {}

IV_SynchronizedInjection::IV_SynchronizedInjection(const Injection& v, std::uint64_t vChannel,
                                                   std::uint64_t vFirst, std::uint64_t vLast,
                                                   const FrontDetector& detector,
                                                   const InjectionData* injection,
                                                   const SmoothingFilter& smoothing,
                                                   bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedInjection(v->getChannel(vChannel), vFirst, vLast, detector, injection,
                               smoothing, computeFFT, progress) {}

// Each level resolves one index and passes the rest on: the injection here, the channel in the
// next overload. The sample ranges travel unchanged and are checked only once the channels are
// known.
IV_SynchronizedInjection::IV_SynchronizedInjection(
    const OrganizedData& v, std::uint64_t vInjection, std::uint64_t vChannel, std::uint64_t vFirst,
    std::uint64_t vLast, const OrganizedData& i, std::uint64_t iInjection, std::uint64_t iChannel,
    std::uint64_t iFirst, std::uint64_t iLast, const FrontDetector& detector,
    const InjectionData* injection, const SmoothingFilter& smoothing, bool useIWave,
    bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedInjection(v->getInjection(vInjection), vChannel, vFirst, vLast,
                               i->getInjection(iInjection), iChannel, iFirst, iLast, detector,
                               injection, smoothing, useIWave, computeFFT, progress) {}

IV_SynchronizedInjection::IV_SynchronizedInjection(
    const OrganizedData& v, std::uint64_t vInjection, std::uint64_t vChannel, std::uint64_t vFirst,
    std::uint64_t vLast, const FrontDetector& detector, const InjectionData* injection,
    const SmoothingFilter& smoothing, bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedInjection(v->getInjection(vInjection), vChannel, vFirst, vLast, detector,
                               injection, smoothing, computeFFT, progress) {}
