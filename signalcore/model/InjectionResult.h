#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/BareInjectionResult.h"
#include "signalcore/model/IPResult.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// A result with its bulky data: the stacks of both channels, the stacked
// period of each and its error, and polarities whose parts carry curves.
//
// A stack is one half period of one polarity: half of getVStackData in V
// samples (of getIStackData in I samples). The V operations need a V channel
// and the I operations an I channel (std::logic_error otherwise); those that
// read a stack throw std::out_of_range "invalid vector subscript" past the
// end of the stack list, and for an empty list.
class InjectionResult : public virtual BareInjectionResult {
public:
    using StackList = std::vector<std::pair<std::uint64_t, StackPhase>>;

    InjectionResult() = default;
    InjectionResult(const InjectionResult&) = default;
    InjectionResult& operator=(const InjectionResult&) = default;
    ~InjectionResult() override = default;

    // Counted over getStackSamplesV.
    std::uint64_t getNStack(StackPhase phase) const override;
    std::uint64_t getNStack() const override;
    std::map<StackPhase, std::uint64_t> getNStackPhase() const override;
    // The size of getVStackData.
    std::uint64_t getPeriodV() const override;

    // One entry per stack: its first sample in its channel and its phase, in
    // increasing sample order.
    virtual const StackList& getStackSamplesV() const = 0;
    virtual const StackList& getStackSamplesI() const = 0;
    // The stacked signal of one whole period, and the error of each value.
    virtual const std::vector<double>& getVStackData() const = 0;
    virtual const std::vector<double>& getIStackData() const = 0;
    virtual const std::vector<double>& getVStackError() const = 0;
    virtual const std::vector<double>& getIStackError() const = 0;
    IPResult& getNegResult() override = 0;
    const IPResult& getNegResult() const override = 0;
    IPResult& getPosResult() override = 0;
    const IPResult& getPosResult() const override = 0;

    // First sample of the first stack, or of stack `stack`.
    std::uint64_t getVStartSample() const;
    std::uint64_t getVStartSample(std::uint64_t stack) const;
    std::uint64_t getVStackSample(std::uint64_t stack) const;
    // Just after the last (or that) stack: its start + half the period.
    std::uint64_t getVStopSample() const;
    std::uint64_t getVStopSample(std::uint64_t stack) const;
    std::uint64_t getIStartSample() const;
    std::uint64_t getIStartSample(std::uint64_t stack) const;
    std::uint64_t getIStackSample(std::uint64_t stack) const;
    std::uint64_t getIStopSample() const;
    std::uint64_t getIStopSample(std::uint64_t stack) const;

    // The instants of those samples in their start (its getTime); a sample
    // index whose instant a time cannot hold throws std::overflow_error.
    HighPrecisionTime getVStartTime() const;
    HighPrecisionTime getVStartTime(std::uint64_t stack) const;
    HighPrecisionTime getVStackTime(std::uint64_t stack) const;
    HighPrecisionTime getVStopTime() const;
    HighPrecisionTime getVStopTime(std::uint64_t stack) const;
    HighPrecisionTime getIStartTime() const;
    HighPrecisionTime getIStartTime(std::uint64_t stack) const;
    HighPrecisionTime getIStackTime(std::uint64_t stack) const;
    HighPrecisionTime getIStopTime() const;
    HighPrecisionTime getIStopTime(std::uint64_t stack) const;

    // The V stack that holds the instant and its phase: stack i from its
    // start sample up to the start of stack i + 1, the last stack up to its
    // stop sample. (UINT64_MAX, StackPhase::None) before the first stack and
    // from the end of the last one.
    std::pair<std::uint64_t, StackPhase> getStackIndex(const HighPrecisionTime& time) const;

    // The weighted decay curve of the ascending (true) or descending parts,
    // its error and relative error, as getMIp and its companions.
    std::vector<double> getIpCurve(bool ascending) const;
    std::vector<double> getIpCurveError(bool ascending) const;
    std::vector<double> getIpCurveRelativeError(bool ascending) const;

    // The V samples with the drift removed by the result's drift extractor;
    // empty when the V channel carries no samples. Throws
    // std::runtime_error "unknown ps extractor" for an extractor name that
    // no type is registered under.
    std::vector<double> getPS() const;

private:
    // The channel's start, or std::logic_error.
    std::shared_ptr<BareDeviceStatus> vStatus() const;
    std::shared_ptr<BareDeviceStatus> iStatus() const;
};
