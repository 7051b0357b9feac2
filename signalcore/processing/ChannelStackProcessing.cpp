// The stack processing of one V channel, shared by the synchronised start
// (for each of its channels) and the synchronised injection.

#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/postprocessing/PostProcessingFilter.h"
#include "signalcore/processing/InjectionSamples.h"
#include "signalcore/processing/ProgressPump.h"
#include "signalcore/processing/StackValueSets.h"
#include "signalcore/processing/Statistics.h"
#include "signalcore/processing/SynchronizedProcessing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The check, the new result and the stack loop all take their windows through here, so the windows
// that were checked are also the ones stored and processed.
InjectionAnalysisScheme schemeOf(const InjectionData& injection,
                                 InjectionPeriodData::IPWindowing windowing) {
    return periodDataOf(injection).getScheme(windowing);
}

// `periodV` is counted in V samples, not in seconds, and so is the on time returned; the two must
// come from the same sample time.
std::uint64_t onTimeOf(const InjectionData& injection, std::uint64_t periodV) {
    return onTimeSamples(periodV, injection.getInjectionType());
}

// The first `count` entries: the fronts that open the stacks.
std::vector<std::uint64_t> stackFronts(const std::vector<std::uint64_t>& stackSamples,
                                       std::uint64_t count) {
    // The front list can also hold the front that closes the last stack, which opens none and is
    // dropped here: 5 fronts for 4 stacks give the first 4. The minimum keeps a list shorter than
    // `count` from being read past its end: 3 fronts for 4 stacks give all 3.
    return {stackSamples.begin(),
            stackSamples.begin() +
                static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(count, stackSamples.size()))};
}

// The phase follows from the index alone: stacks 0, 2 and 4 are positive, 1 and 3 negative,
// whatever the samples hold. Leaving out a stack therefore does not change the phase of those
// after it.
StackPhase phaseOf(std::uint64_t k) {
    return k % 2 == 0 ? StackPhase::Positive : StackPhase::Negative;
}

// No range check is made: `index` may be at most the size, which gives the end iterator. The stack
// loop relies on `readable` having tested the fronts before it comes here.
SampleIterator at(const std::vector<double>& samples, std::uint64_t index) {
    return samples.cbegin() + static_cast<std::ptrdiff_t>(index);
}

// The samples of [first, last) that are not finite: the statistics leave
// them out, and the result counts them with its overloaded samples.
std::uint64_t nonFiniteSamples(const std::vector<double>& samples, std::uint64_t first,
                               std::uint64_t last) {
    // Counts NaN and both infinities. It needs first <= last <= size; an empty range counts 0.
    return static_cast<std::uint64_t>(std::count_if(
        at(samples, first), at(samples, last), [](double x) { return !std::isfinite(x); }));
}

} // namespace

// The samples of the channel with the drift taken away, and of the I
// channel when there is one.
struct SynchronizedProcessing::ChannelDrift {
    // Indexed by the same V fronts as the raw samples, since the stack loop reads both at the same
    // positions to find the level removed.
    std::vector<double> v;
    std::shared_ptr<const std::vector<double>> i;
};

