// The stack processing of a synchronised start: one result per V channel.

#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/ProgressPump.h"
#include "signalcore/processing/StackValueSets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

InjectionAnalysisScheme schemeOf(const InjectionData& injection,
                                 InjectionPeriodData::IPWindowing windowing) {
    const std::shared_ptr<InjectionPeriodData> data = injection.getPeriodData();
    if (!data)
        throw std::runtime_error("injection has no period data");
    return data->getScheme(windowing);
}

std::uint64_t onTimeOf(const InjectionData& injection, std::uint64_t periodV) {
    switch (injection.getInjectionType()) {
    case InjectionType::RhoOnly:
        return periodV >> 1;
    case InjectionType::RhoAndIP:
        return periodV >> 2;
    default:
        throw std::runtime_error("cannot process unknown injection type");
    }
}

// The first `count` entries: the fronts that open the stacks.
std::vector<std::uint64_t> stackFronts(const std::vector<std::uint64_t>& stackSamples,
                                       std::uint64_t count) {
    return {stackSamples.begin(),
            stackSamples.begin() +
                static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(count, stackSamples.size()))};
}

StackPhase phaseOf(std::uint64_t k) {
    return k % 2 == 0 ? StackPhase::Positive : StackPhase::Negative;
}

} // namespace

// The samples of one channel with the drift taken away, and of the I
// channel when there is one.
struct IV_SynchronizedStart::ChannelDrift {
    std::vector<double> v;
    std::vector<double> i;
};

void IV_SynchronizedStart::checkProcessable(const std::set<std::uint64_t>& rejectedStacks,
                                            const InjectionAnalysisScheme& scheme) const {
    const std::uint64_t nStack = m_fields.nStack;
    if (!rejectedStacks.empty() && *rejectedStacks.begin() >= nStack)
        throw std::runtime_error("noisy stack have to be in range [0;" + std::to_string(nStack) +
                                 "[");
    const HighPrecisionTime& dtV = getVSampleTime();
    const std::uint64_t onTime = onTimeOf(m_fields.injection, m_fields.injection.getPeriod(dtV));
    const std::vector<std::uint64_t> tm = scheme.get_m_windows(dtV);
    if (!std::is_sorted(tm.begin(), tm.end()))
        throw std::runtime_error(" M time windows are not sorted ");
    if (!tm.empty() && tm.back() >= onTime)
        throw std::runtime_error(" M time windows are too long ");
    const InjectionPeriodData& periodData = *m_fields.injection.getPeriodData();
    const std::uint64_t vDelay = periodData.getVDelay(dtV);
    const std::uint64_t vEnd = periodData.getVEnd(dtV);
    if (vDelay >= onTime)
        throw std::runtime_error(" V delay is too long ");
    if (vEnd >= onTime || vDelay + vEnd >= onTime)
        throw std::runtime_error(" empty V window ");
}

ComputedInjectionResult IV_SynchronizedStart::newResult(std::uint32_t m,
                                                        const ProcessSquareOptions& options) const {
    const HighPrecisionTime& dtV = getVSampleTime();
    const InjectionData& injection = m_fields.injection;
    const InjectionPeriodData& periodData = *injection.getPeriodData();
    ComputedInjectionResult result(schemeOf(injection, options.ipWindowing).get_m_windows(dtV),
                                   injection.getPeriod(dtV),
                                   hasIData() ? injection.getPeriod(getISampleTime()) : 0);
    result.m_quadrupole = m_fields.quadrupoles.at(m);
    result.m_v_chan = m_fields.vChannels.at(m);
    result.m_i_chan = m_fields.iChannel;
    result.m_v_delay = periodData.getVDelay(dtV);
    result.m_v_end = periodData.getVEnd(dtV);
    result.m_lost_pps = m_fields.lostPPS;
    result.m_pps_offset = m_fields.ppsOffsetSeconds;
    result.m_noisy = m_fields.noisy;
    result.m_injection_type = injection.getInjectionType();
    result.m_overloaded_samples_v = m_fields.vOverloadSamples.at(m);
    result.m_overloaded_samples_i = m_fields.iOverloadSamples;
    result.m_front_detector_name = m_fields.frontDetectorName;
    result.m_data_filters = m_fields.dataFilters;
    result.m_ps_extractor = options.psExtractor->getTypeName();
    result.m_post_processing_filters = postProcessingNames(options.postProcessingFilter.get());
    result.m_stat_function = options.statFunction;
    result.m_polarization_compute_type = options.polarizationComputeType;
    if (!hasIData()) {
        result.m_pos_result.m_injected_current = m_fields.iData.at(0);
        result.m_neg_result.m_injected_current = -m_fields.iData.at(0);
    }
    return result;
}

