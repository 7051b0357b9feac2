#pragma once

// Recordings made into what the front searches take, and the debug lines
// the synchronisation writes.

#include "journal/Journal.h"
#include "signalcore/processing/StartSynchronisation.h"
#include "signalcore/processing/tests/SquareWaveRecording.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace synctest {

// One recorder's samples with its status.
struct Side {
    squarewave::Recorder recorder;
    std::vector<double> data;
    std::shared_ptr<fakes::FakeStatus> status;

    std::uint64_t periodOf(const squarewave::Injection& injection) const {
        return static_cast<std::uint64_t>(std::llround(injection.period / recorder.sampleTime));
    }
    startsync::SyncChannel channel(const squarewave::Injection& injection) const {
        return {data,
                status->pps,
                0,
                data.size(),
                status->startTime,
                status->sampleTime,
                periodOf(injection)};
    }
    // The sample that holds switch k of the injection.
    double switchIndex(const squarewave::Injection& injection, int k) const {
        return std::floor(recorder.indexOf(injection.switchTime(k)));
    }
};

inline Side currentSide(const squarewave::Injection& injection, squarewave::Recorder recorder,
                        std::uint16_t serial = 20) {
    return {recorder, squarewave::current(injection, recorder),
            squarewave::statusOf(recorder, serial)};
}

inline Side voltageSide(const squarewave::Injection& injection, squarewave::Recorder recorder,
                        double resistance = 2.0, std::uint16_t serial = 10) {
    return {recorder, squarewave::voltage(injection, recorder, resistance),
            squarewave::statusOf(recorder, serial)};
}

// A recorder covering `seconds` from true time `start`.
inline squarewave::Recorder recorder(double start, double seconds, double sampleTime = 0.01,
                                     double clockOffset = 0.0, bool pps = true) {
    return {start, sampleTime, clockOffset,
            static_cast<std::uint64_t>(std::llround(seconds / sampleTime)), pps};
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
