#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/IV_Injection.h"
#include "signalcore/model/IV_OrganizedData.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/StartConstructionSteps.h"
#include "signalcore/processing/StartSynchronisation.h"
#include "signalcore/processing/WholeSecondVote.h"

#include <stdexcept>
#include <tuple>

using namespace startbuild;

namespace {

// The number of lost V fronts in a row that the pairing bridges.
constexpr unsigned char s_lost_front_candidates = 4;

// Serves the constructors that take no progress argument. The callees take a non-const reference,
// which cannot bind to a temporary, so one static object is built on first use and shared by all
// later constructions.
ProgressCallback& noProgress() {
    static DummyProgressCallback s_progress;
    return s_progress;
}

// Takes the keys from the injection's own channel numbers, while oneChannel asks the channel for
// its number. Both produce the same map type, so one construction path handles a single channel
// and a whole injection.
VChannels channelsOf(const IV_SynchronizedStart::Injection& injection) {
    VChannels channels;
    for (const std::uint64_t number : injection->getNChannel())
        channels.emplace(number, injection->getChannel(number));
    return channels;
}

VChannels oneChannel(const IV_SynchronizedStart::Channel& channel) {
    return {{channel->getChannel(), channel}};
}

// The V and I windows reduced to the time both recordings cover.
std::pair<Window, Window> overlapOf(Window v, const BareDeviceStatus& vStatus, Window i,
                                    const BareDeviceStatus& iStatus) {
    const HighPrecisionTime vDt = vStatus.getSampleTime();
    const HighPrecisionTime iDt = iStatus.getSampleTime();
    const HighPrecisionTime tV = vStatus.getStartTime() + vDt * static_cast<std::int64_t>(v.min);
    const HighPrecisionTime tI = iStatus.getStartTime() + iDt * static_cast<std::int64_t>(i.min);
    Window vOverlap = v;
    Window iOverlap = i;
    if (tV > tI)
        iOverlap.min = static_cast<std::uint64_t>((tV - iStatus.getStartTime()) / iDt);
    else
        vOverlap.min = static_cast<std::uint64_t>((tI - vStatus.getStartTime()) / vDt);
    const HighPrecisionTime eV = vStatus.getStartTime() + vDt * static_cast<std::int64_t>(v.max);
    const HighPrecisionTime eI = iStatus.getStartTime() + iDt * static_cast<std::int64_t>(i.max);
    if (eV > eI)
        vOverlap.max = static_cast<std::uint64_t>((eI - vStatus.getStartTime()) / vDt);
    else
        iOverlap.max = static_cast<std::uint64_t>((eV - iStatus.getStartTime()) / iDt);
    // Equal edges pass this test, so a caller can still receive an empty window. The exception
    // leaves synchronizedFields, because the handlers there surround just the pairing and not the
    // period detection.
    if (iOverlap.max < iOverlap.min || vOverlap.max < vOverlap.min)
        throw std::domain_error("v and i data does not overlap");
    return {vOverlap, iOverlap};
}

// The period of the I samples where both recordings run; `useIWave` is set
// when the V channels vote for another one.
HighPrecisionTime detectPeriod(const VChannels& v, Window vWindow, const IV_Channel& i,
                               Window iWindow, bool& useIWave) {
    const DeviceStatus& vStatus = vStatusOf(v);
    const auto iStatus = i.getBareDeviceStatus();
    const Window iOverlap = overlapOf(vWindow, vStatus, iWindow, *iStatus).second;
    const HighPrecisionTime vPeriod = votePeriod(v, vWindow, vStatus.getSampleTime());
    const HighPrecisionTime iDt = iStatus->getSampleTime();
    const auto first = i.getData().begin() + static_cast<std::ptrdiff_t>(iOverlap.min);
    // The end is limited to the samples held, since an iterator past the end of the vector would
    // be invalid.
    const auto last =
        i.getData().begin() +
        static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(iOverlap.max, i.getData().size()));
    const HighPrecisionTime duration = iDt * static_cast<std::int64_t>(iOverlap.max - iOverlap.min);
    HighPrecisionTime iPeriod =
        InjectionFrequencyList::computeInjectionPeriod(first, last, duration);
    if (vPeriod != iPeriod)
        useIWave = true;
    if (iPeriod * 4 > iDt * static_cast<std::int64_t>(iWindow.max - iWindow.min))
        iPeriod = InjectionFrequencyList::computeInjectionPeriodLSSA(first, last, duration);
    return iPeriod;
}

