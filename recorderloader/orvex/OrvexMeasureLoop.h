#pragma once

#include "devicelink/LinkClock.h"
#include "recorderloader/orvex/OrvexMeasure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ProgressCallback;
class TPortVirt;

namespace orvex {

// The download kinds of measures.
constexpr std::int32_t s_measures_kind = 1;         // TMeasure records
constexpr std::int32_t s_z_measures_kind = 2;       // TZMeasure records
constexpr std::int32_t s_timed_z_measures_kind = 3; // TZMeasure records, each after its time

// The loop of a measure download. The system asks for each record with a
// request byte (OLD_DATADOWNLOAD: send it again, NEW_DATADOWNLOAD: taken,
// send the next); the meter answers with the measure number, for kind 3 the
// measure's time, the record and the sum of the record's bytes from byte 12
// on, until it sends the number 0xFFFFFFFF or one above the last asked for.
// An answer that does not come whole is asked for again after a pause.
class MeasureLoop {
public:
    enum class End { meterEnded, cancelled };

    // The records taken go to the vector of their kind.
    MeasureLoop(TPortVirt& port, LinkClock& clock, ProgressCallback& progress, std::int32_t kind,
                std::uint32_t first, std::uint32_t last, std::vector<TMeasure>& measures,
                std::vector<TZMeasure>& zMeasures);

    // Looks at the cancellation before each request. Throws
    // std::runtime_error "no valid measure after <n> requests" when
    // MAX_MEASURE_ATTEMPTS requests in a row bring no record, and
    // "the meter sent more measures than asked for" past the range asked for
    // (at most MAX_MEASURES).
    End run();

private:
    struct Exchange {
        std::uint32_t number = 0;
        std::uint32_t time = 0;
        std::string record;
        std::uint32_t checksum = 0;

        bool operator==(const Exchange&) const = default;
    };

    void countAttempt();
    std::optional<Exchange> receiveRecord(std::uint32_t number);
    void pauseAndClear(LinkClock::Duration pause);
    void judge(const Exchange& exchange);
    bool passes(const Exchange& exchange) const;
    void acknowledge(std::uint32_t number);
    void store(const Exchange& exchange);
    int barPosition(std::uint32_t number) const;

    TPortVirt& m_port;
    LinkClock& m_clock;
    ProgressCallback& m_progress;
    std::int32_t m_kind;
    std::uint32_t m_first;
    std::uint32_t m_last;
    std::vector<TMeasure>& m_measures;
    std::vector<TZMeasure>& m_z_measures;
    std::uint8_t m_request;
    int m_attempts = 0;
    std::uint64_t m_acknowledged = 0;
    std::uint64_t m_capacity;
    // The last record refused for its checksum.
    std::optional<Exchange> m_refused;
};

} // namespace orvex
