/*
 * Judges the newest record of a start against the one or two before it. The rule and its period
 * are fixed when the object is made; judge() first asks whether the record follows, and if not,
 * whether one wrong counter bit could explain it. The suspicion kept in m_suspect links one call
 * to the next, so judge() must run once for each appended record, in order. The caller removes the
 * records that a Broken judgement counts as dropped.
 */
#include "readers/jnrloader/JnrContinuity.h"

#include <bit>
#include <stdexcept>

namespace {

constexpr std::int64_t s_second_ns = 1'000'000'000;
// 62500 ticks make one second.
constexpr std::int64_t s_tick_ns = 16'000;
constexpr std::int64_t s_same_second_tolerance_ns = 200'000;
constexpr std::int64_t s_next_second_tolerance_ns = 800'000;

// Nanoseconds need 64 bits: a date of 1'700'000'000 gives 1.7e18, still below the signed limit of
// about 9.2e18.
std::int64_t instant(std::int64_t date, std::int64_t counter) {
    return date * s_second_ns + counter * s_tick_ns;
}

std::int64_t instant(const JNR_FileData& record) {
    return instant(record.get_start_date(), record.get_comp_10ms());
}

bool within(std::int64_t value, std::int64_t centre, std::int64_t tolerance) {
    return centre - tolerance <= value && value <= centre + tolerance;
}

// The times of two consecutive records under the clock rule. A record whose
// counter is 0 may still carry the date of the second before it: with the
// same date as the record before, it is read one second later; a record of
// counter 0 followed by one dated a second later is read in that second.
struct ClockPair {
    std::int64_t previous;
    std::int64_t record;
    // Taken after the dates were adjusted; it selects the tighter tolerance.
    bool sameSecond;
};

ClockPair clockPair(const JNR_FileData& previous, const JNR_FileData& record) {
    std::int64_t previousDate = previous.get_start_date();
    std::int64_t recordDate = record.get_start_date();
    // Date 100 with counter 62000 followed by date 100 with counter 0 reads as 100.992 s and 101
    // s, 8 ms apart instead of 992 ms backwards.
    if (record.get_comp_10ms() == 0 && recordDate == previousDate)
        ++recordDate;
    else if (previous.get_comp_10ms() == 0 && recordDate == previousDate + 1)
        ++previousDate;
    return {instant(previousDate, previous.get_comp_10ms()),
            instant(recordDate, record.get_comp_10ms()), recordDate == previousDate};
}

// Both values are cut to 32 bits, so a negative expected counter is compared by its two's
// complement pattern.
int differingBits(std::int64_t expected, std::int32_t counter) {
    return std::popcount(static_cast<std::uint32_t>(expected) ^
                         static_cast<std::uint32_t>(counter));
}

} // namespace

JnrContinuity JnrContinuity::of(const JNR_Start& start) {
    // Version 302000022 itself still falls under the counter rule.
    if (start.header.get_version() <= s_last_counter_version)
        return JnrContinuity(Rule::Counter, 1, start.resumed);
    return JnrContinuity(Rule::Clock, start.header.get_sampling().toNanoseconds(), start.resumed);
}

// The span must hold at least the record to judge, since back() is taken before any size test.
JnrContinuity::Judgement JnrContinuity::judge(std::span<const JNR_FileData> records) {
    const JNR_FileData& record = records.back();
    if (records.size() == 1) {
        if (m_rule == Rule::Counter && !m_resumed && record.get_comp_10ms() != 0)
            throw std::logic_error("corrupted file : sample numbering does not start at 0");
        return {Verdict::Accepted};
    }
    const JNR_FileData& previous = records[records.size() - 2];
    // Following a suspect record proves a real jump, not a flipped bit: after 7, 12, 13 both 12
    // and 13 leave the start.
    if (follows(previous, record))
        return m_suspect ? breakStart() : Judgement{Verdict::Accepted};
    // After 7 the counter 12 is suspect, as it differs from 8 in one bit. The next record, 9,
    // passes this test too (13 against 9) and is confirmed below as 7 + 2.
    if (differingBits(expectedCounter(previous, record), record.get_comp_10ms()) != 1)
        return breakStart();
    if (!m_suspect) {
        m_suspect = true;
        return {Verdict::Suspect};
    }
    // A suspect record always has two records before it.
    if (!isFlippedCopy(records[records.size() - 3], previous, record))
        return breakStart();
    m_suspect = false;
    return {Verdict::FlipConfirmed};
}

bool JnrContinuity::follows(const JNR_FileData& previous, const JNR_FileData& record) const {
    if (m_rule == Rule::Counter)
        return std::int64_t{record.get_comp_10ms()} == std::int64_t{previous.get_comp_10ms()} + 1;
    const ClockPair times = clockPair(previous, record);
    const std::int64_t tolerance =
        times.sameSecond ? s_same_second_tolerance_ns : s_next_second_tolerance_ns;
    return within(times.record, times.previous + m_period, tolerance);
}

std::int64_t JnrContinuity::expectedCounter(const JNR_FileData& previous,
                                            const JNR_FileData& record) const {
    if (m_rule == Rule::Counter)
        return std::int64_t{previous.get_comp_10ms()} + 1;
    // The date step restates the expected time in the record's own second: from date 100, counter
    // 62000, a 10 ms period gives 62000 - 61875 = 125 at date 101.
    const std::int64_t dateStep =
        std::int64_t{previous.get_start_date()} - std::int64_t{record.get_start_date()};
    return previous.get_comp_10ms() + (dateStep * s_second_ns + m_period) / s_tick_ns;
}

// The record lies two periods after the one before the suspect record.
bool JnrContinuity::isFlippedCopy(const JNR_FileData& beforePrevious, const JNR_FileData& previous,
                                  const JNR_FileData& record) const {
    if (m_rule == Rule::Counter)
        return std::int64_t{record.get_comp_10ms()} ==
               std::int64_t{beforePrevious.get_comp_10ms()} + 2 * m_period;
    return within(clockPair(previous, record).record, instant(beforePrevious) + 2 * m_period,
                  s_same_second_tolerance_ns);
}

JnrContinuity::Judgement JnrContinuity::breakStart() {
    // Must be read before the suspicion is cleared, as it decides whether the suspect record goes
    // too.
    const std::size_t dropped = m_suspect ? 2 : 1;
    m_suspect = false;
    return {Verdict::Broken, dropped};
}
