#pragma once

#include "electrodegeometry/Quadrupole.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/BareIPResult.h"
#include "signalcore/model/BareIV_Channel.h"
#include "signalcore/model/InjectionType.h"
#include "signalcore/model/ResultTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the processing makes of one V channel synchronised with one injection
// sequence, without the bulky data: both polarities, the IP windows, the
// electrodes, the channels and the processing choices. The order of the
// virtual operations is part of the interface.
//
// The combined values weight the two polarities by their stack counts n+ and
// n- (the counts of StackPhase::Positive and StackPhase::Negative); the
// negative polarity's Vp and In enter with their sign reversed. A result
// without stacks of either polarity gives NaN for the weighted means.
class BareInjectionResult {
public:
    using FilterList = std::vector<std::pair<std::string, std::uint64_t>>;

    BareInjectionResult() = default;
    BareInjectionResult(const BareInjectionResult&) = default;
    BareInjectionResult& operator=(const BareInjectionResult&) = default;
    virtual ~BareInjectionResult() = default;

    // V stacks of that phase; of either polarity; per phase (None included).
    virtual std::uint64_t getNStack(StackPhase phase) const = 0;
    virtual std::uint64_t getNStack() const = 0;
    virtual std::map<StackPhase, std::uint64_t> getNStackPhase() const = 0;
    virtual const std::string& getOrigFile() const = 0;
    virtual const std::string& getSeqFile() const = 0;
    virtual bool getIgnore() const = 0;
    virtual bool getIgnoreM() const = 0;
    virtual void setIgnore(bool ignore) = 0;
    virtual void setIgnoreM(bool ignore) = 0;
    virtual BareIPResult& getNegResult() = 0;
    virtual const BareIPResult& getNegResult() const = 0;
    virtual BareIPResult& getPosResult() = 0;
    virtual const BareIPResult& getPosResult() const = 0;
    virtual double getSpontaneousPotential() const = 0;
    virtual double getSpontaneousPotentialError() const = 0;
    virtual std::shared_ptr<BareIV_Channel> getVChan() const = 0;
    // Empty for a V-only result.
    virtual std::shared_ptr<BareIV_Channel> getIChan() const = 0;
    // V delay and V end of the period data, in V samples.
    virtual std::uint64_t getVDelay() const = 0;
    virtual std::uint64_t getVEnd() const = 0;
    // The n + 1 IP-window boundaries of n windows, in V samples.
    virtual const std::vector<std::uint64_t>& getTM() const = 0;
    virtual Quadrupole& getQuadrupole() = 0;
    virtual const Quadrupole& getQuadrupole() const = 0;
    virtual bool getLostPPS() const = 0;
    virtual int getPPSOffset() const = 0;
    virtual bool isNoisy() const = 0;
    virtual InjectionType getInjectionType() const = 0;
    virtual bool isRXOnly() const = 0;
    virtual const std::string& getFrontDetectorName() const = 0;
    // The smoothing filters, as (registered name, parameter) in order.
    virtual const FilterList& getDataFilters() const = 0;
    virtual const std::string& getPSExtractor() const = 0;
    virtual const FilterList& getPostProcessingFilters() const = 0;
    virtual std::uint64_t getOverloadedSamplesV() const = 0;
    virtual std::uint64_t getOverloadedSamplesI() const = 0;
    virtual StatisticFunctionType getStatFunction() const = 0;
    // The injection period in V samples.
    virtual std::uint64_t getPeriodV() const = 0;
    // Values of a resistivity meter's record; 0 for a computed result.
    virtual double waterDepth() const = 0;
    virtual double waterResistivity() const = 0;
    virtual std::uint32_t samrelNumber() const = 0;
    virtual std::uint32_t trigSyncChannel() const = 0;
    virtual std::uint16_t spacing10cm() const = 0;
    virtual std::uint16_t offsetSounderCm() const = 0;
    virtual std::uint16_t delayBeforeAcquisition() const = 0;
    virtual PolarizationComputeType getPolarizationComputeType() const = 0;
    virtual ResultComputationType getComputationType() const = 0;
    virtual void setComputationType(ResultComputationType type) = 0;

