/*
 * Answers the setting getters of IV_Channel by asking a shared bare channel at the moment of the
 * call, so a change made through another owner of that object shows here at once. Bare needs no
 * particular base class, only members that fit these calls.
 */
#pragma once

#include "signalcore/model/IV_Channel.h"

#include <memory>
#include <utility>

// An IV_Channel whose every setting of the channel goes to the bare channel
// it holds; the derived class adds the samples, the overload flags and the
// start.
template <class Bare> class BareForwardingChannel : public IV_Channel {
public:
    const std::shared_ptr<Bare>& getBare() const { return m_bare; }

    std::uint64_t getChannel() const override { return m_bare->getChannel(); }
    double getRsCheck() const override { return m_bare->getRsCheck(); }
    double getMaxRxV() const override { return m_bare->getMaxRxV(); }
    std::uint8_t getGainIndex() const override { return m_bare->getGainIndex(); }
    bool isABused() const override { return m_bare->isABused(); }
    bool isMNused() const override { return m_bare->isMNused(); }
    double getGain() const override { return m_bare->getGain(); }
    double getOffset() const override { return m_bare->getOffset(); }
    bool isGapFiller() const override { return m_bare->isGapFiller(); }
    std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const override {
        return m_bare->getBareDeviceStatus();
    }
    const Quadrupole& getQuadrupole() const override {
        // A const shared_ptr still gives access to a non-const Bare, so without as_const this
        // would call the mutable overload.
        return std::as_const(*m_bare).getQuadrupole();
    }
    Quadrupole& getQuadrupole() override { return m_bare->getQuadrupole(); }
    bool getIsV() const override { return m_bare->getIsV(); }

protected:
    // Requires a non-null pointer, since the getters dereference it directly.
    explicit BareForwardingChannel(std::shared_ptr<Bare> bare) : m_bare(std::move(bare)) {}

    std::shared_ptr<Bare> m_bare;
};
