#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/recordings/Recordings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

// Tiny projects for the tests of the raw-data CSV: one I start and one V
// start of a few samples each, written row by row, with samples chosen by
// the test (by default the generator's noiseless traces).
namespace rawdatatests {

// 2023-11-14 22:13:20 UTC.
inline constexpr std::int64_t s_epoch = 1'700'000'000;
// The V start begins 950 ms after the epoch, so that its rows cross a second.
inline const HighPrecisionTime s_voltage_start(s_epoch, 950'000'000);
inline const HighPrecisionTime s_sample_time = HighPrecisionTime::s_hundredth;
inline constexpr std::uint64_t s_voltage_samples = 8;
inline constexpr std::uint64_t s_current_samples = 12;

// One start: where it begins, its zone and, by channel index in the order
// the channels are added (which is their id order), its samples.
struct TinyStart {
    HighPrecisionTime startTime;
    int gmtOffset = 0;
    std::vector<bool> pps;
    std::vector<std::uint64_t> channelIndices;
    std::vector<std::vector<double>> samples; // one per entry of channelIndices
};

// The noiseless traces of a tiny generated survey whose I recorder starts
// `currentOffset` after the V recorder: a factor-4 current of 1000 A whose
// first front falls 23.7 ms into the V start, over two Cole-Cole earths.
inline recordings::Survey generateTinySurvey(const HighPrecisionTime& currentOffset) {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(s_epoch, 0);
    setup.injection.period = 0.08;
    setup.injection.sequences = {{0.9737, 1}};
    setup.currentRecorder.start = s_voltage_start + currentOffset;
    setup.currentRecorder.sampleCount = s_current_samples;
    setup.voltageRecorder.start = s_voltage_start;
    setup.voltageRecorder.sampleCount = s_voltage_samples;
    for (const double resistance : {2.4, 1.2}) {
        recordings::VoltageChannel channel;
        channel.number = setup.channels.size() + 1;
        channel.earth.resistance = resistance;
        setup.channels.push_back(channel);
    }
    return recordings::generate(setup);
}

// The I start of the survey with the given channel indices: channel c holds
// the noiseless current divided by c + 1.
inline TinyStart currentStartOf(const recordings::Survey& survey, const HighPrecisionTime& start,
                                const std::vector<std::uint64_t>& indices) {
    TinyStart tiny{start, 0, survey.currentPps, indices, {}};
    for (const std::uint64_t index : indices) {
        std::vector<double> samples = survey.current.model;
        for (double& sample : samples)
            sample /= static_cast<double>(index + 1);
        tiny.samples.push_back(samples);
    }
    return tiny;
}

// The V start of the survey: channel c holds the noiseless voltage of the
// survey's channel c.
inline TinyStart voltageStartOf(const recordings::Survey& survey,
                                const std::vector<std::uint64_t>& indices) {
    TinyStart tiny{s_voltage_start, 0, survey.voltagePps, indices, {}};
    for (const std::uint64_t index : indices)
        tiny.samples.push_back(survey.voltages.at(index).model);
    return tiny;
}

// The project and the ids of the starts written.
struct TinyProject {
    std::shared_ptr<objecttests::ProjectProbe> project;
    std::optional<std::uint64_t> currentStart;
    std::optional<std::uint64_t> voltageStart;
};

// Adds the start and its channels; a start without channels gets no time
// series.
inline std::uint64_t addTinyStart(objecttests::ProjectProbe& project, std::uint64_t device,
                                  const std::vector<std::uint64_t>& electrodes,
                                  const TinyStart& start, Channel_Data_t type) {
    Project_Status_t status{};
    status.deviceID = device;
    status.gmt_offset = start.gmtOffset;
    status.start_time_s = start.startTime.get_timestamp();
    status.start_time_ns = start.startTime.get_nanoseconds();
    status.sample_time_ns = static_cast<std::int32_t>(s_sample_time.toNanoseconds());
    status.n_sample = start.pps.size();
    const std::uint64_t statusId = project.addStatus(status);
    objecttests::StartSeries series{.pps = start.pps, .channels = start.channelIndices};
    for (std::size_t c = 0; c < start.channelIndices.size(); ++c) {
        const std::uint64_t index = start.channelIndices[c];
        project.addChannel({.statusID = statusId,
                            .channelIndex = index,
                            .AID = electrodes[0],
                            .BID = electrodes[1],
                            .MID = electrodes[2],
                            .NID = electrodes[3],
                            .type = type});
        series.samples[index] = start.samples.at(c);
        series.overloads[index] = std::vector<bool>(start.pps.size(), false);
    }
    if (!start.channelIndices.empty())
        project.writeSeries(statusId, series);
    return statusId;
}

inline std::vector<std::uint64_t> addTinyElectrodes(objecttests::ProjectProbe& project,
                                                    std::uint64_t device) {
    std::vector<std::uint64_t> ids;
    for (std::uint64_t number = 1; number <= 4; ++number)
        ids.push_back(project.addElectrode({.deviceID = device, .raw_num = number}));
    return ids;
}

// A new project at `path` with an I device (serial 3) and a V device
// (serial 4), four electrodes each, and the starts given.
inline TinyProject writeTinyProject(const std::filesystem::path& path,
                                    const std::optional<TinyStart>& current,
                                    const std::optional<TinyStart>& voltage) {
    TinyProject tiny{std::make_shared<objecttests::ProjectProbe>(path.string(), false), {}, {}};
    objecttests::ProjectProbe& project = *tiny.project;
    const std::uint64_t currentDevice = project.addDevice(3);
    const std::uint64_t voltageDevice = project.addDevice(4);
    const auto currentElectrodes = addTinyElectrodes(project, currentDevice);
    const auto voltageElectrodes = addTinyElectrodes(project, voltageDevice);
    if (current)
        tiny.currentStart =
            addTinyStart(project, currentDevice, currentElectrodes, *current, Channel_Data_t::I);
    if (voltage)
        tiny.voltageStart =
            addTinyStart(project, voltageDevice, voltageElectrodes, *voltage, Channel_Data_t::V);
    return tiny;
}

} // namespace rawdatatests
