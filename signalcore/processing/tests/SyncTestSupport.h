#pragma once

// Generated recordings made into what the front searches take, and the
// debug lines the synchronisation writes.

#include "journal/Journal.h"
#include "signalcore/model/tests/FakeModel.h"
#include "signalcore/processing/StartSynchronisation.h"
#include "signalcore/processing/tests/GeneratedStart.h"
#include "testsupport/recordings/Recordings.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace synctest {

using recordings::Injection;
using recordings::Recorder;

// A square wave of `halfPeriods` half periods (an even count: whole
// periods) of 1000 A from `firstSwitch` seconds after the origin.
inline Injection injection(double period, unsigned halfPeriods, double firstSwitch = 5.1234,
                           recordings::Waveform waveform = recordings::Waveform::Factor4) {
    Injection i;
    i.origin = generated::s_origin;
    i.waveform = waveform;
    i.period = period;
    i.current = 1000.0;
    i.sequences = {{firstSwitch, halfPeriods / 2}};
    return i;
}

// The end of the injection, in seconds after the origin.
inline double endOf(const Injection& injection) {
    const recordings::Sequence& last = injection.sequences.back();
    return last.start + last.periods * injection.period;
}

// A clock time, `seconds` after the origin.
inline HighPrecisionTime clockTime(double seconds) {
    return generated::s_origin + HighPrecisionTime(seconds);
}

// A recorder covering `seconds` from true time `start`, its clock
// `clockOffset` seconds ahead of true time.
inline Recorder recorder(double start, double seconds, double sampleTime = 0.01,
                         double clockOffset = 0.0, bool pps = true) {
    Recorder r;
    r.start = clockTime(start + clockOffset);
    r.sampleTime = HighPrecisionTime(sampleTime);
    r.sampleCount = static_cast<std::uint64_t>(std::llround(seconds / sampleTime));
    r.clockOffset = HighPrecisionTime(clockOffset);
    r.pps = pps;
    return r;
}

// One recorder's samples with its status.
struct Side {
    Injection injection;
    Recorder recorder;
    std::vector<double> data;
    std::shared_ptr<fakes::FakeStatus> status;

    std::uint64_t period() const {
        return static_cast<std::uint64_t>(
            std::llround(injection.period / recorder.sampleTime.toSeconds()));
    }
    startsync::SyncChannel channel() const {
        return {data, status->pps, 0, data.size(), status->startTime, status->sampleTime, period()};
    }
    // The sample that holds stack boundary k of the injection.
    double switchIndex(std::size_t k) const {
        return std::floor(generated::boundaryPositions(injection, recorder).at(k));
    }
};

// The PPS of these recorders comes from a receiver that marks the true
// whole seconds, whatever their clocks read: a clock off by a fraction of a
// second sees its marks dephased by that fraction.
inline std::vector<bool> trueSecondMarks(const Recorder& recorder) {
    std::vector<bool> marks = recordings::ppsMarks(recorder);
    const double offset = recorder.clockOffset.toSeconds();
    const double fraction = offset - std::round(offset);
    generated::shiftMarks(marks, std::llround(fraction / recorder.sampleTime.toSeconds()));
    return marks;
}

inline Side sideOf(const Injection& injection, const Recorder& recorder, std::vector<double> data,
                   std::uint16_t serial) {
    auto status = std::make_shared<fakes::FakeStatus>(
        std::make_shared<fakes::FakeDevice>(serial, serial), recorder.start, recorder.sampleTime,
        recorder.sampleCount);
    status->pps = trueSecondMarks(recorder);
    return {injection, recorder, std::move(data), std::move(status)};
}

inline Side currentSide(const Injection& injection, const Recorder& recorder,
                        std::uint16_t serial = 20) {
    return sideOf(injection, recorder, recordings::recordCurrent(injection, recorder, {}).samples,
                  serial);
}

// A Debye earth of `resistance` with a chargeability of 0.05 and 0.2 s.
inline std::vector<double> voltage(const Injection& injection, const Recorder& recorder,
                                   double resistance) {
    const recordings::Earth earth{resistance, 0.05, 0.2, 1.0};
    return recordings::recordVoltage(injection, earth, recorder, {}).samples;
}

inline Side voltageSide(const Injection& injection, const Recorder& recorder,
                        double resistance = 2.0, std::uint16_t serial = 10) {
    return sideOf(injection, recorder, voltage(injection, recorder, resistance), serial);
}

// Every debug line written since the last call, without its line end.
inline std::vector<std::string> debugLines() {
    std::vector<std::string> lines;
    Journal* journal = Journal::getInstance();
    while (journal->has_log()) {
        const Journal::Message m = journal->pop_log();
        if (m.second.first != Journal::Severity::debug)
            continue;
        std::string text = m.second.second;
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        lines.push_back(text);
    }
    return lines;
}

// The number in a line "<lead><number>s detected", when it has that form.
inline bool numberIn(const std::string& line, const std::string& lead, double& number) {
    const std::string tail = "s detected";
    if (line.rfind(lead, 0) != 0 || line.size() < lead.size() + tail.size() ||
        line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    number = std::stod(line.substr(lead.size(), line.size() - lead.size() - tail.size()));
    return true;
}

} // namespace synctest
