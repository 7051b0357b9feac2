#pragma once

// Synthetic survey recordings with known answers, for the tests.
//
// A square-wave current (factor 2 or 4, sub-sample switching times,
// several sequences) drives a Cole-Cole earth; a current recorder and a
// voltage recorder, each with its own clock, sample grid and PPS marks,
// sample both signals as box-car means over their sample intervals and add
// drift, mains, noise and spikes. Everything is deterministic for the
// seeds given. The noiseless, drift-free samples are kept beside the
// recorded ones so that a test can compute what the processing must find
// (Oracle.h). A test builds a survey like this:
//
//   recordings::SurveySetup setup;
//   setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
//   setup.injection.period = 8.0;
//   setup.injection.sequences = {{10.0037, 40}};          // 40 periods from 10 s
//   setup.currentRecorder = {setup.injection.origin, HighPrecisionTime::s_hundredth, 34'000};
//   setup.currentRecorder.serial = 7;
//   setup.voltageRecorder = setup.currentRecorder;
//   setup.voltageRecorder.serial = 8;
//   setup.voltageRecorder.clockOffset = HighPrecisionTime::s_second;  // V clock 1 s ahead
//   recordings::VoltageChannel channel;
//   channel.earth.exponent = 0.5;
//   channel.disturbances.drift.polynomial = {100.0, 0.1};
//   channel.disturbances.noiseSigma = 20.0;
//   setup.channels = {channel};
//   const recordings::Survey survey = recordings::generate(setup);
//   // survey.voltages[0].samples are recorded, survey.voltages[0].model the
//   // earth alone; recordings::expectPolarity(setup.injection,
//   // survey.voltages[0].model, front, windows) gives Vp, R and the M_j.

#include "testsupport/recordings/Disturbances.h"
#include "testsupport/recordings/EarthResponse.h"
#include "testsupport/recordings/Injection.h"
#include "testsupport/recordings/Recorder.h"

#include <cstdint>
#include <vector>

namespace recordings {

// One V channel of the voltage recorder: the earth it sees, what its
// recorder adds, where its M and N electrodes are (metres east) and the
// resistance of their contact that the recorder checks before it records
// (the Rs check, kOhm).
struct VoltageChannel {
    std::uint64_t number = 1;
    Earth earth;
    Disturbances disturbances;
    double mEast = 0.0;
    double nEast = 10.0;
    double rsCheck = 1.8;
};

struct SurveySetup {
    Injection injection;
    Recorder currentRecorder;
    Disturbances currentDisturbances;
    double aEast = -100.0;
    double bEast = 500.0;
    // The Rs check of A and B (kOhm) that the current recorder reports.
    double abRsCheck = 0.6;
    Recorder voltageRecorder;
    std::vector<VoltageChannel> channels;
};

// One recorded channel.
struct Trace {
    std::vector<double> samples; // as recorded
    std::vector<double> model;   // the transmitter's current or the earth's voltage alone
    std::vector<double> drift;   // the drift part of the samples
    std::vector<bool> overloads; // |sample| above the range
    double rsCheck = 0.0;        // the Rs check of its electrodes (kOhm) that the recorder reports
};

struct Survey {
    std::vector<bool> currentPps;
    Trace current;
    std::vector<bool> voltagePps;
    std::vector<Trace> voltages; // in the order of SurveySetup::channels
};

// The current as the recorder samples it; a ripple scales each sample by
// its value at the middle of the sample.
Trace recordCurrent(const Injection& injection, const Recorder& recorder,
                    const Disturbances& disturbances);

// The voltage of the earth as the recorder samples it, the ripple applied
// as for the current.
Trace recordVoltage(const Injection& injection, const Earth& earth, const Recorder& recorder,
                    const Disturbances& disturbances);

Survey generate(const SurveySetup& setup);

} // namespace recordings
