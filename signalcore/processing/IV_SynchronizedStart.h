#pragma once

#include "electrodegeometry/Quadrupole.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/BareIV_Channel.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/processing/ProcessSquareOptions.h"
#include "signalcore/processing/SharedSamples.h"
#include "signalcore/processing/StackBoundaries.h"
#include "signalcore/processing/SyncOptions.h"
#include "signalcore/processing/SynchronizedProcessing.h"

#include <complex>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One start of a V recorder, with all its V channels, synchronised with the
// I channel that recorded the injected current at the same time, or with no
// I channel at all. Everything per V channel is kept in parallel vectors in
// ascending order of the channel number; `channelIndex` gives each channel's
// position in them. Built once by the synchronisation, read-only afterwards;
// concurrent calls of the const accessors are safe.
class FrontDetector;
class IV_Channel;
class IV_Injection;
class IV_OrganizedData;
class ProgressCallback;

class IV_SynchronizedStart : private SynchronizedProcessing {
public:
    // The stack operations shared with the synchronised injection.
    using SynchronizedProcessing::fitDeltaT;
    using SynchronizedProcessing::processSquarePhase;
    using SynchronizedProcessing::processSquareStack;

    using Spectrum = std::vector<std::complex<double>>;
    using FilterList = std::vector<std::pair<std::string, std::uint64_t>>;

    // Everything the synchronisation establishes, member for member.
    struct Fields {
        std::map<std::uint64_t, std::uint64_t> channelIndex;
        std::string frontDetectorName;
        FilterList dataFilters;
        // The smoothed samples; those of the channels themselves, not
        // copied, when the smoothing leaves them as they are.
        std::vector<SharedSamples> vData;
        // Without an I channel, one value: the transmitter current.
        SharedSamples iData;
        std::vector<Spectrum> vFFT;
        Spectrum iFFT;
        std::vector<std::uint64_t> vStackSamples;
        std::vector<std::uint64_t> iStackSamples;
        HighPrecisionTime vStartTime;
        HighPrecisionTime iStartTime;
        std::vector<std::shared_ptr<BareIV_Channel>> vChannels;
        std::shared_ptr<BareIV_Channel> iChannel;
        InjectionData injection;
        std::vector<Quadrupole> quadrupoles;
        std::uint64_t nStack = 0;
        bool lostPPS = true;
        // Positive when the V front is later than the I front.
        std::int32_t ppsOffsetSeconds = 0;
        bool noisy = false;
        std::vector<std::uint64_t> vOverloadSamples;
        std::uint64_t iOverloadSamples = 0;
        std::vector<double> coarseVp;
        double coarseIn = 0.0;
    };

    // Progress texts of the stack processing, given once when the library
    // loads.
    static const std::uint64_t s_prossessing_stacks_text_id;
    static const std::uint64_t s_extracting_ps_text_id;
    static const std::uint64_t s_fitting_colecole_text_id;

    // The value of getStackIndex for a time in no stack.
    static constexpr std::uint64_t s_no_stack = stackboundaries::s_no_stack;

    using VChannels = std::map<std::uint64_t, std::shared_ptr<IV_Channel>>;
    using Channel = std::shared_ptr<IV_Channel>;
    using Injection = std::shared_ptr<IV_Injection>;
    using OrganizedData = std::shared_ptr<IV_OrganizedData>;