// The fronts paired on the V clock correction that the PPS marks and the
// fronts found, or on that correction moved by the whole seconds that the
// envelope of the injection supports when they are a multiple of half the
// period, with which the fronts pair as well. True when those whole seconds
// are undecided.
bool pairWithWholeSeconds(const startsync::SyncChannel& v, const startsync::SyncChannel& i,
                          const FrontDetector& detector, IV_SynchronizedStart::Fields& fields,
                          int& ppsOffset, ProgressCallback& progress) {
    startsync::PairingClock clock;
    std::tie(fields.iStackSamples, fields.vStackSamples) = startsync::pairFronts(
        v, i, detector, s_lost_front_candidates, ppsOffset, progress, nullptr, &clock);
    // False here means that there was no vote to be undecided about, not that the whole seconds
    // were confirmed.
    if (!clock.pps || fields.iStackSamples.size() < 2 || progress.IsCancelled())
        return false;
    // The candidates depend on the period, so fields.injection must be complete before this
    // function is called.
    const startsync::SecondsVote vote = startsync::voteWholeSeconds(
        v, i, clock.correction, fields.vStackSamples,
        startsync::secondCandidates(fields.injection.getPeriod()));
    // Both outcomes keep the first pairing: an undecided vote reports true, while a decided vote
    // for zero seconds confirms the correction and reports false.
    if (!vote.decided || vote.seconds == 0)
        return !vote.decided;
    // The vote is a shift relative to the correction already applied. A correction of 0.3 s with a
    // vote of -1 gives a forced correction of -0.7 s.
    const HighPrecisionTime forced = clock.correction + HighPrecisionTime::s_second * vote.seconds;
    // The second attempt writes its offset to a local, so that dropping its pairs leaves ppsOffset
    // matching the pairing kept in fields.
    int forcedOffset = 0;
    startsync::FrontPairs pairs = startsync::pairFronts(v, i, detector, s_lost_front_candidates,
                                                        forcedOffset, progress, &forced, nullptr);
    // The envelope supports a shift under which the fronts do not pair. The two sources disagree,
    // so the first pairing stays and the whole seconds are reported as undecided.
    if (pairs.first.size() < 2)
        return true;
    Journal::debug() << "whole seconds of the V clock moved by " << vote.seconds
                     << "s on the envelope of the injection" << std::endl;
    std::tie(fields.iStackSamples, fields.vStackSamples) = std::move(pairs);
    ppsOffset = forcedOffset;
    return false;
}

