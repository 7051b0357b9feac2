#pragma once

#include "chartbridge/ChartTypes.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "viewer/panes/core/graph/CurveResult.h"

#include <cstdint>
#include <optional>
#include <vector>

class IV_Channel;
class SampleClock;
struct IVGraphFillInput;

// The values that one channel's curve draws, over the whole channel: the
// signal as the processing saw it and, for a V channel, the SP curve.
struct CurveValues {
    // The filtered V samples or the processed I samples; empty when the
    // filtered display of the channel's kind is off.
    std::vector<double> processed;
    // Whether the curve draws `processed` rather than the raw samples.
    bool drawProcessed = false;
    // With drawProcessed: the processed samples show only strictly inside
    // this span, gaps elsewhere.
    std::optional<TimeSpan> span;
    // V channels: the removed drift inside the result's V span (ends
    // included), the null value elsewhere; as long as the raw samples.
    std::vector<double> sp;

    // How many leading positions the curve can draw of `rawCount` samples.
    std::uint64_t drawableCount(std::uint64_t rawCount) const;
    // The drawn value at a position below drawableCount, of instant t.
    double drawn(const std::vector<double>& raw, std::uint64_t position,
                 const HighPrecisionTime& t) const {
        if (!drawProcessed) {
            return raw[position];
        }
        return !span || span->containsStrictly(t) ? processed[position] : chart::s_null_value;
    }
    // The SP value at a position; the null value beyond the SP curve.
    double spAt(std::uint64_t position) const {
        return position < sp.size() ? sp[position] : chart::s_null_value;
    }
};

// A V channel under the current stored result. The result's own channel
// gets its drift removed as the processing did and an SP curve; every V
// channel draws, with the filtered display on and a result present, its
// smoothed samples strictly inside the result's V span. A result whose
// drift extractor is not registered leaves its channel raw (logged).
// Throws what the filters throw.
CurveValues prepareVCurve(const IV_Channel& channel, std::uint64_t id, const SampleClock& clock,
                          const IVGraphFillInput& input);

// An I channel under the document's current result, with the filtered I
// display on: the result's own I channel is post-processed and freed of its
// drift with the result's stacks, every I channel is smoothed, and the
// samples show strictly inside the result's V span (over the whole window
// without a result). Off: the raw samples. Throws what the filters throw.
CurveValues prepareICurve(const IV_Channel& channel, std::uint64_t id, const SampleClock& clock,
                          const IVGraphFillInput& input);
