#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/StartConstructionSteps.h"
#include "signalcore/processing/Statistics.h"

#include <algorithm>
#include <stdexcept>

using namespace startbuild;

namespace {

// Another channel confirms a front found within this time of the
// reference channel's.
const HighPrecisionTime s_agreement = HighPrecisionTime::s_millisecond * 60;
// A fraction, not an absolute level: in showsFront, a spread of 200 between the two bounds gives a
// detection threshold of 0.2.
constexpr double s_v_threshold = 0.001;

// The window of the V channels, ended at the last smoothed sample.
Window vWindowOf(const SyncOptions& options, const DeviceStatus& status, const Fields& fields) {
    Window window = sampleWindow(options, status, status.getNsample(), "min V sample out of bounds",
                                 "max V sample out of bounds");
    // The outer max keeps the end from falling below window.min, so max - min cannot wrap. A
    // window of 100 to 1000 with 950 samples ends at 950; with 50 samples it becomes empty at 100.
    window.max = std::max(window.min, std::min<std::uint64_t>(window.max, fields.vData[0].size()));
    return window;
}

// Whether channel x shows a front within s_agreement of `front`, searched
// from an eighth of a period before `from`.
bool showsFront(const std::vector<double>& x, const std::vector<std::uint64_t>& stacks,
                std::uint64_t from, std::uint64_t front, std::uint64_t period,
                const HighPrecisionTime& sampleTime, const FrontDetector& detector,
                ProgressCallback& progress) {
    // The range is limited to this channel's size, because the stacks come from the reference
    // channel and may reach past the end of `x`.
    const auto last =
        x.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(stacks.back(), x.size()));
    const auto first =
        x.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(
                        stacks.front(), static_cast<std::uint64_t>(last - x.begin())));
    // The bounds are taken from this channel's own samples, so the threshold follows its amplitude
    // and weak and strong channels can both confirm a front.
    const auto [low, high] = midQuantileBounds(first, last, bandDenominator, bandHalfWidth);
    // The inner min prevents an unsigned wrap. With a period of 800, a `from` of 1000 starts at
    // 900 and a `from` of 50 starts at 0.
    const std::uint64_t start = from - std::min(from, period / 8);
    const std::uint64_t found =
        detector.detect(progress, x, start, (high - low) * s_v_threshold, period).first;
    // The not-found marker has to be ruled out before the distance is computed, or it would be
    // taken for a position.
    if (found == FrontDetector::notFound().first)
        return false;
    const std::uint64_t distance = found > front ? found - front : front - found;
    // The second test is strict. At 10 ms, 6 samples pass the first test but equal 60 ms exactly
    // and are refused, so 5 samples is the largest distance accepted.
    return distance <= static_cast<std::uint64_t>(s_agreement / sampleTime) &&
           sampleTime * static_cast<std::int64_t>(distance) < s_agreement;
}

// At least half of the channels must show the reference channel's fronts.
void checkAgreement(const Fields& fields, std::uint64_t reference, Window window,
                    std::uint64_t period, const HighPrecisionTime& sampleTime,
                    const FrontDetector& detector, ProgressCallback& progress) {
    const std::vector<std::uint64_t>& stacks = fields.vStackSamples;
    const std::uint64_t mid = stacks[stacks.size() / 2];
    const std::uint64_t front = mid >= window.min && mid <= window.max ? mid : window.min;
    // The reference channel counts as agreeing with itself and is skipped in the loop.
    std::uint64_t agreeing = 1;
    for (std::uint64_t c = 0; c < fields.vData.size(); ++c) {
        if (c != reference &&
            showsFront(fields.vData[c], stacks, mid, front, period, sampleTime, detector, progress))
            ++agreeing;
    }
    // Five channels need three in agreement, since 2 * 2 < 5 throws; four need two. One or two
    // channels pass on the reference alone.
    if (2 * agreeing < fields.vData.size())
        throw std::runtime_error("not enough front found");
}

} // namespace

IV_SynchronizedStart::Fields IV_SynchronizedStart::fieldsWithoutI(const VChannels& v,
                                                                  const SyncOptions& options,
                                                                  bool computeFFT,
                                                                  ProgressCallback& progress) {
    Fields fields;
    setUp(v, options, fields);
    addChannels(v, options, nullptr, fields);
    const DeviceStatus& status = vStatusOf(v);
    const HighPrecisionTime dt = status.getSampleTime();
    fields.iData = {status.getTxCurrent()};
    fields.coarseIn = status.getTxCurrent();

    const Window window = vWindowOf(options, status, fields);
    if (options.injectionData)
        fields.injection = *options.injectionData;
    if (fields.injection.getPeriod() == HighPrecisionTime())
        fields.injection = injectionOf(options, votePeriod(v, window, dt));
    const std::uint64_t periods =
        periodsIn(window, dt, fields.injection.getPeriod(), status.getNsample());
    const std::uint64_t reference = referenceChannel(fields, window, periods);

    const FrontDetector& detector = *options.frontDetector;
    const std::uint64_t pv = fields.injection.getPeriod(dt);
    fields.vStackSamples =
        Init(fields.vData[reference], window.min, window.max, pv, detector, progress);
    // checkAgreement takes the middle, first and last front, so an empty list must not get past
    // this point.
    if (fields.vStackSamples.size() < 2)
        throw noFrontFound("V", dt * static_cast<std::int64_t>(window.max - window.min));
    checkAgreement(fields, reference, window, pv, dt, detector, progress);
    detectInjectionType(fields, fields.vData[reference], fields.vStackSamples, pv, s_v_threshold,
                        detector, progress);

    finishVChannels(v, fields, computeFFT);
    fields.iStartTime = fields.vStartTime;
    fields.lostPPS = !marksInFirstStacks(status.getPPS(), fields.vStackSamples);
    return fields;
}