IV_SynchronizedStart::ChannelDrift
IV_SynchronizedStart::extractDrift(std::uint32_t m, const ProcessSquareOptions& options,
                                   ProgressCallback& progress) const {
    progress.SetRange(100, 0, 1);
    progress.SetPos(0);
    progress.SetBarText(s_extracting_ps_text_id);
    const progresspump::ScopedPump pump(progresspump::pumpB, progress);
    const InjectionData& injection = m_fields.injection;
    const auto removeDrift = [&](const std::vector<double>& samples,
                                 const HighPrecisionTime& sampleTime,
                                 const std::vector<std::uint64_t>& stackSamples) {
        const std::vector<std::uint64_t> fronts = stackFronts(stackSamples, m_fields.nStack);
        std::vector<double> processed =
            options.postProcessingFilter
                ? options.postProcessingFilter->execute(samples, injection, sampleTime, fronts)
                : samples;
        options.psExtractor->executeInPlace(processed, injection.getPeriod(sampleTime), sampleTime,
                                            fronts, injection.getInjectionType());
        return processed;
    };
    ChannelDrift drift;
    drift.v = removeDrift(m_fields.vData.at(m),
                          m_fields.vChannels.at(m)->getBareDeviceStatus()->getSampleTime(),
                          m_fields.vStackSamples);
    if (hasIData())
        drift.i = removeDrift(m_fields.iData, getISampleTime(), m_fields.iStackSamples);
    return drift;
}

ComputedIPResult IV_SynchronizedStart::processSquarePhase(
    std::uint32_t m, const std::vector<double>& processedV, std::uint64_t k,
    const InjectionAnalysisScheme& scheme, const std::vector<double>& processedI, double& sp,
    StatisticFunctionType statFunction, PolarizationComputeType computeType) const {
    const auto at = [](const std::vector<double>& samples, std::uint64_t index) {
        return samples.cbegin() + static_cast<std::ptrdiff_t>(index);
    };
    const std::uint64_t vFirst = m_fields.vStackSamples.at(k);
    const std::uint64_t vLast = m_fields.vStackSamples.at(k + 1);
    const auto iFirst =
        hasIData() ? at(processedI, m_fields.iStackSamples.at(k)) : m_fields.iData.cbegin();
    const auto iLast = hasIData() ? at(processedI, m_fields.iStackSamples.at(k + 1)) : iFirst;
    bool fitFailed = false;
    ComputedIPResult result = SynchronizedProcessing::processSquarePhase(
        m_fields.injection, at(processedV, vFirst), at(processedV, vLast), getVSampleTime(), scheme,
        iFirst, iLast, getISampleTime(), fitFailed, statFunction, computeType);

    const std::vector<double>& raw = m_fields.vData.at(m);
    std::vector<double> removed;
    removed.reserve(vLast - vFirst);
    for (std::uint64_t t = vFirst; t < vLast; ++t)
        removed.push_back(raw[t] - processedV[t]);
    sp = makeStatisticFunction(statFunction)(removed.cbegin(), removed.cend());
    return result;
}

