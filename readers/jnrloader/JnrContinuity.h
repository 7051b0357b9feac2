#pragma once

#include "readers/jnrloader/JNR_FileData.h"
#include "readers/jnrloader/JNR_FileHeader.h"
#include "readers/jnrloader/JNR_Start.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Whether the records of one start follow each other in time. Up to a
// version word of 302000022 a record's counter numbers the samples from 0
// (counter rule); above it the counter is the sub-second position in 16 us
// ticks and the record's date the second (clock rule, one sample period
// between records, within a tolerance).
//
// A record that does not follow but whose counter differs from the expected
// one in a single bit is suspect: it is kept while the next record may show
// it to be a copy with a flipped counter bit (the next one then lies two
// periods after the record before it). A record that does not follow and is
// not such a copy breaks the start; the suspect record goes with it.
// Under the counter rule the records of a start are numbered from 0, those
// of a start resumed after a break from wherever the unit went on.
class JnrContinuity {
public:
    enum class Rule { Counter, Clock };
    enum class Verdict {
        Accepted,
        Suspect,       // kept for now
        FlipConfirmed, // the record before was a flipped copy; both kept
        Broken,        // reading stops; `dropped` records leave the start
    };
    struct Judgement {
        Verdict verdict;
        std::size_t dropped = 0;
    };

    static constexpr std::uint32_t s_last_counter_version = 302000022;

    // `period` is in counter steps for the counter rule (1) and in
    // nanoseconds for the clock rule.
    JnrContinuity(Rule rule, std::int64_t period, bool resumed)
        : m_rule(rule), m_period(period), m_resumed(resumed) {}
    // The rule of a start's header: the clock rule takes the header's sample
    // period, whose errors (get_sampling) pass through.
    static JnrContinuity of(const JNR_Start& start);

    // Judges the last record against those before it. Under the counter
    // rule a first record whose counter is not 0 throws std::logic_error
    // "corrupted file : sample numbering does not start at 0", unless the
    // start is resumed.
    Judgement judge(std::span<const JNR_FileData> records);

private:
    bool follows(const JNR_FileData& previous, const JNR_FileData& record) const;
    std::int64_t expectedCounter(const JNR_FileData& previous, const JNR_FileData& record) const;
    bool isFlippedCopy(const JNR_FileData& beforePrevious, const JNR_FileData& previous,
                       const JNR_FileData& record) const;
    Judgement breakStart();

    Rule m_rule;
    std::int64_t m_period;
    bool m_resumed;
    bool m_suspect = false;
};
