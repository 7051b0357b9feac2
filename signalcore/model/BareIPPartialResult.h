#pragma once

#include <vector>

// One part of one polarity of a result: the ascending or the descending part
// of the IP decay, without its curve. The order of the virtual operations is
// part of the interface.
class BareIPPartialResult {
public:
    BareIPPartialResult() = default;
    BareIPPartialResult(const BareIPPartialResult&) = default;
    BareIPPartialResult& operator=(const BareIPPartialResult&) = default;
    virtual ~BareIPPartialResult() = default;

    virtual double getIp() const = 0;
    virtual double getIpError() const = 0;
    virtual double getColeColeM() const = 0;
    virtual double getColeColeTau() const = 0;
    virtual double getColeColeC() const = 0;
    virtual double getColeColeMError() const = 0;
    virtual double getColeColeTauError() const = 0;
    virtual double getColeColeCError() const = 0;
    // One chargeability per IP window, and its error.
    virtual const std::vector<double>& getMIp() const = 0;
    virtual const std::vector<double>& getMIpError() const = 0;
};
