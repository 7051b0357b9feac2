#pragma once

#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace objecttests {

// The time series of one start as the test writes it: the channels in the
// order the datasets store them, and every column of each.
struct StartSeries {
    std::string origFile = "recording.bin";
    std::vector<bool> pps{};
    std::vector<std::uint64_t> channels{};
    std::map<std::uint64_t, std::vector<double>> samples{};
    std::map<std::uint64_t, std::vector<bool>> overloads{};
};

// A project with its tables and caches in reach, and the row writers that
// the tests build their projects with.
class ProjectProbe : public ProjectFile {
public:
    using ProjectFile::ProjectFile;

    using ProjectFile::checkIntegrity;
    using ProjectFile::m_bare_channel_cache;
    using ProjectFile::m_bare_status_cache;
    using ProjectFile::m_channel_cache;
    using ProjectFile::m_channels;
    using ProjectFile::m_device_cache;
    using ProjectFile::m_devices;
    using ProjectFile::m_electrode_cache;
    using ProjectFile::m_electrodes;
    using ProjectFile::m_status_cache;
    using ProjectFile::m_statuses;
    using ProjectFile::m_timeseries;
    using ProjectFile::m_timeseries_ids;
    using ProjectFile::removeImported;
    using ProjectFile::s_cache_prune_size;
    using ProjectFile::s_electrode_cache_prune_size;
    using ProjectFile::writeStartSeries;

    std::uint64_t addDevice(std::uint16_t serial) {
        return m_devices->appendDevice({.serial = serial});
    }
    std::uint64_t addElectrode(const Project_Electrode_t& electrode) {
        return m_electrodes->appendElectrode(electrode, false);
    }
    std::uint64_t addStatus(Project_Status_t status) { return m_statuses->appendStatus(status); }
    std::uint64_t addChannel(const Project_Channel_t& channel) {
        return m_channels->appendChannel(channel);
    }

    // Writes the start's "data" and "overload" and records the start among
    // those with a time series.
    void writeSeries(std::uint64_t statusId, const StartSeries& series) {
        h5::Group start = m_timeseries.createGroup(std::to_string(statusId));
        const std::uint64_t rows = series.pps.size();
        ChannelDataTable data = createChannelDataTable(start, "data", series.channels, rows);
        data.setOrigFile(series.origFile);
        data.setPPS(series.pps);
        for (const auto& [channel, samples] : series.samples)
            data.setChannel(channel, samples);
        ChannelOverloadTable overload =
            createChannelOverloadTable(start, "overload", series.channels, rows);
        for (const auto& [channel, flags] : series.overloads)
            overload.setChannel(channel, flags);
        m_timeseries_ids.insert(statusId);
    }
};

// A small project: one device with four electrodes, one start of
// s_samples samples whose time series holds channels 3 and 1 (stored in
// that order), and a V channel row for each. Every table gives ids from 1.
class SmallProject {
public:
    static constexpr std::uint64_t s_samples = 6;
    static constexpr std::uint64_t s_device = 1;
    static constexpr std::uint64_t s_start = 1;
    static constexpr std::uint64_t s_channel3 = 1, s_channel1 = 2;

    SmallProject() : m_project(std::make_unique<ProjectProbe>(path().string(), false)) {
        ProjectProbe& project = *m_project;
        project.addDevice(17);
        for (std::uint64_t number = 1; number <= 4; ++number)
            project.addElectrode({.deviceID = s_device, .raw_num = number});
        project.addStatus({.deviceID = s_device, .n_sample = s_samples});
        StartSeries series{.pps = {true, false, false, true, false, false}, .channels = {3, 1}};
        for (const std::uint64_t channel : series.channels) {
            project.addChannel({.statusID = s_start,
                                .channelIndex = channel,
                                .AID = 1,
                                .BID = 2,
                                .MID = 3,
                                .NID = 4,
                                .type = Channel_Data_t::V});
            series.samples[channel] = {channel + 0.5, 1.5, 2.5, 3.5, 4.5, 5.5};
            series.overloads[channel] = {false, channel == 3, false, false, true, false};
        }
        project.writeSeries(s_start, series);
    }

    ProjectProbe& project() { return *m_project; }
    // Destroys the project; the objects it handed out stay.
    void release() { m_project.reset(); }
    std::filesystem::path path() const { return m_folder.path() / "survey.h5"; }

private:
    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<ProjectProbe> m_project;
};

} // namespace objecttests
