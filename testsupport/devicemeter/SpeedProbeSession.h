#pragma once

#include "testsupport/devicemeter/MeterSession.h"

#include <string>

namespace devicemeter {

// The meter's side of the speed handshake: it answers a heard probe '@'
// (after ignoring some) with '@' followed at once by its identification
// bytes, and finishes.
class SpeedProbeSession : public MeterSession {
public:
    SpeedProbeSession(int ignoredProbes, std::string identification);

    // Two identification lines as the meter sends them, each ended by CR LF.
    static std::string identificationLines(const std::string& first, const std::string& second);

    void receive(std::uint8_t byte, MeterLine& line) override;
    bool finished() const override { return m_finished; }

private:
    int m_ignored;
    std::string m_identification;
    int m_probes = 0;
    bool m_finished = false;
};

} // namespace devicemeter