// The V fronts placed from the I fronts on the V clock corrected by the PPS
// dephasing. Its marks are paired with the I marks of the nearest GPS
// second; the other second, on the other side of zero, is taken when the
// envelope of the injection supports it clearly. A start placed from the I
// wave says already that its whole seconds are not confirmed by V fronts.
void placeWithWholeSeconds(const startsync::SyncChannel& v, const startsync::SyncChannel& i,
                           const FrontDetector& detector, IV_SynchronizedStart::Fields& fields,
                           int& ppsOffset, ProgressCallback& progress) {
    // The placement does not read the V samples; the vote does.
    static const std::vector<double> s_no_samples;
    const startsync::SyncChannel marks{s_no_samples, v.pps,       v.first, v.end,
                                       v.startTime,  v.sampleTime, v.period};
    startsync::PairingClock clock;
    std::tie(fields.iStackSamples, fields.vStackSamples) =
        startsync::placeFrontsFromI(marks, i, detector, ppsOffset, progress, nullptr, &clock);
    // A correction of exactly zero has no opposite side to try, so the first placement stands, as
    // it does after a cancel or with fewer than two V fronts.
    if (!clock.pps || fields.vStackSamples.size() < 2 || progress.IsCancelled() ||
        clock.correction == HighPrecisionTime())
        return;
    // One second against the sign of the correction reaches the neighbouring candidate: 0.3 s
    // leads to -0.7 s, and -0.2 s leads to 0.8 s.
    const int other = clock.correction > HighPrecisionTime() ? -1 : 1;
    // The vote is given the full `v` rather than `marks`, because it compares envelopes and needs
    // the V samples.
    const startsync::SecondsVote vote =
        startsync::voteWholeSeconds(v, i, clock.correction, fields.vStackSamples, {other});
    if (!vote.decided || vote.seconds == 0)
        return;
    const HighPrecisionTime forced = clock.correction + HighPrecisionTime::s_second * vote.seconds;
    startsync::FrontPairs pairs =
        startsync::placeFrontsFromI(marks, i, detector, ppsOffset, progress, &forced, nullptr);
    if (pairs.first.size() >= 2)
        std::tie(fields.iStackSamples, fields.vStackSamples) = std::move(pairs);
}

} // namespace

