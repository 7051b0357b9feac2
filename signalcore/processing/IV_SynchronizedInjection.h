#pragma once

#include "electrodegeometry/Quadrupole.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/BareIV_Channel.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/processing/StackBoundaries.h"
#include "signalcore/processing/SynchronizedProcessing.h"

#include <complex>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FrontDetector;
class IV_Channel;
class IV_Injection;
class IV_OrganizedData;
class ProgressCallback;
class SmoothingFilter;

// One V channel brought into step with the I channel of its injection, or a
// V channel alone: both sample vectors, the sample index of every front in
// each (the stack boundaries), the times of the first fronts, the clock
// offset between the recorders, the injection, the quadrupole, overload
// counts and coarse amplitudes. Built once by the synchronisation,
// read-only afterwards; any number of threads may call the const getters.
class IV_SynchronizedInjection : private SynchronizedProcessing {
public:
    using Spectrum = std::vector<std::complex<double>>;
    using FilterList = std::vector<std::pair<std::string, std::uint64_t>>;

    // The stack operations shared with the synchronised start.
    using SynchronizedProcessing::fitDeltaT;
    using SynchronizedProcessing::processSquarePhase;
    using SynchronizedProcessing::processSquareStack;

    // Everything the synchronisation establishes, member for member.
    struct Fields {
        std::string frontDetectorName;
        FilterList dataFilters;
        std::vector<double> vData;
        // For a V channel alone, one value: the transmitter current.
        std::vector<double> iData;
        Spectrum vFFT;
        Spectrum iFFT;
        std::vector<std::uint64_t> vStackSamples;
        std::vector<std::uint64_t> iStackSamples;
        // The time of the first V front less the PPS dephasing found.
        HighPrecisionTime vStartTime;
        HighPrecisionTime iStartTime;
        std::shared_ptr<BareIV_Channel> vChannel;
        std::shared_ptr<BareIV_Channel> iChannel;
        InjectionData period;
        Quadrupole quadrupole;
        std::uint64_t nStack = 0;
        bool lostPPS = false;
        // Positive when the V front is later than the I front.
        int ppsOffsetSeconds = 0;
        bool noisy = false;
        std::uint64_t vOverloadSamples = 0;
        std::uint64_t iOverloadSamples = 0;
        double coarseVp = 0.0;
        double coarseIn = 0.0;
    };

    // Progress texts of the stack processing, given once when the library
    // loads.
    static const std::uint64_t s_prossessing_stacks_text_id;
    static const std::uint64_t s_extracting_ps_text_id;
    static const std::uint64_t s_fitting_colecole_text_id;

    // The value of getStackIndex for a time in no stack.
    static constexpr std::uint64_t s_no_stack = stackboundaries::s_no_stack;

    using Channel = std::shared_ptr<IV_Channel>;
    using Injection = std::shared_ptr<IV_Injection>;
    using OrganizedData = std::shared_ptr<IV_OrganizedData>;

    // A V channel synchronised with the I channel of its injection, over the
    // samples [first, last) of each: the period taken from `injection` (null
    // to detect it from the data), a smoothed copy of V searched for fronts,
    // the fronts paired (or placed from the I fronts alone when the channels
    // share a recorder, when their periods differ or when `useIWave` asks
    // for it), stacked half period by half period. Throws std::range_error
    // for a range outside its channel, std::domain_error when the data do
    // not overlap, hold less than a period or show no front, and
    // std::runtime_error for an invalid period. A cancelled construction
    // returns the object as far as it got. Each constructor may be called
    // without progress, which then goes to a DummyProgressCallback.
    IV_SynchronizedInjection(const Channel& v, std::uint64_t vFirst, std::uint64_t vLast,
                             const Channel& i, std::uint64_t iFirst, std::uint64_t iLast,
                             const FrontDetector& detector, const InjectionData* injection,
                             const SmoothingFilter& smoothing, bool useIWave, bool computeFFT,
                             ProgressCallback& progress = noProgress());
    // A V channel alone; the transmitter current of its start stands for I.
    // Also throws std::runtime_error "invalid forced injection period" for
    // a forced injection type that cannot be used.
    IV_SynchronizedInjection(const Channel& v, std::uint64_t vFirst, std::uint64_t vLast,
                             const FrontDetector& detector, const InjectionData* injection,
                             const SmoothingFilter& smoothing, bool computeFFT,
                             ProgressCallback& progress = noProgress());
    // The same from channel `vChannel` (`iChannel`) of an injection.
    IV_SynchronizedInjection(const Injection& v, std::uint64_t vChannel, std::uint64_t vFirst,
                             std::uint64_t vLast, const Injection& i, std::uint64_t iChannel,
                             std::uint64_t iFirst, std::uint64_t iLast,
                             const FrontDetector& detector, const InjectionData* injection,
                             const SmoothingFilter& smoothing, bool useIWave, bool computeFFT,
                             ProgressCallback& progress = noProgress());
    IV_SynchronizedInjection(const Injection& v, std::uint64_t vChannel, std::uint64_t vFirst,
                             std::uint64_t vLast, const FrontDetector& detector,
                             const InjectionData* injection, const SmoothingFilter& smoothing,
                             bool computeFFT, ProgressCallback& progress = noProgress());
    // The same from injection `vInjection` (`iInjection`) of organised data.
    IV_SynchronizedInjection(const OrganizedData& v, std::uint64_t vInjection,
                             std::uint64_t vChannel, std::uint64_t vFirst, std::uint64_t vLast,
                             const OrganizedData& i, std::uint64_t iInjection,
                             std::uint64_t iChannel, std::uint64_t iFirst, std::uint64_t iLast,
                             const FrontDetector& detector, const InjectionData* injection,
                             const SmoothingFilter& smoothing, bool useIWave, bool computeFFT,
                             ProgressCallback& progress = noProgress());
    IV_SynchronizedInjection(const OrganizedData& v, std::uint64_t vInjection,
                             std::uint64_t vChannel, std::uint64_t vFirst, std::uint64_t vLast,
                             const FrontDetector& detector, const InjectionData* injection,
                             const SmoothingFilter& smoothing, bool computeFFT,
                             ProgressCallback& progress = noProgress());
    // The synchronisation builds the fields and hands them here.
    explicit IV_SynchronizedInjection(Fields fields);

