/*
 * Runs the request-and-answer rounds of a measure download and appends the decoded records to the
 * caller's vectors. Each round in run() sends one request byte and reads a number; receiveRecord()
 * collects the rest of the answer and judge() decides whether it is acknowledged or refused.
 * m_request carries that verdict into the next round, m_refused keeps a refused answer for
 * comparison with a later one, and m_attempts bounds the rounds that bring nothing.
 */
#include "recorderloader/orvex/OrvexMeasureLoop.h"

#include "commonkit/ProgressCallback.h"
#include "devicelink/TPortVirt.h"
#include "devicelink/WireFormat.h"
#include "journal/Journal.h"
#include "recorderloader/orvex/OrvexWire.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace orvex {

namespace {

constexpr std::uint32_t s_end_of_measures = 0xFFFFFFFF;
constexpr int s_answer_timeout_ms = 1000;
constexpr LinkClock::Duration s_settling{300};
constexpr LinkClock::Duration s_pause_after_no_number{200};
constexpr LinkClock::Duration s_pause_after_short_record{1000};
constexpr LinkClock::Duration s_pause_after_no_checksum{500};

// Positions are int, but the difference of two uint32 values needs 64 bits: a range of 4294967296
// becomes 2147483647, and a negative difference becomes 0.
int clampedToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

std::uint32_t checksumOf(const std::string& record) {
    // The name in bytes 0-11 stays outside the sum. The record must hold at least 12 bytes, which
    // receiveRecord() ensures by sizing it to 236 or 272.
    return std::accumulate(record.begin() + static_cast<std::ptrdiff_t>(s_checked_from),
                           record.end(), std::uint32_t{0}, [](std::uint32_t sum, char byte) {
                               // Where char is signed, a byte 0xFF would add -1 instead of 255
                               // without the cast.
                               return sum + static_cast<unsigned char>(byte);
                           });
}

} // namespace

// The capacity counts both ends of the range in 64 bits: 5 to 9 gives 5, a reversed range 9 to 5
// gives -3 and so 0. The port, clock, progress and vectors are held by reference and must outlive
// the loop.
MeasureLoop::MeasureLoop(TPortVirt& port, LinkClock& clock, ProgressCallback& progress,
                         std::int32_t kind, std::uint32_t first, std::uint32_t last,
                         std::vector<TMeasure>& measures, std::vector<TZMeasure>& zMeasures)
    : m_port(port), m_clock(clock), m_progress(progress), m_kind(kind), m_first(first),
      m_last(last), m_measures(measures), m_z_measures(zMeasures),
      m_request(SamrelOrvex_File::OLD_DATADOWNLOAD),
      m_capacity(std::clamp<std::int64_t>(std::int64_t{last} - first + 1, 0,
                                          SamrelOrvex_File::MAX_MEASURES)) {}

MeasureLoop::End MeasureLoop::run() {
    m_progress.SetPos(0);
    m_progress.SetRange(0, clampedToInt(std::int64_t{m_last} - m_first + 1), 1);
    m_clock.sleep(s_settling);
    while (!m_progress.IsCancelled()) {
        countAttempt();
        m_port.putCom(m_request);
        // Reset before the answer is read, so every round that does not reach acknowledge() asks
        // for the same record again.
        m_request = SamrelOrvex_File::OLD_DATADOWNLOAD;
        const std::optional<std::uint32_t> number = receiveWord(m_port, s_answer_timeout_ms);
        if (!number) {
            pauseAndClear(s_pause_after_no_number);
            continue;
        }
        // The end mark needs its own test: when m_last is itself 0xFFFFFFFF, no number can lie
        // above it.
        if (*number == s_end_of_measures || *number > m_last) {
            return End::meterEnded;
        }
        if (const std::optional<Exchange> exchange = receiveRecord(*number)) {
            judge(*exchange);
        }
    }
    return End::cancelled;
}

void MeasureLoop::countAttempt() {
    // Counted before sending, so 20 fruitless requests go out and the 21st attempt throws. A
    // refused checksum counts just like a silence.
    if (++m_attempts > SamrelOrvex_File::MAX_MEASURE_ATTEMPTS) {
        throw std::runtime_error("no valid measure after " +
                                 std::to_string(SamrelOrvex_File::MAX_MEASURE_ATTEMPTS) +
                                 " requests");
    }
}