// Refuses settings that the stack loop could not work with, before any drift is extracted.
// `processChannel` does not run these checks itself, so they have to come before it.
void SynchronizedProcessing::checkStackProcessing(const ChannelSource& channel,
                                                  const StackSettings& settings) {
    const std::uint64_t nStack = channel.nStack;
    if (!settings.rejectedStacks.empty() && *settings.rejectedStacks.begin() >= nStack)
        throw std::runtime_error("noisy stack have to be in range [0;" + std::to_string(nStack) +
                                 "[");
    const HighPrecisionTime& dtV = channel.vSampleTime;
    const InjectionData& injection = channel.injection;
    const std::uint64_t onTime = onTimeOf(injection, injection.getPeriod(dtV));
    const std::vector<std::uint64_t> tm =
        schemeOf(injection, settings.windowing).get_m_windows(dtV);
    // The order matters because the last window is taken as the largest, here and for the off-time
    // reach in `processStacks`. With 10, 40, 20 the last would be 20 and the window at 40 would
    // escape both.
    if (!std::is_sorted(tm.begin(), tm.end()))
        throw std::runtime_error(" M time windows are not sorted ");
    // With an on time of 100 samples the last window may be at 99 at most. An empty list passes.
    if (!tm.empty() && tm.back() >= onTime)
        throw std::runtime_error(" M time windows are too long ");
    const InjectionPeriodData& periodData = periodDataOf(injection);
    const std::uint64_t vDelay = periodData.getVDelay(dtV);
    const std::uint64_t vEnd = periodData.getVEnd(dtV);
    if (vDelay >= onTime)
        throw std::runtime_error(" V delay is too long ");
    // Each value is compared with the on time before the sum is, so that a huge end value cannot
    // wrap the unsigned sum to a small one. For an on time of 100 and a delay of 60, an end of 40
    // is refused and 39 leaves one sample.
    if (vEnd >= onTime || vDelay + vEnd >= onTime)
        throw std::runtime_error(" empty V window ");
}

// Fills in what is known before the stacks are read. `processStacks` depends on it: it sizes its
// value sets from the vectors of this result and adds to the overload counts set here.
ComputedInjectionResult SynchronizedProcessing::newResult(const ChannelSource& channel,
                                                          const StackSettings& settings) {
    const HighPrecisionTime& dtV = channel.vSampleTime;
    const InjectionData& injection = channel.injection;
    const InjectionPeriodData& periodData = periodDataOf(injection);
    ComputedInjectionResult result(schemeOf(injection, settings.windowing).get_m_windows(dtV),
                                   injection.getPeriod(dtV),
                                   channel.hasI() ? injection.getPeriod(channel.iSampleTime) : 0);
    result.m_quadrupole = channel.quadrupole;
    result.m_v_chan = channel.vChannel;
    result.m_i_chan = channel.iChannel;
    result.m_v_delay = periodData.getVDelay(dtV);
    result.m_v_end = periodData.getVEnd(dtV);
    result.m_lost_pps = channel.lostPPS;
    result.m_pps_offset = channel.ppsOffsetSeconds;
    result.m_noisy = channel.noisy;
    result.m_injection_type = injection.getInjectionType();
    result.m_overloaded_samples_v = channel.vOverloadSamples;
    result.m_overloaded_samples_i = channel.iOverloadSamples;
    result.m_front_detector_name = channel.frontDetectorName;
    result.m_data_filters = channel.dataFilters;
    result.m_ps_extractor = settings.extractor.getTypeName();
    result.m_post_processing_filters = postProcessingNames(settings.postProcessing);
    result.m_stat_function = settings.statFunction;
    result.m_polarization_compute_type = settings.computeType;
    if (!channel.hasI()) {
        result.m_pos_result.m_injected_current = channel.iData.at(0);
        result.m_neg_result.m_injected_current = -channel.iData.at(0);
    }
    return result;
}

// Works on copies, so the channel keeps its raw samples, which the stack loop still needs for the
// removed level and the count of non-finite samples. Every std::exception in the removal leaves as
// a DriftExtractionFailure.
SynchronizedProcessing::ChannelDrift
SynchronizedProcessing::extractDrift(const ChannelSource& channel, const StackSettings& settings,
                                     ProgressCallback& progress, SharedISide* shared) {
    progress.SetRange(100, 0, 1);
    progress.SetPos(0);
    progress.SetBarText(settings.extractingTextId);
    const progresspump::ScopedPump pump(progresspump::pumpB, progress);
    const InjectionData& injection = channel.injection;
    const auto removeDrift = [&](const std::vector<double>& samples,
                                 const HighPrecisionTime& sampleTime,
                                 const std::vector<std::uint64_t>& stackSamples) {
        const std::vector<std::uint64_t> fronts = stackFronts(stackSamples, channel.nStack);
        std::vector<double> processed =
            settings.postProcessing
                ? settings.postProcessing->execute(samples, injection, sampleTime, fronts)
                : samples;
        settings.extractor.executeInPlace(processed, injection.getPeriod(sampleTime), sampleTime,
                                          fronts, injection.getInjectionType());
        return processed;
    };
    try {
        ChannelDrift drift;
        drift.v = removeDrift(channel.vData, channel.vSampleTime, channel.vStackSamples);
        if (channel.hasI() && shared && shared->drift) {
            drift.i = shared->drift;
        } else if (channel.hasI()) {
            drift.i = std::make_shared<const std::vector<double>>(
                removeDrift(channel.iData, channel.iSampleTime, channel.iStackSamples));
            if (shared)
                shared->drift = drift.i;
        }
        return drift;
    } catch (const std::exception& error) {
        // The cause is logged here because the exception thrown next is built without it.
        Journal::error() << "cannot extract PS of V channel " << channel.vChannel->getChannel()
                         << ": " << error.what() << std::endl;
        throw DriftExtractionFailure();
    }
}