bool IV_SynchronizedStart::processStacks(std::uint32_t m, const ChannelDrift& drift,
                                         const ProcessSquareOptions& options,
                                         const std::set<std::uint64_t>& rejectedStacks,
                                         ComputedInjectionResult& result,
                                         ProgressCallback& progress) const {
    const HighPrecisionTime& dtV = getVSampleTime();
    const InjectionAnalysisScheme scheme = schemeOf(m_fields.injection, options.ipWindowing);
    const std::uint64_t onTime = onTimeOf(m_fields.injection, m_fields.injection.getPeriod(dtV));
    const std::vector<std::uint64_t> tm = scheme.get_m_windows(dtV);
    // Every stack reads its on time and, for the factor-4 injection, its IP
    // windows in the off time after it. A stack whose reads would leave the
    // record (stack boundaries from a file, a record cut short) is left out
    // like a rejected one.
    const std::uint64_t offTimeReach =
        m_fields.injection.getInjectionType() == InjectionType::RhoAndIP && !tm.empty() ? tm.back()
                                                                                        : 0;
    const std::uint64_t reach = onTime + offTimeReach;
    const auto readable = [&](std::uint64_t k) {
        const std::uint64_t front = m_fields.vStackSamples.at(k);
        const std::uint64_t end = m_fields.vStackSamples.at(k + 1);
        const bool vInside = front <= end && end <= drift.v.size() && front <= drift.v.size() &&
                             reach <= drift.v.size() - front;
        if (!hasIData())
            return vInside;
        const std::uint64_t iFront = m_fields.iStackSamples.at(k);
        const std::uint64_t iEnd = m_fields.iStackSamples.at(k + 1);
        return vInside && iFront <= iEnd && iEnd <= drift.i.size();
    };
    StackValueSets sets(result.getPosResult().getAsc().getMIp().size(),
                        result.getPosResult().getAsc().getCurve().size(),
                        result.getVStackData().size(), result.getIStackData().size());

    progress.SetRange(0, static_cast<int>(m_fields.nStack), 1);
    progress.SetPos(0);
    progress.SetBarText(s_prossessing_stacks_text_id);
    for (std::uint64_t k = 0; k < m_fields.nStack; ++k) {
        const std::uint64_t front = m_fields.vStackSamples.at(k);
        const bool rejected = rejectedStacks.contains(k) || !readable(k);
        const StackPhase phase = rejected ? StackPhase::None : phaseOf(k);
        result.m_stack_samples_v.emplace_back(front, phase);
        if (hasIData())
            result.m_stack_samples_i.emplace_back(m_fields.iStackSamples.at(k), phase);
        if (rejected)
            continue;
        double sp = 0.0;
        const ComputedIPResult stack =
            processSquarePhase(m, drift.v, k, scheme, drift.i, sp, options.statFunction,
                               options.polarizationComputeType);
        sets.of(phase).add(stack, hasIData());
        StackValueSets::addPeriodSamples(sets.vPeriod, drift.v, front, phase);
        if (hasIData())
            StackValueSets::addPeriodSamples(sets.iPeriod, m_fields.iData,
                                             m_fields.iStackSamples.at(k), phase);
        sets.spontaneousPotential.insert(sp);
        if (progress.IsCancelled())
            return false;
        progress.Step();
    }
    reduceStackValues(sets, options.statFunction, hasIData(), result);
    return true;
}

std::map<std::uint64_t, ComputedInjectionResult>
IV_SynchronizedStart::processSquare(const ProcessSquareOptions& options,
                                    const std::set<std::uint64_t>& rejectedStacks,
                                    ProgressCallback& progress) const {
    if (!options.psExtractor)
        throw std::invalid_argument("the stack processing needs a drift extractor");
    checkProcessable(rejectedStacks, schemeOf(m_fields.injection, options.ipWindowing));
    std::map<std::uint64_t, ComputedInjectionResult> results;
    bool anyDrift = false;
    for (const auto& [channel, position] : m_fields.channelIndex) {
        const auto m = static_cast<std::uint32_t>(position);
        ChannelDrift drift;
        try {
            drift = extractDrift(m, options, progress);
        } catch (const std::exception& error) {
            Journal::error() << "cannot extract PS of V channel " << channel << ": " << error.what()
                             << std::endl;
            continue;
        }
        anyDrift = true;
        ComputedInjectionResult result = newResult(m, options);
        if (!processStacks(m, drift, options, rejectedStacks, result, progress)) {
            Journal::info() << "stack processing cancelled: no result is kept" << std::endl;
            return {};
        }
        fitColeColeParts(result, options.fitColeCole, getVSampleTime().toSeconds(),
                         s_fitting_colecole_text_id, progress);
        putPositiveCurrentFirst(result);
        results.emplace(channel, std::move(result));
    }
    if (!anyDrift && !m_fields.channelIndex.empty())
        throw std::runtime_error("cannot extract PS");
    return results;
}

std::map<std::uint64_t, ComputedInjectionResult>
IV_SynchronizedStart::processSquare(const ProcessSquareOptions& options,
                                    const std::set<std::uint64_t>& rejectedStacks) const {
    DummyProgressCallback progress;
    return processSquare(options, rejectedStacks, progress);
}
