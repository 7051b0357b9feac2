#pragma once

#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/tests/DistinctResult.h"
#include "projectstore/project/tests/ResultTestProject.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A project of two devices and three starts with samples and results, for
// the tests of splitting, erasing and merging.
namespace surveytests {

// The project with its protected operations in reach.
class SurveyProbe : public resulttests::ResultProbe {
public:
    using ProjectFile::eraseResultRaw;
    using ProjectFile::eraseTimeSeriesByStartRaw;
    using ResultProbe::ResultProbe;
};

inline constexpr std::int64_t s_epoch = 1'700'000'000;
inline constexpr HighPrecisionTime s_sample_time = HighPrecisionTime::s_millisecond;

// Every sample of every start and channel differs: start s (its first
// second after s_epoch), channel c, sample k holds s * 1000 + c * 100 + k +
// 0.25 (plus the start's offset); its overload flag is set when s + c + k is
// a multiple of 3; PPS every fourth sample, or as the start says.
inline std::vector<double> samplesOf(std::int64_t second, std::uint64_t channel,
                                     std::uint64_t count, double offset = 0.0) {
    std::vector<double> samples;
    for (std::uint64_t k = 0; k < count; ++k)
        samples.push_back(static_cast<double>(second) * 1000.0 +
                          static_cast<double>(channel * 100 + k) + 0.25 + offset);
    return samples;
}

inline std::vector<bool> flagsOf(std::int64_t second, std::uint64_t channel, std::uint64_t count) {
    std::vector<bool> flags;
    for (std::uint64_t k = 0; k < count; ++k)
        flags.push_back((static_cast<std::uint64_t>(second) + channel + k) % 3 == 0);
    return flags;
}

inline std::vector<bool> ppsOf(std::uint64_t count, std::uint64_t every = 4) {
    std::vector<bool> pps;
    for (std::uint64_t k = 0; k < count; ++k)
        pps.push_back(k % every == 0);
    return pps;
}

// The bits of samples, so that two columns compare bit for bit.
inline std::vector<std::uint64_t> bitsOf(const std::vector<double>& samples) {
    std::vector<std::uint64_t> bits;
    for (const double sample : samples)
        bits.push_back(std::bit_cast<std::uint64_t>(sample));
    return bits;
}

// What one start is built with.
struct StartPlan {
    std::uint64_t device = 0;
    std::uint64_t startIndex = 0;
    std::int64_t second = 0;
    std::uint64_t nSample = 0;
    // The channel indices; index 0 is an I channel, the others V channels.
    std::vector<std::uint64_t> channels{};
    bool withSeries = true;
    std::string origFile = "survey.bin";
    double offset = 0.0;
    std::uint64_t ppsEvery = 4;
};

inline Project_Status_t statusOf(const StartPlan& plan) {
    Project_Status_t status{};
    status.deviceID = plan.device;
    status.startIndex = plan.startIndex;
    status.start_time_s = s_epoch + plan.second;
    status.sample_time_ns = static_cast<std::int32_t>(s_sample_time.toNanoseconds());
    status.n_sample = plan.nSample;
    status.rx_bat = 12.5 + static_cast<double>(plan.second);
    status.gps_lat = 45.5;
    return status;
}

// The electrodes of a device: four, at distinct places. Their ids.
inline std::vector<std::uint64_t> addElectrodes(SurveyProbe& project, std::uint64_t device) {
    std::vector<std::uint64_t> ids;
    for (std::uint64_t number = 1; number <= 4; ++number) {
        const double shift = 0.001 * static_cast<double>(device * 10 + number);
        ids.push_back(project.addElectrode(Project_Electrode_t{.deviceID = device,
                                                               .latitude = 45.0 + shift,
                                                               .longitude = 5.0 - shift,
                                                               .altitude = 200.0,
                                                               .raw_num = number,
                                                               .raw_x = 10.0 * shift}));
    }
    return ids;
}

// Adds the start, its channels (electrodes A, B, M, N from `electrodes`)
// and its samples; the channel ids in the order of plan.channels.
inline std::vector<std::uint64_t> addStart(SurveyProbe& project, const StartPlan& plan,
                                           const std::vector<std::uint64_t>& electrodes,
                                           std::uint64_t& statusId) {
    statusId = project.addStatus(statusOf(plan));
    std::vector<std::uint64_t> channelIds;
    objecttests::StartSeries series{.origFile = plan.origFile,
                                    .pps = ppsOf(plan.nSample, plan.ppsEvery),
                                    .channels = plan.channels};
    for (const std::uint64_t index : plan.channels) {
        channelIds.push_back(
            project.addChannel({.statusID = statusId,
                                .channelIndex = index,
                                .AID = electrodes[0],
                                .BID = electrodes[1],
                                .MID = electrodes[2],
                                .NID = electrodes[3],
                                .type = index == 0 ? Channel_Data_t::I : Channel_Data_t::V,
                                .gain = 2.0 + static_cast<double>(index)}));
        series.samples[index] = samplesOf(plan.second, index, plan.nSample, plan.offset);
        series.overloads[index] = flagsOf(plan.second, index, plan.nSample);
    }
    if (plan.withSeries)
        project.writeSeries(statusId, series);
    return channelIds;
}

inline std::uint64_t addResult(SurveyProbe& project, std::uint64_t vChannel,
                               std::uint64_t iChannel) {
    Project_Result_t record = resulttests::distinctRecord();
    record.VchanID = vChannel;
    record.IchanID = iChannel;
    return resulttests::storeDistinctResult(project, record);
}

// The survey: device 17 with start 1 (8 samples, channels 0 to 2) and start
// 2 (6 samples, channels 0 and 1), device 18 with start 3 (5 samples, V
// channels 1 and 2); results on (V 1, I 0) of start 1, (V 1 of start 2, I 0
// of start 1) and V 1 of start 3 alone. With `gaps`, a row of every table
// is made first and deleted at the end, so that no table's ids start at 1.
struct Survey {
    std::uint64_t devices[2]{};
    std::uint64_t statuses[3]{};
    // Per start, the channel ids in index order.
    std::vector<std::uint64_t> channels[3];
    std::uint64_t results[3]{};
};

inline Survey buildSurvey(SurveyProbe& project, bool gaps) {
    ImportedRecords spare;
    if (gaps) {
        spare.devices.insert(project.addDevice(99));
        for (const std::uint64_t electrode : addElectrodes(project, *spare.devices.begin()))
            spare.electrodes.insert(electrode);
        spare.statuses.insert(project.addStatus(statusOf({.device = *spare.devices.begin()})));
    }
    Survey survey;
    survey.devices[0] = project.addDevice(17);
    survey.devices[1] = project.addDevice(18);
    const auto first = addElectrodes(project, survey.devices[0]);
    const auto second = addElectrodes(project, survey.devices[1]);
    survey.channels[0] =
        addStart(project, {survey.devices[0], 0, 0, 8, {0, 1, 2}}, first, survey.statuses[0]);
    survey.channels[1] =
        addStart(project, {survey.devices[0], 1, 100, 6, {0, 1}}, first, survey.statuses[1]);
    survey.channels[2] =
        addStart(project, {survey.devices[1], 0, 0, 5, {1, 2}}, second, survey.statuses[2]);
    survey.results[0] = addResult(project, survey.channels[0][1], survey.channels[0][0]);
    survey.results[1] = addResult(project, survey.channels[1][1], survey.channels[0][0]);
    survey.results[2] = addResult(project, survey.channels[2][0], ResultTable::s_no_i_channel);
    project.removeImported(spare);
    return survey;
}

// A survey project in a folder of its own.
class SurveyFiles {
public:
    explicit SurveyFiles(bool gaps = false)
        : m_project(std::make_unique<SurveyProbe>(path().string(), false)),
          m_survey(buildSurvey(*m_project, gaps)) {}

    SurveyProbe& project() { return *m_project; }
    const Survey& survey() const { return m_survey; }
    std::filesystem::path path() const { return m_folder.path() / "survey.h5"; }
    std::filesystem::path folder() const { return m_folder.path(); }
    // Closes the project, writing it to disk.
    void release() { m_project.reset(); }

private:
    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<SurveyProbe> m_project;
    Survey m_survey;
};

} // namespace surveytests
