#pragma once

#include "signalcore/model/BareIPResult.h"
#include "signalcore/model/IPPartialResult.h"

// A polarity whose parts carry their curves.
class IPResult : public virtual BareIPResult {
public:
    IPResult() = default;
    IPResult(const IPResult&) = default;
    IPResult& operator=(const IPResult&) = default;
    ~IPResult() override = default;

    IPPartialResult& getAsc() override = 0;
    const IPPartialResult& getAsc() const override = 0;
    IPPartialResult& getDesc() override = 0;
    const IPPartialResult& getDesc() const override = 0;
};
