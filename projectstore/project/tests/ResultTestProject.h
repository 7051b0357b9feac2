#pragma once

#include "projectstore/project/objects/ProjectBareResults.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace resulttests {

// A project with its result table, its vector data and its result caches in
// reach.
class ResultProbe : public objecttests::ProjectProbe {
public:
    using ProjectProbe::ProjectProbe;

    // The project's own, and the row writer of the test project.
    using ProjectFile::addElectrode;
    using ProjectProbe::addElectrode;

    using ProjectFile::getProjectBareResult;
    using ProjectFile::getProjectResult;
    using ProjectFile::m_bare_result_cache;
    using ProjectFile::m_result_cache;
    using ProjectFile::m_results;
    using ProjectFile::m_vector_data;

    h5::Group dataGroup(std::uint64_t resultId) const {
        return m_vector_data->group(std::to_string(resultId));
    }
};

// The ids of the result project: one device with six electrodes, one start
// of s_samples samples with I channel 0 (A 1, B 2) and V channels 1 and 2
// (A 5, B 6, M 3, N 4), each with its time series. Every table gives ids
// from 1.
namespace ids {
constexpr std::uint64_t device = 1;
constexpr std::uint64_t iA = 1, iB = 2, m = 3, n = 4, vA = 5, vB = 6;
constexpr std::uint64_t start = 1;
constexpr std::uint64_t iChannel = 1, vChannel = 2, otherVChannel = 3;
} // namespace ids

inline constexpr std::uint64_t s_samples = 4;
inline constexpr std::uint64_t s_no_channel = ResultTable::s_no_i_channel;

// The result project in a folder of its own; it can be closed and opened
// again.
class ResultProject {
public:
    ResultProject() : m_project(std::make_unique<ResultProbe>(path().string(), false)) {
        build(*m_project);
    }

    ResultProbe& project() { return *m_project; }
    // Destroys the project; the objects it handed out stay.
    void release() { m_project.reset(); }
    void reopen() {
        m_project.reset();
        m_project = std::make_unique<ResultProbe>(path().string(), false);
    }
    std::filesystem::path path() const { return m_folder.path() / "results.h5"; }

private:
    static void build(ResultProbe& project) {
        project.addDevice(17);
        for (std::uint64_t number = 1; number <= 6; ++number)
            project.addElectrode({.deviceID = ids::device, .raw_num = number});
        project.addStatus({.deviceID = ids::device, .n_sample = s_samples});
        project.addChannel({.statusID = ids::start,
                            .channelIndex = 0,
                            .AID = ids::iA,
                            .BID = ids::iB,
                            .MID = ids::iA,
                            .NID = ids::iB,
                            .type = Channel_Data_t::I});
        for (const std::uint64_t index : {1, 2})
            project.addChannel({.statusID = ids::start,
                                .channelIndex = index,
                                .AID = ids::vA,
                                .BID = ids::vB,
                                .MID = ids::m,
                                .NID = ids::n,
                                .type = Channel_Data_t::V});
        objecttests::StartSeries series{.pps = {true, false, true, false}, .channels = {0, 1, 2}};
        for (const std::uint64_t channel : series.channels) {
            series.samples[channel] = {0.5, 1.5, 2.5, 3.5};
            series.overloads[channel] = {false, false, true, false};
        }
        project.writeSeries(ids::start, series);
    }

    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<ResultProbe> m_project;
};

// The id of the electrode, which must be one of a project's.
inline std::uint64_t electrodeId(const Quadrupole::ConstElectrodePtr& electrode) {
    const auto stored = std::dynamic_pointer_cast<const ProjectElectrode>(electrode);
    return stored ? stored->getID() : s_no_channel;
}

} // namespace resulttests
