#pragma once

#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"

#include <memory>
#include <utility>

namespace exporttests {

// A stored result seen through another V channel.
class SwappedVResult : public ProjectInjectionResult {
public:
    // Copies the stored result, so everything but the V channel answers as before.
    SwappedVResult(const ProjectInjectionResult& stored, std::shared_ptr<BareIV_Channel> v)
        : ProjectInjectionResult(stored), m_v(std::move(v)) {}

    std::shared_ptr<BareIV_Channel> getVChan() const override { return m_v; }

private:
    std::shared_ptr<BareIV_Channel> m_v;
};

// A project channel that has lost its start.
class StartlessChannel : public ProjectBareIV_Channel {
public:
    explicit StartlessChannel(const ProjectBareIV_Channel& channel)
        : ProjectBareIV_Channel(channel) {}

    // Everything else still comes from the copied project channel, so the missing start is the one
    // difference.
    std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const override { return nullptr; }
};

// A channel of no project that answers as the project channel it holds.
class ForeignChannel : public BareIV_Channel {
public:
    explicit ForeignChannel(std::shared_ptr<BareIV_Channel> held) : m_held(std::move(held)) {}

    std::uint64_t getChannel() const override { return m_held->getChannel(); }
    double getRsCheck() const override { return m_held->getRsCheck(); }
    double getMaxRxV() const override { return m_held->getMaxRxV(); }
    std::uint8_t getGainIndex() const override { return m_held->getGainIndex(); }
    bool isABused() const override { return m_held->isABused(); }
    bool isMNused() const override { return m_held->isMNused(); }
    double getGain() const override { return m_held->getGain(); }
    double getOffset() const override { return m_held->getOffset(); }
    bool isGapFiller() const override { return m_held->isGapFiller(); }
    std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const override {
        return m_held->getBareDeviceStatus();
    }
    const Quadrupole& getQuadrupole() const override {
        // The pointer gives non-const access even in a const method; as_const picks the const
        // overload of the held channel.
        return std::as_const(*m_held).getQuadrupole();
    }
    // Changes made through this reference reach the held channel itself.
    Quadrupole& getQuadrupole() override { return m_held->getQuadrupole(); }
    bool getIsV() const override { return m_held->getIsV(); }

private:
    std::shared_ptr<BareIV_Channel> m_held;
};

} // namespace exporttests
