#pragma once

#include "signalcore/model/BareIPPartialResult.h"

#include <vector>

// A part with its decay curve: one value per V sample from the first to the
// last IP-window boundary, and the error of each.
class IPPartialResult : public virtual BareIPPartialResult {
public:
    IPPartialResult() = default;
    IPPartialResult(const IPPartialResult&) = default;
    IPPartialResult& operator=(const IPPartialResult&) = default;
    ~IPPartialResult() override = default;

    virtual const std::vector<double>& getCurve() const = 0;
    virtual const std::vector<double>& getCurveError() const = 0;
};
