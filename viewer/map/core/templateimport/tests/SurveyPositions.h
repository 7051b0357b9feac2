#pragma once

// A generated survey project (testsupport/viewerprojects) opened for the
// position tests, with what they compare before and after an import: the
// electrodes of every channel by their ids, numbers, raw positions and
// locations. The survey's I device (i tarkel, file number 3, serial 77)
// holds electrodes 1 to 4 (numbers 0 to 3, raw x -100, 500, 0, 0) and the
// V device (v tarkel, file number 4, serial 78) electrodes 5 to 10
// (numbers 0 to 5, raw x -100, 500, 0, 20, 40, 60); every start's I
// channel uses 1, 2, 3, 4 and its V channels 0, 1, 2 use 5, 6 with M, N
// 7, 8 / 8, 9 / 9, 10.

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerprojects/SurveyProjects.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace surveypositions {

inline constexpr std::uint64_t s_i_device = 1;
inline constexpr std::uint64_t s_v_device = 2;

// One electrode of a channel as an import must keep or change it.
struct RoleState {
    std::uint64_t id = 0;
    std::uint32_t number = 0;
    std::array<double, 4> raw{};
    double latitude = 0.0;
    double longitude = 0.0;
};

// Channel id -> its electrodes A, B, M, N.
using QuadrupoleStates = std::map<std::uint64_t, std::array<RoleState, 4>>;

class SurveyPositions {
public:
    // Two starts of each device, 120 s apart, from 14 November 2023
    // 22:13:20 UTC (the survey's default), unless the options say others.
    explicit SurveyPositions(viewerprojects::SurveyOptions options = twoStarts());

    static viewerprojects::SurveyOptions twoStarts();

    ProjectFile& project() { return *m_project; }
    const std::shared_ptr<ProjectFile>& shared() { return m_project; }
    std::filesystem::path file(const std::string& name) const { return m_folder.path() / name; }

    // Sets an electrode's raw position (its location is not recomputed).
    void setRaw(std::uint64_t electrodeId, const std::array<double, 4>& raw);
    QuadrupoleStates quadrupoles();
    // The channels of a device's start (0-based start number) in ascending
    // id, which in the survey is the order of their channel numbers.
    std::vector<std::uint64_t> channelsOf(std::uint64_t deviceId, std::uint64_t start);

private:
    testsupport::TemporaryDirectory m_folder;
    std::shared_ptr<ProjectFile> m_project;
};

} // namespace surveypositions
