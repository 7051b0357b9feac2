// The stack processing of one synchronised injection.

#include "commonkit/ProgressCallback.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"

#include <stdexcept>

// Packs the arguments and this pair's fields into the two records that the shared stack code
// takes, checks them, then processes the single V channel. Both records mostly hold references, so
// they serve this call only.
ComputedInjectionResult IV_SynchronizedInjection::processSquare(
    const PSExtractor* extractor, InjectionPeriodData::IPWindowing windowing,
    const std::set<std::uint64_t>& rejectedStacks, StatisticFunctionType statFunction,
    bool fitColeCole, PolarizationComputeType computeType,
    const PostProcessingFilter& postProcessing, ProgressCallback& progress) const {
    // Must come before the settings are built, since they bind a reference through this pointer.
    if (!extractor)
        throw std::invalid_argument("the stack processing needs a drift extractor");
    // Filled by position: the three text ids have one type, so swapping them would still compile
    // and show the wrong progress texts.
    const StackSettings settings{*extractor,
                                 &postProcessing,
                                 windowing,
                                 rejectedStacks,
                                 statFunction,
                                 fitColeCole,
                                 computeType,
                                 s_extracting_ps_text_id,
                                 s_prossessing_stacks_text_id,
                                 s_fitting_colecole_text_id};
    const ChannelSource channel{m_fields.vData,
                                m_fields.iData,
                                m_fields.vStackSamples,
                                m_fields.iStackSamples,
                                m_fields.vChannel,
                                m_fields.iChannel,
                                m_fields.period,
                                m_fields.quadrupole,
                                m_fields.nStack,
                                m_fields.lostPPS,
                                m_fields.ppsOffsetSeconds,
                                m_fields.noisy,
                                m_fields.vOverloadSamples,
                                m_fields.iOverloadSamples,
                                m_fields.frontDetectorName,
                                m_fields.dataFilters,
                                getVSampleTime(),
                                getISampleTime()};
    checkStackProcessing(channel, settings);
    std::optional<ComputedInjectionResult> result = processChannel(channel, settings, progress);
    // Empty means the callback cancelled during the stacks. A failed drift extraction arrives as
    // DriftExtractionFailure, also a std::runtime_error, so a caller telling them apart must catch
    // that type first.
    if (!result)
        throw std::runtime_error("stack processing cancelled");
    // Without the move, returning the dereferenced optional would copy the whole result.
    return std::move(*result);
}

ComputedInjectionResult IV_SynchronizedInjection::processSquare(
    const PSExtractor* extractor, InjectionPeriodData::IPWindowing windowing,
    const std::set<std::uint64_t>& rejectedStacks, StatisticFunctionType statFunction,
    bool fitColeCole, PolarizationComputeType computeType,
    const PostProcessingFilter& postProcessing) const {
    DummyProgressCallback progress;
    return processSquare(extractor, windowing, rejectedStacks, statFunction, fitColeCole,
                         computeType, postProcessing, progress);
}
