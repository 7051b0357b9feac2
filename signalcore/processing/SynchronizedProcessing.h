#pragma once

#include "electrodegeometry/Quadrupole.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/BareIV_Channel.h"
#include "signalcore/model/BareInjectionResult.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/InjectionAnalysisScheme.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/ResultTypes.h"
#include "signalcore/processing/TimeOffsetFit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class FrontDetector;
class PostProcessingFilter;
class PSExtractor;
class ProgressCallback;
struct StackValueSets;

// The stack operations that the synchronised start and the synchronised
// injection share, one body for both: each class exposes them as its own
// static members.
class SynchronizedProcessing {
public:
    using SampleIterator = std::vector<double>::const_iterator;

    // One stack (one half period, one polarity) of V and I samples made into
    // one polarity of a result: polarisation voltage, injected current, the
    // ascending and descending chargeability curves, the IP window values and
    // their mean chargeability. vFirst is the front that opens the stack; the
    // curves read up to the on time plus the last window boundary after it.
    // An empty I range stands for a V channel alone: the current is then the
    // value at iFirst. `fitFailed` reports a failed fit of the "V0" method.
    // Throws std::runtime_error for an injection type that cannot be
    // processed, std::logic_error for an unknown polarisation method.
    static ComputedIPResult
    processSquarePhase(const InjectionData& injection, SampleIterator vFirst, SampleIterator vLast,
                       const HighPrecisionTime& vSampleTime, const InjectionAnalysisScheme& scheme,
                       SampleIterator iFirst, SampleIterator iLast,
                       const HighPrecisionTime& iSampleTime, bool& fitFailed,
                       StatisticFunctionType statFunction, PolarizationComputeType computeType);

    // A whole result from one averaged period of V and I samples, its first
    // half positive and its second half negative. Throws std::out_of_range
    // when a half period is too short for the windows it must be read at.
    static ComputedInjectionResult
    processSquareStack(const InjectionData& injection, SampleIterator vFirst, SampleIterator vLast,
                       const HighPrecisionTime& vSampleTime, const InjectionAnalysisScheme& scheme,
                       SampleIterator iFirst, SampleIterator iLast,
                       const HighPrecisionTime& iSampleTime, StatisticFunctionType statFunction,
                       PolarizationComputeType computeType);

    // Fits the Cole-Cole model to the curve of `part` (time axis from the
    // first curve sample, `sampleSeconds` apart) and stores M, tau, c and
    // their errors. An empty curve, or a fit that fails, stores the values of
    // no fit: M 0, tau 0, c 1, errors 0. Returns whether the fit succeeded.
    static bool fit_data(ComputedIPPartialResult& part, double sampleSeconds);

    // The I/V time-offset fit in all its forms (see timeoffset::fitDeltaT).
    template <class... Arguments> static auto fitDeltaT(Arguments&&... arguments) {
        return timeoffset::fitDeltaT(std::forward<Arguments>(arguments)...);
    }

    // The next front half a period (getNextPhaseFront) or one period
    // (getNextPeriodFront) after the front at `from`: searched from 7/16
    // (15/16) of a period on, accepted when at most 9/16 (17/16) of a period
    // after `from`. The detected position is stored in `front` either way.
    static bool getNextPhaseFront(const std::vector<double>& samples, const FrontDetector& detector,
                                  std::uint64_t period, std::uint64_t from, std::uint64_t& front,
                                  double threshold);
    static bool getNextPeriodFront(const std::vector<double>& samples,
                                   const FrontDetector& detector, std::uint64_t period,
                                   std::uint64_t from, std::uint64_t& front, double threshold);

protected:
    // One V channel and what the stack processing needs of the start or the
    // pair it belongs to. Without I channel, iData holds one value (the
    // transmitter current) and iStackSamples is empty.
    struct ChannelSource {
        const std::vector<double>& vData;
        const std::vector<double>& iData;
        const std::vector<std::uint64_t>& vStackSamples;
        const std::vector<std::uint64_t>& iStackSamples;
        std::shared_ptr<BareIV_Channel> vChannel;
        std::shared_ptr<BareIV_Channel> iChannel;
        const InjectionData& injection;
        const Quadrupole& quadrupole;
        std::uint64_t nStack;
        bool lostPPS;
        int ppsOffsetSeconds;
        bool noisy;
        std::uint64_t vOverloadSamples;
        std::uint64_t iOverloadSamples;
        const std::string& frontDetectorName;
        const BareInjectionResult::FilterList& dataFilters;
        HighPrecisionTime vSampleTime;
        HighPrecisionTime iSampleTime;

