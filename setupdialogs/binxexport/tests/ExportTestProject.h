#pragma once

#include "projectstore/project/tests/ResultTestProject.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// A project of two units for the export tests: the V unit (type, serial 81,
// user serial 7) with one start and three V channels, the I unit (serial
// 3456, user serial 12) with one start and its I channel; results are added
// by the tests.
namespace exporttests {

inline constexpr std::int64_t s_v_start_second = 1'700'000'000;
inline constexpr std::int64_t s_i_start_second = 1'699'999'990;
inline constexpr std::int32_t s_sample_ns = 10'000'000; // 10 ms
inline constexpr std::int32_t s_v_gmt_offset = 7200; // seconds, as a start stores it
inline constexpr std::int32_t s_i_gmt_offset = 3600;

// What the V start and the units are built with.
struct ProjectPlan {
    DeviceType_t vType = DeviceType_t::SamrelQuosh;
    double txTemperature = 41.5;
    double rxTemperature = 31.5;
};

// The ids of the project. V channel 1 and 2 measure A, B, M, N in a line
// (A at 0 m, M 100 m, N 200 m, B 300 m east); V channel 3 has A and B at one
// place, so that its geometric factor cannot be computed.
namespace ids {
constexpr std::uint64_t vDevice = 1, iDevice = 2;
constexpr std::uint64_t a = 1, b = 2, m = 3, n = 4, nearB = 5;
constexpr std::uint64_t vStart = 1, iStart = 2;
constexpr std::uint64_t iChannel = 1, vChannel1 = 2, vChannel2 = 3, vChannel3 = 4;
} // namespace ids

// One stored result: its row (channels included), its V stack, its window
// boundaries after the row's M delay and one value per window shared by
// every polarity and phase, its stacks (phases alternating, the first
// positive, from V sample 5 and I sample 15, one V stack apart).
struct ResultPlan {
    Project_Result_t record{};
    std::vector<double> vStack = {1.0, 2.0, 3.0, 4.0};
    std::vector<std::uint64_t> windowEnds = {30, 50};
    std::vector<double> windowValues = {0.25, 0.5};
    std::uint64_t stacks = 4;
};

// A result row on (V channel 1, I channel) with Vp `vp`, In 2, both
// polarities alike.
Project_Result_t recordWithVp(double vp, ResultComputationType computation,
                              PolarizationComputeType polarization);

class ExportProject {
public:
    explicit ExportProject(const ProjectPlan& plan = {});

    resulttests::ResultProbe& project() { return *m_project; }
    // The project as the export functions take it; it stays owned here.
    std::shared_ptr<ProjectFile> shared();
    std::uint64_t addResult(const ResultPlan& plan);
    std::filesystem::path folder() const { return m_folder.path(); }
    std::filesystem::path path() const { return m_folder.path() / "export.h5"; }

private:
    void build(const ProjectPlan& plan);

    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<resulttests::ResultProbe> m_project;
};

} // namespace exporttests
