#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <vector>

namespace recordings {

// The two square waves of the transmitter: factor 2 (+I0 for half a period,
// then −I0) and factor 4 (+I0, 0, −I0, 0, a quarter period each).
enum class Waveform { Factor2, Factor4 };

// One injection sequence: `periods` whole periods from `start` (true
// seconds after the injection's origin). The current is 0 outside.
struct Sequence {
    double start = 0.0;
    unsigned periods = 0;
};

// A slow relative modulation 1 + amplitude·sin(2π·frequency·t + phase) of
// the injected current (t in true seconds after the origin).
struct Ripple {
    double amplitude = 0.0;
    double frequency = 0.0;
    double phase = 0.0;

    // The modulation at true time t.
    double factorAt(double t) const;
};

// The injected current. Switching times are true times: a recorder sees
// them through its own clock (Recorder).
struct Injection {
    HighPrecisionTime origin; // true time of t = 0
    Waveform waveform = Waveform::Factor4;
    double period = 8.0; // seconds
    double current = 1000.0;
    std::vector<Sequence> sequences;
    Ripple ripple;
};

// A jump of the square wave (before any ripple) at a true time.
struct Step {
    double time;
    double change;
};

// All jumps of all sequences, in time order; a jump of zero (the end of a
// factor-4 period) is left out.
std::vector<Step> currentSteps(const Injection& injection);

// The times of the switch-on fronts that open the stacks: every half
// period of every sequence, 2·periods per sequence.
std::vector<double> frontTimes(const Injection& injection);

} // namespace recordings
