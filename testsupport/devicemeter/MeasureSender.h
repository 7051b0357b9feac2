#pragma once

#include "testsupport/devicemeter/MeterFault.h"
#include "testsupport/devicemeter/MeterSession.h"

#include <cstdint>
#include <string>
#include <vector>

namespace devicemeter {

// The Orvex sending its measure records: it answers each request byte (15:
// the current record again, 85: taken, the next one; the first request
// asks for the first record) with the measure number, for timed records the
// measure's time, the record and the 32-bit sum of the record's bytes from
// byte 12 on. Asked for the record after the last, it sends the end number
// and finishes. Other bytes are heard and not answered.
class MeasureSender : public MeterSession {
public:
    struct Measure {
        std::uint32_t number = 0;
        std::string record;
        std::uint32_t time = 0;
    };

    struct Script {
        // Each record after its time (download kind 3).
        bool timed = false;
        std::uint32_t endNumber = 0xFFFFFFFF;
        // By measure index, 0 first.
        FaultSchedule faults{};
    };

    MeasureSender(std::vector<Measure> measures, Script script);

    // The checksum the meter sends with a record.
    static std::uint32_t checksum(const std::string& record);

    void receive(std::uint8_t byte, MeterLine& line) override;
    bool finished() const override { return m_finished; }

    // Every byte heard, in order.
    const std::string& requests() const { return m_requests; }

private:
    void serve(MeterLine& line);
    std::string answer(const Measure& measure, MeterFault fault) const;

    std::vector<Measure> m_measures;
    Script m_script;
    std::size_t m_current = 0;
    bool m_started = false;
    int m_servings = 0;
    std::string m_requests;
    bool m_finished = false;
};

} // namespace devicemeter