    // The V channels of one start synchronised with the I channel recorded
    // at the same time: the samples smoothed, the injection period taken
    // from the options or detected, the fronts paired (or placed from the I
    // fronts when V cannot be used: the start is then noisy), the injection
    // type detected, and the coarse values computed over the stacks.
    // `computeFFT` asks for the spectra. Throws std::range_error "cannot
    // synchronize 0 V Chans" and for a window outside the recordings,
    // std::logic_error when the V channels come from different starts,
    // std::domain_error when the recordings do not overlap, and
    // std::runtime_error for a forced injection that cannot be used and
    // when no front is found.
    IV_SynchronizedStart(const VChannels& v, const Channel& i, const SyncOptions& options,
                         bool computeFFT, ProgressCallback& progress);
    IV_SynchronizedStart(const VChannels& v, const Channel& i, const SyncOptions& options,
                         bool computeFFT);
    // The V channels alone: the fronts of the strongest channel, confirmed
    // by at least half of the channels, and the transmitter current of the
    // start as current. Throws as above, and std::runtime_error "not enough
    // front found" when too few channels show the same fronts.
    IV_SynchronizedStart(const VChannels& v, const SyncOptions& options, bool computeFFT,
                         ProgressCallback& progress);
    IV_SynchronizedStart(const VChannels& v, const SyncOptions& options, bool computeFFT);
    // One V channel, with or without its I channel.
    IV_SynchronizedStart(const Channel& v, const Channel& i, const SyncOptions& options,
                         bool computeFFT, ProgressCallback& progress);
    IV_SynchronizedStart(const Channel& v, const Channel& i, const SyncOptions& options,
                         bool computeFFT);
    IV_SynchronizedStart(const Channel& v, const SyncOptions& options, bool computeFFT,
                         ProgressCallback& progress);
    IV_SynchronizedStart(const Channel& v, const SyncOptions& options, bool computeFFT);
    // Every channel of a V injection, with channel `iChannel` of the I
    // injection, with a given I channel, or alone.
    IV_SynchronizedStart(const Injection& v, const Injection& i, std::uint64_t iChannel,
                         const SyncOptions& options, bool computeFFT, ProgressCallback& progress);
    IV_SynchronizedStart(const Injection& v, const Injection& i, std::uint64_t iChannel,
                         const SyncOptions& options, bool computeFFT);
    IV_SynchronizedStart(const Injection& v, const Channel& i, const SyncOptions& options,
                         bool computeFFT, ProgressCallback& progress);
    IV_SynchronizedStart(const Injection& v, const Channel& i, const SyncOptions& options,
                         bool computeFFT);
    IV_SynchronizedStart(const Injection& v, const SyncOptions& options, bool computeFFT,
                         ProgressCallback& progress);
    IV_SynchronizedStart(const Injection& v, const SyncOptions& options, bool computeFFT);
    // The injections of the given starts of organised recordings.
    IV_SynchronizedStart(const OrganizedData& v, std::uint64_t vStart, const OrganizedData& i,
                         std::uint64_t iStart, std::uint64_t iChannel, const SyncOptions& options,
                         bool computeFFT, ProgressCallback& progress);
    IV_SynchronizedStart(const OrganizedData& v, std::uint64_t vStart, const OrganizedData& i,
                         std::uint64_t iStart, std::uint64_t iChannel, const SyncOptions& options,
                         bool computeFFT);
    IV_SynchronizedStart(const OrganizedData& v, std::uint64_t start, const SyncOptions& options,
                         bool computeFFT, ProgressCallback& progress);
    IV_SynchronizedStart(const OrganizedData& v, std::uint64_t start, const SyncOptions& options,
                         bool computeFFT);

    // The synchronisation builds the fields and hands them here.
    explicit IV_SynchronizedStart(Fields fields);
    IV_SynchronizedStart(const IV_SynchronizedStart&) = default;
    IV_SynchronizedStart(IV_SynchronizedStart&&) noexcept = default;
    IV_SynchronizedStart& operator=(const IV_SynchronizedStart&) = default;
    IV_SynchronizedStart& operator=(IV_SynchronizedStart&& other) noexcept;
    ~IV_SynchronizedStart() = default;

    // Per V channel; a number that is not one of the start's V channels
    // throws std::out_of_range "invalid map<K, T> key".
    double getCoarseVp(std::uint64_t channel) const;
    double getCoarseR(std::uint64_t channel) const;
    const Spectrum& getVFFT(std::uint64_t channel) const;
    const Quadrupole& getQuadrupole(std::uint64_t channel) const;
    std::uint64_t getVOverloadSamples(std::uint64_t channel) const;

    double getCoarseIn() const { return m_fields.coarseIn; }
    const Spectrum& getIFFT() const { return m_fields.iFFT; }
    std::uint64_t getIOverloadSamples() const { return m_fields.iOverloadSamples; }
    std::uint64_t getNStack() const { return m_fields.nStack; }
    const InjectionData& getPeriod() const { return m_fields.injection; }
    bool hasIData() const { return m_fields.iChannel != nullptr; }
    bool hasLostPPS() const { return m_fields.lostPPS; }
    bool isNoisy() const { return m_fields.noisy; }
    std::int32_t ppsOffset() const { return m_fields.ppsOffsetSeconds; }
    // The sample time of the first V channel's start; without I channel the
    // I sample time is the V one.
    const HighPrecisionTime& getVSampleTime() const;
    const HighPrecisionTime& getISampleTime() const;
    const std::vector<std::uint64_t>& getVStackSamples() const { return m_fields.vStackSamples; }
    const std::vector<std::uint64_t>& getIStackSamples() const { return m_fields.iStackSamples; }
    const HighPrecisionTime& getVStartTime() const { return m_fields.vStartTime; }
    const HighPrecisionTime& getIStartTime() const { return m_fields.iStartTime; }