// Completes all fields before the constructor receives them, so an exception from any step leaves
// no half-built start. options.smoothingFilter and options.frontDetector must be set, as both are
// dereferenced here; options.injectionData is optional.
IV_SynchronizedStart::Fields IV_SynchronizedStart::synchronizedFields(const VChannels& v,
                                                                      const Channel& i,
                                                                      const SyncOptions& options,
                                                                      bool computeFFT,
                                                                      ProgressCallback& progress) {
    Fields fields;
    setUp(v, options, fields);
    addChannels(v, options, &i->getQuadrupole(), fields);
    const DeviceStatus& vStatus = vStatusOf(v);
    const DeviceStatus& iStatus = *i->getDeviceStatus();
    const HighPrecisionTime vDt = vStatus.getSampleTime();
    const HighPrecisionTime iDt = iStatus.getSampleTime();
    fields.iChannel = i;
    fields.iData = smoothedSamples(i, *options.smoothingFilter, iDt);

    Window vWindow = sampleWindow(options, vStatus, vStatus.getNsample(),
                                  "min V sample out of bounds", "max V sample out of bounds");
    Window iWindow = sampleWindow(options, iStatus, i->getData().size(),
                                  "min I sample out of bounds", "max I sample out of bounds");
    bool useIWave = *vStatus.getDevice() == *iStatus.getDevice() || options.useIWave;
    if (options.injectionData)
        fields.injection = *options.injectionData;
    // A zero period stands for an unknown one. When the options supply a period, no detection
    // runs, and therefore no vote of the V channels can change useIWave. Supplied data with a zero
    // period is replaced as a whole by the result of injectionOf.
    if (fields.injection.getPeriod() == HighPrecisionTime())
        fields.injection = injectionOf(options, detectPeriod(v, vWindow, *i, iWindow, useIWave));
    // One period expressed in samples of each clock: 8 s is 800 samples at 10 ms and 2000 samples
    // at 4 ms. Mixing up the two counts would misplace every window and search.
    const std::uint64_t pv = fields.injection.getPeriod(vDt);
    const std::uint64_t pi = fields.injection.getPeriod(iDt);
    // Trimming needs the period, and must come before periodsIn and referenceChannel, which work
    // on the trimmed V window.
    if (options.trimHalfPeriod) {
        trimHalfPeriod(iWindow, pi);
        trimHalfPeriod(vWindow, pv);
    }
    const std::uint64_t periods =
        periodsIn(vWindow, vDt, fields.injection.getPeriod(), vStatus.getNsample());
    // This binds to an element of fields.vData and is handed to vSide, so vData must not be
    // resized or replaced until the fronts are found.
    const std::vector<double>& reference = fields.vData[referenceChannel(fields, vWindow, periods)];

    const FrontDetector& detector = *options.frontDetector;
    int ppsOffset = 0;
    const startsync::SyncChannel vSide{reference,   vStatus.getPPS(), vWindow.min, vWindow.max,
                                       vStatus.getStartTime(), vDt,   pv};
    const startsync::SyncChannel iSide{i->getData(),          iStatus.getPPS(), iWindow.min,
                                       iWindow.max,           iStatus.getStartTime(), iDt,
                                       pi};
    bool undecided = false;
    if (!useIWave) {
        // Two handlers are needed because std::domain_error derives from std::logic_error, not
        // from std::runtime_error. Other exceptions, such as std::bad_alloc, still leave the
        // function.
        try {
            undecided = pairWithWholeSeconds(vSide, iSide, detector, fields, ppsOffset, progress);
            useIWave = fields.iStackSamples.size() < 2;
        } catch (const std::domain_error&) {
            // The pairing's own refusals: the I wave alone still places the fronts.
            useIWave = true;
        } catch (const std::runtime_error&) {
            useIWave = true;
        }
    }
    // Reached by choice or after a failed pairing. Both front vectors are overwritten, so nothing
    // of an abandoned pairing remains, and `noisy` records for the stack processing that this
    // route was taken.
    if (useIWave) {
        Journal::debug() << "synchronizing using I Wave" << std::endl;
        undecided = false;
        placeWithWholeSeconds(vSide, iSide, detector, fields, ppsOffset, progress);
        fields.noisy = true;
    }
    // An undecided start is kept rather than refused; besides this warning, it is flagged through
    // lostPPS below.
    if (undecided)
        Journal::warning() << "the whole seconds between the V and the I clocks are undecided: "
                              "the V stacks may be whole seconds off"
                           << std::endl;
    fields.ppsOffsetSeconds = ppsOffset;
    if (fields.iStackSamples.size() < 2)
        throw noFrontFound("I", vDt * static_cast<std::int64_t>(vWindow.max - vWindow.min));

    detectInjectionType(fields, fields.iData, fields.iStackSamples, pi, 0.005, detector, progress);
    finishVChannels(v, fields, computeFFT);
    // Front positions count from the start of the recording, not of the window. A recording begun
    // at 12 s with its first front at sample 150 and 10 ms sampling gives 13.5 s.
    fields.iStartTime =
        iStatus.getStartTime() + iDt * static_cast<std::int64_t>(fields.iStackSamples.front());
    // A start whose clocks the PPS marks could not reconcile to the second
    // says so as a start whose marks were lost.
    fields.lostPPS = undecided ||
                     !(marksInFirstStacks(vStatus.getPPS(), fields.vStackSamples) &&
                       marksInFirstStacks(iStatus.getPPS(), fields.iStackSamples));
    // nStack is read here, so whatever fills it has to run before this line.
    const Coarse coarse =
        coarsePass(fields.iData, fields.iStackSamples, i->getOverloads(), fields.nStack);
    fields.iOverloadSamples = coarse.overloads;
    fields.coarseIn = coarse.amplitude;
    if (computeFFT)
        fields.iFFT = spectrumOverStacks(fields.iData, fields.iStackSamples);
    return fields;
}

IV_SynchronizedStart::IV_SynchronizedStart(const VChannels& v, const Channel& i,
                                           const SyncOptions& options, bool computeFFT,
                                           ProgressCallback& progress)
    : IV_SynchronizedStart(synchronizedFields(v, i, options, computeFFT, progress)) {}