// The rest of the meter's answer; none, after the pause, when a part of it
// does not come.
std::optional<MeasureLoop::Exchange> MeasureLoop::receiveRecord(std::uint32_t number) {
    const std::size_t size =
        m_kind == s_measures_kind ? TMeasure::s_wire_size : TZMeasure::s_wire_size;
    Exchange exchange{number, 0, std::string(size, '\0'), 0};
    if (m_kind == s_timed_z_measures_kind) {
        std::array<char, 4> time{};
        // The time is not covered by the checksum, but it takes part in the comparison of repeated
        // answers in passes().
        if (!receiveBytes(m_port, time, s_answer_timeout_ms)) {
            pauseAndClear(s_pause_after_short_record);
            return std::nullopt;
        }
        exchange.time = devicelink::readLittleEndian32(time);
    }
    if (!receiveBytes(m_port, exchange.record, s_answer_timeout_ms)) {
        pauseAndClear(s_pause_after_short_record);
        return std::nullopt;
    }
    const std::optional<std::uint32_t> checksum = receiveWord(m_port, s_answer_timeout_ms);
    if (!checksum) {
        pauseAndClear(s_pause_after_no_checksum);
        return std::nullopt;
    }
    exchange.checksum = *checksum;
    return exchange;
}

void MeasureLoop::pauseAndClear(LinkClock::Duration pause) {
    // Clearing after the pause also drops late bytes of the broken answer; cleared first, they
    // could be read as the next measure number.
    m_clock.sleep(pause);
    m_port.clearRxBuffer();
}

// An empty slot is acknowledged whatever its checksum, and not kept; any
// other record is kept once it passes.
void MeasureLoop::judge(const Exchange& exchange) {
    if (nameOfRecord(exchange.record) == s_no_data_stored) {
        acknowledge(exchange.number);
        return;
    }
    if (!passes(exchange)) {
        // Stays until the next acknowledgement or refusal; an incomplete answer in between does
        // not erase it.
        m_refused = exchange;
        return;
    }
    // Must come before store(): it throws once the capacity is used up, so the surplus record is
    // never added.
    acknowledge(exchange.number);
    store(exchange);
}

// A record passes with the right sum; one refused before passes without it
// only when the meter sends it again byte for byte, the same wrong sum
// included (a meter that sums differently).
bool MeasureLoop::passes(const Exchange& exchange) const {
    if (checksumOf(exchange.record) == exchange.checksum) {
        return true;
    }
    // An empty m_refused differs from every exchange, so a first wrong sum is always refused.
    // Number and time must match too.
    if (m_refused != exchange) {
        return false;
    }
    Journal::warning() << "SamrelOrvex_File: measure " << exchange.number
                       << " taken without a valid checksum: sent twice alike, with the checksum "
                       << exchange.checksum << std::endl;
    return true;
}

void MeasureLoop::acknowledge(std::uint32_t number) {
    // Empty slots use up capacity as well. For the range 5 to 9 the sixth acknowledgement throws.
    if (m_acknowledged == m_capacity) {
        throw std::runtime_error("the meter sent more measures than asked for");
    }
    ++m_acknowledged;
    m_attempts = 0;
    m_refused.reset();
    // Only noted here: the byte goes out in the next round, after the cancellation check.
    m_request = SamrelOrvex_File::NEW_DATADOWNLOAD;
    m_progress.SetPos(barPosition(number));
}

void MeasureLoop::store(const Exchange& exchange) {
    if (m_kind == s_measures_kind) {
        // The fixed-size span does not check the length; it relies on receiveRecord() having sized
        // the record by the same m_kind.
        m_measures.push_back(TMeasure::fromBytes(std::span<const char, TMeasure::s_wire_size>(
            exchange.record.data(), TMeasure::s_wire_size)));
    } else {
        // For kind 2 no time was received, so exchange.time is still 0.
        m_z_measures.push_back(
            TZMeasure::fromBytes(std::span<const char, TZMeasure::s_wire_size>(
                                     exchange.record.data(), TZMeasure::s_wire_size),
                                 exchange.time));
    }
}

int MeasureLoop::barPosition(std::uint32_t number) const {
    return clampedToInt(std::int64_t{number} - m_first);
}

} // namespace orvex