        bool hasI() const { return iChannel != nullptr; }
    };

    // How the stacks are processed, and the progress texts of the class.
    struct StackSettings {
        const PSExtractor& extractor;
        const PostProcessingFilter* postProcessing; // none when null
        InjectionPeriodData::IPWindowing windowing;
        const std::set<std::uint64_t>& rejectedStacks;
        StatisticFunctionType statFunction;
        bool fitColeCole;
        PolarizationComputeType computeType;
        std::uint64_t extractingTextId;
        std::uint64_t stacksTextId;
        std::uint64_t fittingTextId;
    };

    // The drift of a channel could not be extracted (the cause is logged).
    class DriftExtractionFailure : public std::runtime_error {
    public:
        DriftExtractionFailure() : std::runtime_error("cannot extract PS") {}
    };

    // The checks made before any channel is processed: std::runtime_error
    // for rejected stacks out of range, an injection type that cannot be
    // processed, IP windows out of order or too long, delays that leave no
    // voltage window.
    static void checkStackProcessing(const ChannelSource& channel, const StackSettings& settings);

    // What the channels of one start share in their stack processing, made
    // by the first channel that needs it: the I samples with the drift
    // removed, and the I period reduced over the stacks accepted (taken
    // again only by a channel that accepts the same stacks).
    struct SharedISide {
        std::shared_ptr<const std::vector<double>> drift;
        std::vector<StackPhase> phases;
        std::vector<double> period;
        std::vector<double> periodError;
        bool reduced = false;
    };

    // The result of one channel: the drift removed, every accepted stack
    // processed, the values reduced, the Cole-Cole model fitted when asked,
    // the polarity with positive current first. Nothing when the progress
    // callback answers cancelled during the stacks. Throws
    // DriftExtractionFailure. `shared`, when given, carries the I side from
    // one channel of a start to the next.
    static std::optional<ComputedInjectionResult> processChannel(const ChannelSource& channel,
                                                                 const StackSettings& settings,
                                                                 ProgressCallback& progress,
                                                                 SharedISide* shared = nullptr);

private:
    struct ChannelDrift;

    static ComputedInjectionResult newResult(const ChannelSource& channel,
                                             const StackSettings& settings);
    static ChannelDrift extractDrift(const ChannelSource& channel, const StackSettings& settings,
                                     ProgressCallback& progress, SharedISide* shared);
    // False when the processing was cancelled.
    static bool processStacks(const ChannelSource& channel, const StackSettings& settings,
                              const ChannelDrift& drift, ComputedInjectionResult& result,
                              ProgressCallback& progress, SharedISide* shared);
    // Every value set but the I period reduced by the statistic into the
    // result's values and errors; without I channel the injected currents
    // are left alone. An empty set gives (0, 0).
    static void reduceStackValues(const StackValueSets& sets, StatisticFunctionType statFunction,
                                  bool withI, ComputedInjectionResult& result);
    // The I period's value sets reduced into the result's I stack data.
    static void reduceIPeriod(const StackValueSets& sets, StatisticFunctionType statFunction,
                              ComputedInjectionResult& result);
    // With `fit`, the Cole-Cole model fitted to the four parts (positive and
    // negative ascending, then descending) while a progress pump runs;
    // without, each part gets M 0, tau 1, c 0 and errors 0.
    static void fitColeColeParts(ComputedInjectionResult& result, bool fit, double sampleSeconds,
                                 std::uint64_t textId, ProgressCallback& progress);
    // When the positive polarity's current came out negative, the two
    // polarities and the two halves of every stack vector change places, so
    // that the half period recorded with positive current comes first.
    static void putPositiveCurrentFirst(ComputedInjectionResult& result);
    // The post-processing as a result records it: a chain's names and
    // parameters, one (name, scale) pair for another filter, none without.
    static BareInjectionResult::FilterList postProcessingNames(const PostProcessingFilter* filter);
};
