#pragma once

// The standard generated survey of the tests and of scripts/demo: a current
// recorder and one or more voltage recorders of the Tarkel kind on one line
// (A at -100 m, B at 500 m), a factor-4 square wave of 1000 A whose periods
// follow each other from 10.0037 s, every recorder sampling every 10 ms from
// a whole second and stopping with the current recorder, the V channels over
// dipoles that follow each other, each channel with its own noise and
// self-potential drift. The plan holds what the users vary; the rest is
// fixed, so that one plan always gives the same recordings. The recorders
// fill their headers as the units do: battery, temperature and the Rs check
// of every channel (1.2 + 0.3 k kOhm for channel k, A and B 0.6 kOhm).
//
//   recordings::SurveyPlan plan;            // one V unit of 2 and 1 Ohm
//   plan.periods = 12;
//   plan.voltageUnits[0].earths = {recordings::Earth{.resistance = 2.0}};
//   const recordings::StandardSurvey survey(plan);
//   survey.survey().voltages[0].model       // the noiseless truth (Oracle.h)
//   survey.writeTarkelFiles(folder);        // the units' recordings

#include "platform/chronokit/HighPrecisionTime.h"
#include "testsupport/recordings/EarthResponse.h"
#include "testsupport/recordings/Recordings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace recordings {

// One voltage recorder: a channel (numbers 1, 2, ...) over each dipole.
struct VoltageUnitPlan {
    // The earth under each dipole, in channel order.
    std::vector<Earth> earths{Earth{.resistance = 2.0}, Earth{.resistance = 1.0}};
    double firstM = 10.0;        // metres east of the M of channel 1
    double dipoleLength = 10.0;  // the N of one dipole is the M of the next
    std::int64_t startDelay = 0; // whole seconds after the current recorder
    std::uint16_t userSerial = 4;
    std::uint16_t serial = 78;
};

struct SurveyPlan {
    // The first sample of the current recorder, on a whole second.
    HighPrecisionTime origin = HighPrecisionTime(1'700'000'000, 0);
    double period = 8.0;
    unsigned periods = 6;
    // The wave and its first switch, in seconds after the origin: by default
    // between two samples, so that every switch has a sample in transition.
    Waveform waveform = Waveform::Factor4;
    double firstSwitch = 10.0037;
    std::uint64_t samples = 6800; // of the current recorder
    // The standard deviations of the noise of the current and of every V
    // channel.
    double currentNoise = 0.5;
    double voltageNoise = 1.0;
    // The self-potential of channel k: k driftStep + driftSlope u, u seconds
    // after the recorder's first sample.
    double driftStep = 20.0;
    double driftSlope = 0.01;
    std::uint16_t currentUserSerial = 3;
    std::uint16_t currentSerial = 77;
    std::vector<VoltageUnitPlan> voltageUnits{VoltageUnitPlan{}};
};

// The default plan without noise or drift: every recording is its model.
SurveyPlan noiselessPlan();

class StandardSurvey {
public:
    // Generates the recordings of every recorder. Throws
    // std::invalid_argument for a plan without V unit.
    explicit StandardSurvey(SurveyPlan plan);

    const SurveyPlan& plan() const { return m_plan; }
    std::size_t voltageUnits() const { return m_setups.size(); }
    // The setup and the recordings of the current recorder with V unit
    // `unit`: the current recording is the same in each.
    const SurveySetup& setup(std::size_t unit = 0) const { return m_setups.at(unit); }
    const Survey& survey(std::size_t unit = 0) const { return m_surveys.at(unit); }

    // The recordings as the Tarkel units write them.
    std::string currentRecording() const;
    std::string voltageRecording(std::size_t unit = 0) const;

    // Writes the current recording, then each V unit's, into `folder` under
    // the names the units give them, "in<user>-<serial>@MMDDYY_HHMMSS.iab"
    // and "vp<user>-<serial>@MMDDYY_HHMMSS.vmn" with the start in UTC, the
    // units' time. Returns the paths in that order.
    std::vector<std::filesystem::path> writeTarkelFiles(const std::filesystem::path& folder) const;

private:
    SurveyPlan m_plan;
    std::vector<SurveySetup> m_setups;
    std::vector<Survey> m_surveys;
};

} // namespace recordings