    // Stack boundaries. An index that is not below the number of stack
    // samples, or an empty list, throws std::out_of_range "invalid vector
    // subscript"; sums and times that leave their range throw
    // std::overflow_error.
    std::uint64_t getVStartSample() const;
    std::uint64_t getVStartSample(std::uint64_t k) const;
    std::uint64_t getVStopSample() const;
    // Entry k plus one period in V samples.
    std::uint64_t getVStopSample(std::uint64_t k) const;
    HighPrecisionTime getVStartTime(std::uint64_t k) const;
    // An empty list throws std::runtime_error "v stack sample empty".
    HighPrecisionTime getVStopTime() const;
    HighPrecisionTime getVStopTime(std::uint64_t k) const;
    std::uint64_t getIStartSample() const;
    std::uint64_t getIStartSample(std::uint64_t k) const;
    std::uint64_t getIStopSample() const;
    std::uint64_t getIStopSample(std::uint64_t k) const;
    HighPrecisionTime getIStartTime(std::uint64_t k) const;
    // An empty list throws std::runtime_error "i stack sample empty".
    HighPrecisionTime getIStopTime() const;
    HighPrecisionTime getIStopTime(std::uint64_t k) const;

    // One result per V channel, by channel number: the drift removed by the
    // post-processing filter (none when empty) and the extractor, every
    // stack not in `rejectedStacks` processed, the values of all stacks
    // reduced by the statistic, the Cole-Cole model fitted when asked.
    // Throws std::runtime_error when the rejected stacks, the injection
    // type, the IP windows or the delays cannot be processed, and "cannot
    // extract PS" when the drift extraction fails on every channel (a
    // channel on which it fails is left out, the cause logged). A
    // cancellation seen during the stacks gives no result at all.
    std::map<std::uint64_t, ComputedInjectionResult>
    processSquare(const ProcessSquareOptions& options,
                  const std::set<std::uint64_t>& rejectedStacks, ProgressCallback& progress) const;
    std::map<std::uint64_t, ComputedInjectionResult>
    processSquare(const ProcessSquareOptions& options,
                  const std::set<std::uint64_t>& rejectedStacks) const;

    // The stack that holds time t: stack k covers the V samples above entry
    // k up to and including entry k + 1, so a time on a boundary belongs to
    // the stack that ends there. s_no_stack for a time in no stack,
    // including the first stack sample itself.
    std::uint64_t getStackIndex(const HighPrecisionTime& t) const;

private:
    using Fronts = std::vector<std::uint64_t>;
    using FrontPairs = std::pair<Fronts, Fronts>;

    // The fields of a start with an I channel, and of one without.
    static Fields synchronizedFields(const VChannels& v, const Channel& i,
                                     const SyncOptions& options, bool computeFFT,
                                     ProgressCallback& progress);
    static Fields fieldsWithoutI(const VChannels& v, const SyncOptions& options, bool computeFFT,
                                 ProgressCallback& progress);

    // The fronts of a start: paired in the I and the V channel (I fronts
    // first), found in one channel alone, or placed in V from the I fronts
    // by absolute time. `candidates` is the number of lost V fronts in a row
    // that the pairing bridges.
    static FrontPairs
    Init(const std::vector<double>& vData, const std::vector<bool>& vPPS, std::uint64_t vFirst,
         std::uint64_t vEnd, const HighPrecisionTime& vStartTime,
         const HighPrecisionTime& vSampleTime, std::uint64_t vPeriod,
         const std::vector<double>& iData, const std::vector<bool>& iPPS, std::uint64_t iFirst,
         std::uint64_t iEnd, const HighPrecisionTime& iStartTime,
         const HighPrecisionTime& iSampleTime, std::uint64_t iPeriod, const FrontDetector& detector,
         unsigned char candidates, int& ppsOffset, ProgressCallback& progress);
    static Fronts Init(const std::vector<double>& data, std::uint64_t first, std::uint64_t end,
                       std::uint64_t period, const FrontDetector& detector,
                       ProgressCallback& progress);
    static FrontPairs InitNoisy(const std::vector<bool>& vPPS, std::uint64_t vFirst,
                                std::uint64_t vEnd, const HighPrecisionTime& vStartTime,
                                const HighPrecisionTime& vSampleTime, std::uint64_t vPeriod,
                                const std::vector<double>& iData, const std::vector<bool>& iPPS,
                                std::uint64_t iFirst, std::uint64_t iEnd,
                                const HighPrecisionTime& iStartTime,
                                const HighPrecisionTime& iSampleTime, std::uint64_t iPeriod,
                                const FrontDetector& detector, int& ppsOffset,
                                ProgressCallback& progress);

    using SynchronizedProcessing::fit_data;
    using SynchronizedProcessing::getNextPeriodFront;
    using SynchronizedProcessing::getNextPhaseFront;

    std::uint64_t position(std::uint64_t channel) const;

    // What the stack processing needs of channel m (its position).
    ChannelSource channelSource(std::uint64_t m) const;

    Fields m_fields;
};
