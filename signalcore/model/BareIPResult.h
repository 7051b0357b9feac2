#pragma once

#include "signalcore/model/BareIPPartialResult.h"

// One polarity of a result: its polarisation voltage Vp and injected current
// In (In is negative for the negative polarity as the processing stores it)
// with their errors, and its two parts. The order of the virtual operations
// is part of the interface.
class BareIPResult {
public:
    BareIPResult() = default;
    BareIPResult(const BareIPResult&) = default;
    BareIPResult& operator=(const BareIPResult&) = default;
    virtual ~BareIPResult() = default;

    virtual double getPolarizationVoltage() const = 0;
    virtual double getInjectedCurrent() const = 0;
    virtual double getPolarizationVoltageError() const = 0;
    virtual double getInjectedCurrentError() const = 0;
    virtual BareIPPartialResult& getAsc() = 0;
    virtual const BareIPPartialResult& getAsc() const = 0;
    virtual BareIPPartialResult& getDesc() = 0;
    virtual const BareIPPartialResult& getDesc() const = 0;
    virtual void setInjectionCurrent(double current) = 0;
    virtual void reversePolarity() = 0;

    // Vp / In. With |In| below the smallest normal double: an infinity of
    // the sign opposite to Vp's sign bit (-inf for Vp >= +0).
    double getResistance() const;
    // +inf with |In| below the smallest normal double.
    double getResistanceError() const;
    // +inf with |In| or |Vp| below the smallest normal double.
    double getResistanceRelativeError() const;
};