    double getCoarseVp() const { return m_fields.coarseVp; }
    double getCoarseIn() const { return m_fields.coarseIn; }
    // A zero coarseIn gives an infinity or a NaN.
    double getCoarseR() const { return m_fields.coarseVp / m_fields.coarseIn; }
    std::uint64_t getVOverloadSamples() const { return m_fields.vOverloadSamples; }
    std::uint64_t getIOverloadSamples() const { return m_fields.iOverloadSamples; }
    // Read from the channels' statuses; without I channel the I sample time
    // is the V one.
    const HighPrecisionTime& getVSampleTime() const;
    const HighPrecisionTime& getISampleTime() const;
    const std::vector<std::uint64_t>& getVStackSamples() const { return m_fields.vStackSamples; }
    const std::vector<std::uint64_t>& getIStackSamples() const { return m_fields.iStackSamples; }
    const Spectrum& getVFFT() const { return m_fields.vFFT; }
    const Spectrum& getIFFT() const { return m_fields.iFFT; }
    std::uint64_t getNStack() const { return m_fields.nStack; }
    const InjectionData& getPeriod() const { return m_fields.period; }
    const Quadrupole& getQuadrupole() const { return m_fields.quadrupole; }
    bool hasIData() const { return m_fields.iChannel != nullptr; }
    bool hasLostPPS() const { return m_fields.lostPPS; }
    bool isNoisy() const { return m_fields.noisy; }
    int ppsOffset() const { return m_fields.ppsOffsetSeconds; }

    // Stack boundaries. An index not below the number of fronts, or an empty
    // list, throws std::out_of_range "invalid vector subscript"; sums and
    // times that leave their range throw std::overflow_error.
    std::uint64_t getVStartSample() const;
    std::uint64_t getVStartSample(std::uint64_t k) const;
    std::uint64_t getVStopSample() const;
    // Front k plus one period in V samples.
    std::uint64_t getVStopSample(std::uint64_t k) const;
    std::uint64_t getIStartSample() const;
    std::uint64_t getIStartSample(std::uint64_t k) const;
    std::uint64_t getIStopSample() const;
    // Front k plus one period in I samples; front k alone without I channel.
    std::uint64_t getIStopSample(std::uint64_t k) const;
    const HighPrecisionTime& getVStartTime() const { return m_fields.vStartTime; }
    const HighPrecisionTime& getIStartTime() const { return m_fields.iStartTime; }
    HighPrecisionTime getVStartTime(std::uint64_t k) const;
    HighPrecisionTime getIStartTime(std::uint64_t k) const;
    // An empty list throws std::runtime_error "v stack sample empty" ("i
    // stack sample empty").
    HighPrecisionTime getVStopTime() const;
    HighPrecisionTime getIStopTime() const;
    HighPrecisionTime getVStopTime(std::uint64_t k) const;
    HighPrecisionTime getIStopTime(std::uint64_t k) const;

    // The result of the pair: the drift removed by `postProcessing` (an
    // empty chain for none) and the extractor, every stack not in
    // `rejectedStacks` processed, the values of all stacks reduced by the
    // statistic, the Cole-Cole model fitted when asked. Throws
    // std::runtime_error when the rejected stacks, the injection type, the
    // IP windows or the delays cannot be processed, "cannot extract PS" when
    // the drift extraction fails (the cause logged), and "stack processing
    // cancelled" when the progress callback answers cancelled during the
    // stacks: no partial result is ever returned.
    ComputedInjectionResult
    processSquare(const PSExtractor* extractor, InjectionPeriodData::IPWindowing windowing,
                  const std::set<std::uint64_t>& rejectedStacks, StatisticFunctionType statFunction,
                  bool fitColeCole, PolarizationComputeType computeType,
                  const PostProcessingFilter& postProcessing, ProgressCallback& progress) const;
    ComputedInjectionResult processSquare(const PSExtractor* extractor,
                                          InjectionPeriodData::IPWindowing windowing,
                                          const std::set<std::uint64_t>& rejectedStacks,
                                          StatisticFunctionType statFunction, bool fitColeCole,
                                          PolarizationComputeType computeType,
                                          const PostProcessingFilter& postProcessing) const;

    // The stack that holds time t: stack k covers the V samples above front
    // k up to and including front k + 1. s_no_stack for a time in no stack,
    // including the first front itself.
    std::uint64_t getStackIndex(const HighPrecisionTime& t) const;

private:
    // The progress of a construction called without one: a
    // DummyProgressCallback, which keeps no state.
    static ProgressCallback& noProgress();

    using SynchronizedProcessing::fit_data;
    using SynchronizedProcessing::getNextPeriodFront;
    using SynchronizedProcessing::getNextPhaseFront;

    Fields m_fields;
};
