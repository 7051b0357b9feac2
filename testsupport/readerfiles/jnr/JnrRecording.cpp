/*
 * Turns a generated survey into the bytes of a JNR file: a start block, one record for each sample
 * that is not lost, then a footer block. The header version chooses between two ways of timing,
 * and that choice decides the stamped start, the precise counter and the counter of each record.
 * The header is taken by value and completed here, before the start block is built from it, and
 * the same completed header closes the file.
 */
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <array>
#include <stdexcept>

namespace jnrfiles {

namespace {

constexpr std::int64_t s_tick_ns = 16'000;

// The configuration's sampling-rate code of a sample period.
std::uint8_t samplingRateCode(const HighPrecisionTime& period) {
    // The code is the position in this list plus one, so the order matters: 10000 ms gives 1, 1000
    // ms gives 4 and 1 ms gives 13.
    constexpr std::array<std::int64_t, 13> milliseconds = {10000, 5000, 2000, 1000, 500, 200, 100,
                                                           50,    20,   10,   5,    2,   1};
    for (std::size_t i = 0; i < milliseconds.size(); ++i)
        if (period == HighPrecisionTime::s_millisecond * milliseconds[i])
            return static_cast<std::uint8_t>(i + 1);
    throw std::invalid_argument("no sampling-rate code for this period");
}

// The 16 us tick of a time within its second, truncated.
std::int32_t subSecondTicks(const HighPrecisionTime& time) {
    // Truncation drops the part of a tick: 1 ms is 62.5 ticks and gives 62.
    return static_cast<std::int32_t>(time.get_nanoseconds() / s_tick_ns);
}

// Unlike subSecondTicks, refuses a time that falls between two ticks instead of moving it.
std::int32_t exactSubSecondTicks(const HighPrecisionTime& time) {
    if (time.get_nanoseconds() % s_tick_ns != 0)
        throw std::invalid_argument("time is no whole 16 us tick");
    return subSecondTicks(time);
}

} // namespace

std::string encodeJnrRecording(const recordings::Survey& survey,
                               const recordings::Recorder& recorder, JnrHeaderBlock header,
                               JnrLostSamples lost) {
    const bool clockRule = header.version > s_last_counter_version;
    if (!clockRule && recorder.start.get_nanoseconds() != 0)
        throw std::invalid_argument("the counter rule needs a start on a whole second");
    header.config.samplingRate = samplingRateCode(recorder.sampleTime);
    header.config.storedChannels = static_cast<std::uint32_t>(survey.voltages.size());
    header.config.channelLayout = 3;
    header.serial = recorder.serial;
    header.userSerial = recorder.userSerial;
    // The unit stamps its precise start 37 ms after the first sample.
    const HighPrecisionTime stamped =
        clockRule ? recorder.start + HighPrecisionTime::s_millisecond * 37 : recorder.start;
    header.date = jnrUnitDate(stamped, header.gmtOffset);
    header.preciseCounter =
        clockRule ? static_cast<std::uint32_t>(exactSubSecondTicks(stamped)) : 0;

    std::string file = jnrStartBlock(header);
    for (std::uint64_t i = 0; i < recorder.sampleCount; ++i) {
        // The first test keeps the unsigned difference from wrapping, and subtracting avoids the
        // overflow that first + count could have.
        if (i >= lost.first && i - lost.first < lost.count)
            continue;
        const HighPrecisionTime time =
            recorder.start + recorder.sampleTime * static_cast<std::int64_t>(i);
        JnrRecord record;
        record.date = jnrUnitDate(time, header.gmtOffset);
        // The index i also runs over lost samples, so the gap shows in the counters: with samples
        // 3 and 4 lost, counter 2 is followed by 5.
        record.counter = clockRule ? subSecondTicks(time) : static_cast<std::int32_t>(i);
        record.pps = survey.voltagePps.at(i) ? 1 : 0;
        for (const recordings::Trace& trace : survey.voltages)
            record.values.push_back(trace.samples.at(i) * 1000.0);
        // The current goes after all voltages, scaled by 1000 as they are.
        record.values.push_back(survey.current.samples.at(i) * 1000.0);
        record.extraValue = true;
        file += jnrRecord(record);
    }
    return file + jnrFooterBlock(header);
}

} // namespace jnrfiles
