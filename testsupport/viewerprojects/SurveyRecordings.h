#pragma once

// The survey behind every test project of the viewer, made by the generator
// of recordings: an I device (user serial 3, serial 77) and a V device (user
// serial 4, serial 78, three channels) on one line, each with one or two
// starts of 60 s (or as many and as long as the options say) sampled every
// 10 ms, PPS every second, a factor-4 square current of 1000 A with a period
// of 4 s from 1 s into each start, and a Cole-Cole earth of its own under
// each V channel. Every run gives the same samples.
//
//   viewerprojects::SurveyOptions options;
//   options.startCount = 2;
//   options.iGmtOffset = options.vGmtOffset = 7200;  // the units keep UTC + 2 h
//   const viewerprojects::SurveyRecordings survey =
//       viewerprojects::generateSurveyRecordings(options);
//   survey.starts[1].survey.voltages[0].model;  // start 2, V channel 0, noiseless
//   viewerprojects::modelResistance(survey, 0); // the earth's R0 of V channel 0
//
// SurveyProjects.h turns it into recorder files and projects.

#include "platform/chronokit/HighPrecisionTime.h"
#include "testsupport/recordings/Oracle.h"
#include "testsupport/recordings/Recordings.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace viewerprojects {

inline constexpr std::uint16_t s_i_user_serial = 3;
inline constexpr std::uint16_t s_i_serial = 77;
inline constexpr std::uint16_t s_v_user_serial = 4;
inline constexpr std::uint16_t s_v_serial = 78;
inline constexpr std::size_t s_v_channels = 3;
inline constexpr std::int64_t s_start_seconds = 60;
// From the beginning of one start of a device to that of its next.
inline constexpr std::int64_t s_start_spacing = 120;
inline constexpr std::uint64_t s_samples_per_start = 6000;
inline constexpr double s_period = 4.0;
inline constexpr double s_current = 1000.0;

struct SurveyOptions {
    // UTC seconds at which the first start of the I device begins.
    std::int64_t startTime = 1'700'000'000;
    // Seconds after the I starts at which the V starts begin (negative:
    // before); each V start lasts as long as an I start.
    std::int64_t vDelay = 0;
    // The zones the units keep, in seconds east of UTC (whole quarter
    // hours, as the units store hours).
    int iGmtOffset = 0;
    int vGmtOffset = 0;
    // Starts of each device: at least 1.
    std::size_t startCount = 1;
    // The length of every start, a whole number of seconds; a start begins
    // twice that length after the previous one of its device, and its
    // current runs in whole periods from 1 s in until 2 s before its end at
    // the latest.
    std::int64_t startSeconds = s_start_seconds;
    // Whether the project holds the results of every synchronised pair.
    bool withResults = false;
    // The serials of the two units (user serials s_i_user_serial and
    // s_v_user_serial), so that several surveys can share one project.
    std::uint16_t iSerial = s_i_serial;
    std::uint16_t vSerial = s_v_serial;
};

// One start of both devices: what the generator was given and what it
// recorded.
struct GeneratedStart {
    recordings::SurveySetup setup;
    recordings::Survey survey;
};

struct SurveyRecordings {
    SurveyOptions options;
    std::vector<GeneratedStart> starts; // start k of each device, in time order
};

// Throws std::invalid_argument for a start count other than 1 or 2.
SurveyRecordings generateSurveyRecordings(const SurveyOptions& options = {});

// The UTC start time of start k of the I (V) device.
HighPrecisionTime iStartTime(const SurveyRecordings& survey, std::size_t start);
HighPrecisionTime vStartTime(const SurveyRecordings& survey, std::size_t start);

// The model of the earth under V channel `channel` (0-based, as the project
// numbers channels), and its resistance R0: V / I once the earth is charged.
const recordings::Earth& modelEarth(const SurveyRecordings& survey, std::size_t channel);
double modelResistance(const SurveyRecordings& survey, std::size_t channel);

// The V samples in which the true switch-on fronts of start k lie, in time
// order: each opens a stack, positive and negative in turn.
std::vector<std::uint64_t> frontSamples(const SurveyRecordings& survey, std::size_t start);

// What the processing must find for the stack that opens at V sample
// `front` of start k on V channel `channel`, with these windows (see
// recordings::expectPolarity), from the noiseless, drift-free model.
recordings::ExpectedPolarity expectedStack(const SurveyRecordings& survey, std::size_t start,
                                           std::size_t channel, std::uint64_t front,
                                           const recordings::Windows& windows);

} // namespace viewerprojects