bool SynchronizedProcessing::processStacks(const ChannelSource& channel,
                                           const StackSettings& settings, const ChannelDrift& drift,
                                           ComputedInjectionResult& result,
                                           ProgressCallback& progress, SharedISide* shared) {
    const HighPrecisionTime& dtV = channel.vSampleTime;
    const InjectionAnalysisScheme scheme = schemeOf(channel.injection, settings.windowing);
    const std::uint64_t onTime = onTimeOf(channel.injection, channel.injection.getPeriod(dtV));
    const std::vector<std::uint64_t> tm = scheme.get_m_windows(dtV);
    // Every stack reads its on time and, for the factor-4 injection, its IP
    // windows in the off time after it. A stack whose reads would leave the
    // record (stack boundaries from a file, a record cut short) is left out
    // like a rejected one.
    const std::uint64_t offTimeReach =
        channel.injection.getInjectionType() == InjectionType::RhoAndIP && !tm.empty() ? tm.back()
                                                                                       : 0;
    // Counted from the front, not from the next one: an on time of 100 and a last window at 40
    // need 140 samples.
    const std::uint64_t reach = onTime + offTimeReach;
    // Stack k runs from front k to front k + 1, so the lists need one front more than there are
    // stacks; otherwise `at` throws. The order of the tests matters: front <= end <= size must
    // hold before size - front is formed, or the unsigned difference could wrap. With 1000
    // samples, a front at 900 and a reach of 140, only 100 remain and the stack is left out.
    const auto readable = [&](std::uint64_t k) {
        const std::uint64_t front = channel.vStackSamples.at(k);
        const std::uint64_t end = channel.vStackSamples.at(k + 1);
        const bool vInside =
            front <= end && end <= drift.v.size() && reach <= drift.v.size() - front;
        if (!channel.hasI())
            return vInside;
        const std::uint64_t iFront = channel.iStackSamples.at(k);
        const std::uint64_t iEnd = channel.iStackSamples.at(k + 1);
        return vInside && iFront <= iEnd && iEnd <= drift.i->size();
    };
    std::vector<StackPhase> phases(channel.nStack);
    for (std::uint64_t k = 0; k < channel.nStack; ++k)
        phases[k] =
            settings.rejectedStacks.contains(k) || !readable(k) ? StackPhase::None : phaseOf(k);
    // The I period of the same stacks has been reduced for another channel.
    const bool iPeriodReduced =
        channel.hasI() && shared && shared->reduced && shared->phases == phases;
    StackValueSets sets(result.getPosResult().getAsc().getMIp().size(),
                        result.getPosResult().getAsc().getCurve().size(),
                        result.getVStackData().size(), result.getIStackData().size());
    std::vector<double> removed; // one stack's removed drift, reused
    struct {
        std::uint64_t v = 0;
        std::uint64_t i = 0;
    } nonFinite;

    progress.SetRange(0, static_cast<int>(channel.nStack), 1);
    progress.SetPos(0);
    progress.SetBarText(settings.stacksTextId);
    for (std::uint64_t k = 0; k < channel.nStack; ++k) {
        const std::uint64_t front = channel.vStackSamples.at(k);
        const StackPhase phase = phases[k];
        // Stacks left out are recorded too, with phase None, so that entry k of the list stays
        // stack k.
        result.m_stack_samples_v.emplace_back(front, phase);
        if (channel.hasI())
            result.m_stack_samples_i.emplace_back(channel.iStackSamples.at(k), phase);
        if (phase == StackPhase::None)
            continue;

        // An empty I range at the start of the one-value I data stands for
        // a V channel alone: the current is its transmitter current.
        const std::uint64_t end = channel.vStackSamples.at(k + 1);
        const auto iFirst =
            channel.hasI() ? at(*drift.i, channel.iStackSamples.at(k)) : channel.iData.cbegin();
        const auto iLast = channel.hasI() ? at(*drift.i, channel.iStackSamples.at(k + 1)) : iFirst;
        bool fitFailed = false;
        const ComputedIPResult stack = processSquarePhase(
            channel.injection, at(drift.v, front), at(drift.v, end), dtV, scheme, iFirst, iLast,
            channel.iSampleTime, fitFailed, settings.statFunction, settings.computeType);
        sets.of(phase).add(stack, channel.hasI());
        // Counted in the raw samples, over the stacks that are used; those left out were skipped
        // above.
        nonFinite.v += nonFiniteSamples(channel.vData, front, end);
        if (channel.hasI())
            nonFinite.i += nonFiniteSamples(channel.iData, channel.iStackSamples.at(k),
                                            channel.iStackSamples.at(k + 1));
        sets.vPeriod.add(drift.v, front, phase);
        if (channel.hasI() && !iPeriodReduced)
            sets.iPeriod.add(channel.iData, channel.iStackSamples.at(k), phase);
        // The level that the post-processing and the drift removal took away.
        sets.spontaneousPotential.push_back(statisticOfDifferences(
            settings.statFunction, at(channel.vData, front), at(channel.vData, end),
            at(drift.v, front), removed));
        // Cancelling takes effect between two stacks, before anything is reduced.
        if (progress.IsCancelled())
            return false;
        progress.Step();
    }
    if (nonFinite.v + nonFinite.i > 0)
        Journal::warning() << "V channel " << channel.vChannel->getChannel() << ": "
                           << nonFinite.v << " V and " << nonFinite.i
                           << " I samples that are not finite left out of the stacks"
                           << std::endl;
    // Added to the counts that `newResult` copied from the channel: 3 overloaded and 2 non-finite
    // samples give 5.
    result.m_overloaded_samples_v += nonFinite.v;
    result.m_overloaded_samples_i += nonFinite.i;
    reduceStackValues(sets, settings.statFunction, channel.hasI(), result);
    if (iPeriodReduced) {
        result.m_i_stack_data = shared->period;
        result.m_i_stack_error = shared->periodError;
    } else if (channel.hasI()) {
        reduceIPeriod(sets, settings.statFunction, result);
        // The phases are stored with the period they produced, as the key for the next channel.
        // The assignment replaces the whole structure, so the drift has to be passed along or it
        // would be lost.
        if (shared)
            *shared = {shared->drift, phases, result.m_i_stack_data, result.m_i_stack_error, true};
    }
    return true;
}

std::optional<ComputedInjectionResult>
SynchronizedProcessing::processChannel(const ChannelSource& channel, const StackSettings& settings,
                                       ProgressCallback& progress, SharedISide* shared) {
    // Must outlive the stack loop, which reads it through iterators.
    const ChannelDrift drift = extractDrift(channel, settings, progress, shared);
    ComputedInjectionResult result = newResult(channel, settings);
    if (!processStacks(channel, settings, drift, result, progress, shared))
        return std::nullopt;
    // Reached only with all stacks reduced, as a cancelled run has already returned empty.
    fitColeColeParts(result, settings.fitColeCole, channel.vSampleTime.toSeconds(),
                     settings.fittingTextId, progress);
    // The phases were given by index, so the one called positive may hold the negative current;
    // this is settled last, on the finished values.
    putPositiveCurrentFirst(result);
    return result;
}
