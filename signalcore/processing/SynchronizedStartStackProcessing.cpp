// The stack processing of a synchronised start: one result per V channel.

#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "signalcore/processing/IV_SynchronizedStart.h"

// Here m is a position, not a channel number: it selects the V data, channel, quadrupole and
// overloads that belong together, while the other members are common to all channels. A position
// out of range makes at() throw std::out_of_range.
IV_SynchronizedStart::ChannelSource IV_SynchronizedStart::channelSource(std::uint64_t m) const {
    return {m_fields.vData.at(m),
            m_fields.iData,
            m_fields.vStackSamples,
            m_fields.iStackSamples,
            m_fields.vChannels.at(m),
            m_fields.iChannel,
            m_fields.injection,
            m_fields.quadrupoles.at(m),
            m_fields.nStack,
            m_fields.lostPPS,
            m_fields.ppsOffsetSeconds,
            m_fields.noisy,
            m_fields.vOverloadSamples.at(m),
            m_fields.iOverloadSamples,
            m_fields.frontDetectorName,
            m_fields.dataFilters,
            getVSampleTime(),
            getISampleTime()};
}

std::map<std::uint64_t, ComputedInjectionResult>
IV_SynchronizedStart::processSquare(const ProcessSquareOptions& options,
                                    const std::set<std::uint64_t>& rejectedStacks,
                                    ProgressCallback& progress) const {
    // The extractor is dereferenced for the settings just below, whereas the post-processing
    // filter is passed on as a pointer.
    if (!options.psExtractor)
        throw std::invalid_argument("the stack processing needs a drift extractor");
    const StackSettings settings{*options.psExtractor,
                                 options.postProcessingFilter.get(),
                                 options.ipWindowing,
                                 rejectedStacks,
                                 options.statFunction,
                                 options.fitColeCole,
                                 options.polarizationComputeType,
                                 s_extracting_ps_text_id,
                                 s_prossessing_stacks_text_id,
                                 s_fitting_colecole_text_id};
    std::map<std::uint64_t, ComputedInjectionResult> results;
    // Having no channel is not an error. Returning here also keeps channelSource(0) from throwing
    // on empty vectors.
    if (m_fields.channelIndex.empty())
        return results;
    // Checked once on the first position, before the loop, so that a refusal comes before any
    // channel is processed.
    checkStackProcessing(channelSource(0), settings);
    bool anyDrift = false;
    SharedISide iSide; // the same I channel and stacks for every channel
    for (const auto& [channel, position] : m_fields.channelIndex) {
        std::optional<ComputedInjectionResult> result;
        try {
            result = processChannel(channelSource(position), settings, progress, &iSide);
        } catch (const DriftExtractionFailure&) {
            continue; // the cause is logged; the other channels go on
        }
        // Set even when the channel was cancelled, since no drift failure occurred. With three
        // channels and one failure, the other two results are still returned.
        anyDrift = true;
        // An empty optional means cancellation. Results of channels already finished are dropped
        // as well, so a cancelled run never looks like a complete one with fewer channels.
        if (!result) {
            Journal::info() << "stack processing cancelled: no result is kept" << std::endl;
            return {};
        }
        results.emplace(channel, std::move(*result));
    }
    // Reached without a drift only if every channel failed, which must not pass for an empty
    // success.
    if (!anyDrift)
        throw DriftExtractionFailure();
    return results;
}

std::map<std::uint64_t, ComputedInjectionResult>
IV_SynchronizedStart::processSquare(const ProcessSquareOptions& options,
                                    const std::set<std::uint64_t>& rejectedStacks) const {
    DummyProgressCallback progress;
    return processSquare(options, rejectedStacks, progress);
}