    // Weighted Vp and In of both polarities, their errors and relative errors.
    double getPolarizationVoltage() const;
    double getPolarizationVoltageError() const;
    double getPolarizationVoltageRelativeError() const;
    double getInjectedCurrent() const;
    double getInjectedCurrentError() const;
    double getInjectedCurrentRelativeError() const;
    // N / D with N = n+ Vp+ - n- Vp-, D = n+ In+ - n- In-. When In+ and In-
    // are equal (to the smallest normal double) an infinity of the sign
    // opposite to the sign bit of Vp+ - Vp-.
    double getResistance() const;
    double getResistanceError() const;
    double getResistanceRelativeError() const;
    // The resistance times the quadrupole's geometric factor; a factor that
    // cannot be computed counts as 1, with a warning naming the quadrupole.
    double getResistivity() const;
    // False when the quadrupole's geometric factor cannot be computed, so
    // that getResistivity is the resistance itself.
    bool hasGeometricFactor() const;
    // The resistance error as it stands (not multiplied by the factor).
    double getResistivityError() const;
    // The resistance times the factor from the raw coordinates.
    double getResistivityRaw(bool fullSpace) const;
    // Weighted chargeability of the ascending (true) or descending parts.
    double getIp(bool ascending) const;
    double getIpError(bool ascending) const;
    double getIpRelativeError(bool ascending) const;
    // (R+ - R-) / (R+ + R-) of the two polarities' resistances.
    double getAssymetry() const;
    double getAssymetryError() const;
    double getAssymetryRelativeError() const;
    // Descending chargeability x 1000 x scale / resistivity; 0 for a zero
    // resistivity.
    double getMetalFactor(double scale) const;
    // The V channel's Rs check. Throws std::logic_error without V channel.
    double getRsCheck() const;
    // Per IP window, weighted over both polarities; sized by the positive
    // polarity. Throws std::out_of_range "invalid vector subscript" when a
    // vector of the negative polarity (or the positive errors) is shorter.
    std::vector<double> getMIp(bool ascending) const;
    std::vector<double> getMIpError(bool ascending) const;
    std::vector<double> getMIpRelativeError(bool ascending) const;
    // V sample time x getPeriodV. Throws std::logic_error without V channel.
    HighPrecisionTime getPeriod() const;
    // The on-time of one polarity, from the period and the injection type.
    HighPrecisionTime getInjectionTime() const;
    // The channels' starts; empty without the channel.
    std::shared_ptr<BareDeviceStatus> getVDevice() const;
    std::shared_ptr<BareDeviceStatus> getIDevice() const;
    // Neither A nor B (M nor N) is at infinity; false for an empty slot.
    bool isABdipole() const;
    bool isMNdipole() const;
    // "<I device>_<I start>_<I channel>-<V device>_<V start>_<V channel>",
    // the I part only with an I device name and an I start other than
    // UINT64_MAX.
    static std::string generateName(const std::string& vDevice, std::uint64_t vStart,
                                    std::uint64_t vChannel, const std::string& iDevice,
                                    std::uint64_t iStart, std::uint64_t iChannel);
    // The same from the starts; empty without V start, V part only without
    // I start.
    static std::string generateName(const std::shared_ptr<BareDeviceStatus>& vStatus,
                                    std::uint64_t vChannel,
                                    const std::shared_ptr<BareDeviceStatus>& iStatus,
                                    std::uint64_t iChannel);
    // generateName of the two channels.
    std::string getName() const;

    // Reverses both polarities.
    void reversePolarity();
    // In of the positive polarity becomes `current`, of the negative -current.
    void setInjectionCurrent(double current);
    // The quadrupole becomes A, B of the I channel with M, N of the V channel
    // (with the flag and an I channel), else the V channel's. Throws
    // std::logic_error without V channel.
    void useIPos(bool useIPosition);

protected:
    // Told by useIPos after the quadrupole was set.
    virtual void updateUseIPos(bool useIPosition) = 0;

    // The V channel, or std::logic_error "result has no V channel".
    std::shared_ptr<BareIV_Channel> requireVChan() const;
    // The channel's start, or std::logic_error naming the missing side.
    static std::shared_ptr<BareDeviceStatus>
    requireStatus(const std::shared_ptr<BareIV_Channel>& channel, const char* side);

private:
    // The resistance times `factor()`, or the resistance with a warning
    // naming the quadrupole when the factor throws.
    template <class Factor> double timesFactorOrOne(Factor factor) const;
};
