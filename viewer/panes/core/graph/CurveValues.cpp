/*
 * Turns the raw samples of one channel into what its curve shows. prepareVCurve follows the stored
 * result in projectResult, prepareICurve the one in injectionResult. Both run post-processing and
 * then drift removal on the channel that the result was computed from, and smooth afterwards; the
 * V side also keeps the removed drift as the SP curve. When the extractor is unknown,
 * drawProcessed stays false, and drawableCount and drawn then fall back to the raw samples.
 */
#include "viewer/panes/core/graph/CurveValues.h"

#include "journal/Journal.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/InjectionData.h"
#include "viewer/panes/core/graph/IVGraphFillInput.h"
#include "viewer/panes/core/graph/SampleClock.h"

#include <algorithm>
#include <memory>

namespace {

ChainSmoothingFilter smoothingChain(const IVGraphFillInput& input) {
    ChainSmoothingFilter chain;
    for (const auto& [name, scale] : input.smoothingFilters) {
        chain.emplace_back(name, scale);
    }
    return chain;
}

// The filters are appended in the order of the result's list, which is the order the chain holds
// them in.
ChainPostProcessingFilter postProcessingChain(const CurveResult& result) {
    ChainPostProcessingFilter chain;
    for (const auto& [name, parameter] : result.postProcessingFilters) {
        chain.emplace_back(name, parameter);
    }
    return chain;
}

// The result's drift extractor; null, logged, when its name is unknown.
std::unique_ptr<PSExtractor> extractorOf(const CurveResult& result) {
    std::unique_ptr<PSExtractor> extractor(PSExtractor::buildPSExtractor(result.psExtractor));
    if (!extractor) {
        Journal::error() << "COmbrel2View::fillIVGraphThread : unknown ps extractor : "
                         << result.psExtractor << " (channel drawn raw)" << std::endl;
    }
    return extractor;
}

// The samples of a result's own channel as the processing worked on them:
// post-processed, then freed of their drift. False when the result's
// extractor is unknown.
bool removeDrift(std::vector<double>& samples, const CurveResult& result,
                 const std::vector<std::uint64_t>& fronts, std::uint64_t stackLength,
                 const HighPrecisionTime& sampleTime) {
    // Looked up before the samples are touched, so a false return leaves them exactly as the
    // caller passed them.
    const std::unique_ptr<PSExtractor> extractor = extractorOf(result);
    if (!extractor) {
        return false;
    }
    const InjectionData injection(result.period, result.injectionType);
    // The extractor works on the output of the post-processing chain, so these two calls cannot
    // change places. Both work in place and take the same stack starts.
    postProcessingChain(result).executeInPlace(samples, injection, sampleTime, fronts);
    extractor->executeInPlace(samples, stackLength, sampleTime, fronts, result.injectionType);
    return true;
}

// Raw minus drift-free inside the closed span, the null value elsewhere.
void makeSpCurve(std::vector<double>& sp, const std::vector<double>& raw, const TimeSpan& span,
                 const SampleClock& clock) {
    // The clock is asked only for instants it has: with 1000 values and 990 timed samples, the
    // last 10 become null without a call to time().
    const std::uint64_t timed = std::min<std::uint64_t>(sp.size(), clock.sampleCount());
    for (std::uint64_t i = 0; i < sp.size(); ++i) {
        // On entry sp holds the drift-free samples, and each is overwritten by the difference: raw
        // 10 and drift-free 3 leave 7.
        sp[i] = i < timed && span.contains(clock.time(i)) ? raw[i] - sp[i] : chart::s_null_value;
    }
}

} // namespace

// Keeps drawn() inside both vectors: 1000 raw samples with 990 processed ones give 990 while the
// processed samples are drawn, and 1000 otherwise.
std::uint64_t CurveValues::drawableCount(std::uint64_t rawCount) const {
    return drawProcessed ? std::min<std::uint64_t>(rawCount, processed.size()) : rawCount;
}

CurveValues prepareVCurve(const IV_Channel& channel, std::uint64_t id, const SampleClock& clock,
                          const IVGraphFillInput& input) {
    const std::vector<double>& raw = channel.getData();
    const HighPrecisionTime& sampleTime = clock.period();
    const std::optional<CurveResult>& result = input.projectResult;
    CurveValues values;
    values.sp.assign(raw.size(), chart::s_null_value);
    // True here means only that a result exists. For the result's own channel the outcome of
    // removeDrift replaces it, so an unknown extractor turns the processed display off.
    bool drawable = result.has_value();
    if (result && result->vChannel == id) {
        std::vector<double> driftFree = raw;
        drawable =
            removeDrift(driftFree, *result, result->vFronts, result->vStackLength, sampleTime);
        if (drawable) {
            if (input.showFilterData) {
                // Smoothing goes into a separate vector and must run before driftFree is moved
                // away below. The SP curve is therefore taken from the unsmoothed samples.
                values.processed = smoothingChain(input).execute(driftFree, sampleTime);
            }
            values.sp = std::move(driftFree);
            makeSpCurve(values.sp, raw, result->vSpan, clock);
        }
    } else if (input.showFilterData) {
        // Also reached without any result: the smoothed samples are then computed and returned in
        // processed, but drawProcessed stays false and the curve draws raw.
        values.processed = smoothingChain(input).execute(raw, sampleTime);
    }
    values.drawProcessed = input.showFilterData && drawable;
    if (values.drawProcessed) {
        // Reading the result needs no check here, because drawable can be true only when there is
        // one.
        values.span = result->vSpan;
    }
    return values;
}

CurveValues prepareICurve(const IV_Channel& channel, std::uint64_t id, const SampleClock& clock,
                          const IVGraphFillInput& input) {
    CurveValues values;
    if (!input.showFilterDataI) {
        return values;
    }
    const HighPrecisionTime& sampleTime = clock.period();
    const std::optional<CurveResult>& result = input.injectionResult;
    values.processed = channel.getData();
    // The short circuit limits drift removal to the result's own channel; another channel, or a
    // missing result, goes straight to smoothing.
    if (result && result->iChannel == id &&
        !removeDrift(values.processed, *result, result->iFronts, result->iStackLength,
                     sampleTime)) {
        // Still an unprocessed copy of the raw samples at this point. Emptying it while
        // drawProcessed is false makes the curve draw the raw samples.
        values.processed.clear();
        return values;
    }
    smoothingChain(input).executeInPlace(values.processed, sampleTime);
    values.drawProcessed = true;
    if (result) {
        values.span = result->vSpan;
    }
    return values;
}
