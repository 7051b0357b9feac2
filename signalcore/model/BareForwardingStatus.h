/*
 * Passes the status interface through to a shared object of type Bare and keeps no copy of its
 * values here. Each override is a single call to the method of the same name on m_bare, so a
 * change made through this object or through another owner of the bare status shows in both at
 * once. The pointer is set in the protected constructor and dereferenced without a test, so a
 * derived class has to supply an object before the first call.
 */
#pragma once

#include "signalcore/model/DeviceStatus.h"

#include <memory>
#include <utility>

// A DeviceStatus whose every BareDeviceStatus operation, setters included,
// goes to the bare status it holds, so that both views of a start always
// agree; the derived class adds the PPS flags.
template <class Bare> class BareForwardingStatus : public DeviceStatus {
public:
    // Hands out a reference to the member pointer; a caller that must keep the status alive beyond
    // this object has to copy the shared_ptr.
    const std::shared_ptr<Bare>& getBare() const { return m_bare; }

    const std::string& getOrigFile() const override { return m_bare->getOrigFile(); }
    int getGmtOffset() const override { return m_bare->getGmtOffset(); }
    void setGmtOffset(int offset) override { m_bare->setGmtOffset(offset); }
    bool hasRx() const override { return m_bare->hasRx(); }
    double getRxBat() const override { return m_bare->getRxBat(); }
    double getRxTemp() const override { return m_bare->getRxTemp(); }
    bool hasTx() const override { return m_bare->hasTx(); }
    double getTxBat() const override { return m_bare->getTxBat(); }
    double getTxTemp() const override { return m_bare->getTxTemp(); }
    int getMultiTxKey() const override { return m_bare->getMultiTxKey(); }
    const GeographicPoint& getGps() const override { return m_bare->getGps(); }
    double getLocalX() const override { return m_bare->getLocalX(); }
    double getLocalY() const override { return m_bare->getLocalY(); }
    std::uint64_t getStart() const override { return m_bare->getStart(); }
    std::uint64_t getNsample() const override { return m_bare->getNsample(); }
    const HighPrecisionTime& getStartTime() const override { return m_bare->getStartTime(); }
    const HighPrecisionTime& getSampleTime() const override { return m_bare->getSampleTime(); }
    double getTxCurrent() const override { return m_bare->getTxCurrent(); }
    void setTxCurrent(double current) override { m_bare->setTxCurrent(current); }
    std::shared_ptr<Device> getDevice() const override { return m_bare->getDevice(); }
    double getRawOrientation() const override { return m_bare->getRawOrientation(); }
    void setStartTime(const HighPrecisionTime& startTime) override {
        m_bare->setStartTime(startTime);
    }
    std::uint32_t getTrigOffset() const override { return m_bare->getTrigOffset(); }
    std::uint32_t getTrigSynchro() const override { return m_bare->getTrigSynchro(); }
// Each use turns one (type, name) pair into a forwarding override. A type with a comma outside
// parentheses would be split into two macro arguments, so such a type needs an alias.
#define SIGNALCORE_FORWARD_TO_BARE(type, name)                                                     \
    type name() const override {                                                                   \
        return m_bare->name();                                                                     \
    }
    SIGNALCORE_STATUS_GETTERS(SIGNALCORE_FORWARD_TO_BARE)
#undef SIGNALCORE_FORWARD_TO_BARE
    std::uint8_t statRegC() const override {
        return m_bare->statRegC();
    }
    std::uint8_t statRegI() const override {
        return m_bare->statRegI();
    }
    std::uint8_t statRegP() const override {
        return m_bare->statRegP();
    }
    ElectrodeDisposition getElectrodeDisposition() const override {
        return m_bare->getElectrodeDisposition();
    }
    void setElectrodeDisposition(ElectrodeDisposition disposition) override {
        m_bare->setElectrodeDisposition(disposition);
    }
    bool isTxUsed() const override {
        return m_bare->isTxUsed();
    }

protected:
    // bare must not be null, since the forwarders rely on it. It is taken by value and moved,
    // which saves a second change of the reference count.
    explicit BareForwardingStatus(std::shared_ptr<Bare> bare) : m_bare(std::move(bare)) {}

    std::shared_ptr<Bare> m_bare;
};