IV_SynchronizedStart::IV_SynchronizedStart(const VChannels& v, const Channel& i,
                                           const SyncOptions& options, bool computeFFT)
    : IV_SynchronizedStart(v, i, options, computeFFT, noProgress()) {}

IV_SynchronizedStart::IV_SynchronizedStart(const VChannels& v, const SyncOptions& options,
                                           bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedStart(fieldsWithoutI(v, options, computeFFT, progress)) {}

IV_SynchronizedStart::IV_SynchronizedStart(const VChannels& v, const SyncOptions& options,
                                           bool computeFFT)
    : IV_SynchronizedStart(v, options, computeFFT, noProgress()) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Channel& v, const Channel& i,
                                           const SyncOptions& options, bool computeFFT,
                                           ProgressCallback& progress)
    : IV_SynchronizedStart(oneChannel(v), i, options, computeFFT, progress) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Channel& v, const Channel& i,
                                           const SyncOptions& options, bool computeFFT)
    : IV_SynchronizedStart(oneChannel(v), i, options, computeFFT, noProgress()) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Channel& v, const SyncOptions& options,
                                           bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedStart(oneChannel(v), options, computeFFT, progress) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Channel& v, const SyncOptions& options,
                                           bool computeFFT)
    : IV_SynchronizedStart(oneChannel(v), options, computeFFT, noProgress()) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Injection& v, const Injection& i,
                                           std::uint64_t iChannel, const SyncOptions& options,
                                           bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedStart(channelsOf(v), i->getChannel(iChannel), options, computeFFT, progress) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Injection& v, const Injection& i,
                                           std::uint64_t iChannel, const SyncOptions& options,
                                           bool computeFFT)
    : IV_SynchronizedStart(v, i, iChannel, options, computeFFT, noProgress()) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Injection& v, const Channel& i,
                                           const SyncOptions& options, bool computeFFT,
                                           ProgressCallback& progress)
    : IV_SynchronizedStart(channelsOf(v), i, options, computeFFT, progress) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Injection& v, const Channel& i,
                                           const SyncOptions& options, bool computeFFT)
    : IV_SynchronizedStart(channelsOf(v), i, options, computeFFT, noProgress()) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Injection& v, const SyncOptions& options,
                                           bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedStart(channelsOf(v), options, computeFFT, progress) {}

IV_SynchronizedStart::IV_SynchronizedStart(const Injection& v, const SyncOptions& options,
                                           bool computeFFT)
    : IV_SynchronizedStart(channelsOf(v), options, computeFFT, noProgress()) {}

IV_SynchronizedStart::IV_SynchronizedStart(const OrganizedData& v, std::uint64_t vStart,
                                           const OrganizedData& i, std::uint64_t iStart,
                                           std::uint64_t iChannel, const SyncOptions& options,
                                           bool computeFFT, ProgressCallback& progress)
    : IV_SynchronizedStart(v->getInjection(vStart), i->getInjection(iStart), iChannel, options,
                           computeFFT, progress) {}

IV_SynchronizedStart::IV_SynchronizedStart(const OrganizedData& v, std::uint64_t vStart,
                                           const OrganizedData& i, std::uint64_t iStart,
                                           std::uint64_t iChannel, const SyncOptions& options,
                                           bool computeFFT)
    : IV_SynchronizedStart(v, vStart, i, iStart, iChannel, options, computeFFT, noProgress()) {}

IV_SynchronizedStart::IV_SynchronizedStart(const OrganizedData& v, std::uint64_t start,
                                           const SyncOptions& options, bool computeFFT,
                                           ProgressCallback& progress)
    : IV_SynchronizedStart(v->getInjection(start), options, computeFFT, progress) {}

IV_SynchronizedStart::IV_SynchronizedStart(const OrganizedData& v, std::uint64_t start,
                                           const SyncOptions& options, bool computeFFT)
    : IV_SynchronizedStart(v->getInjection(start), options, computeFFT, noProgress()) {}
