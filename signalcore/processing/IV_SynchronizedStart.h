#pragma once

#include "electrodegeometry/Quadrupole.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/BareIV_Channel.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/processing/ProcessSquareOptions.h"
#include "signalcore/processing/StackBoundaries.h"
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
        std::vector<std::vector<double>> vData;
        // Without an I channel, one value: the transmitter current.
        std::vector<double> iData;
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
    using SynchronizedProcessing::fit_data;
    using SynchronizedProcessing::getNextPeriodFront;
    using SynchronizedProcessing::getNextPhaseFront;

    std::uint64_t position(std::uint64_t channel) const;

    // What the stack processing needs of channel m (its position).
    ChannelSource channelSource(std::uint64_t m) const;

    Fields m_fields;
};
