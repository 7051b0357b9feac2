#pragma once

#include "setupdialogs/binxexport/BinxDataExport.h"
#include "setupdialogs/binxexport/ToBinxData.h"
#include "setupdialogs/binxexport/tests/ExportTestProject.h"

#include <cstdint>
#include <memory>
#include <set>

namespace exporttests {

// The record of one stored result, exported on its own with the project's
// M error unit and the given absolute-rho choice.
inline std::unique_ptr<BINX_Data> exportStored(ExportProject& project, std::uint64_t id,
                                               bool absoluteRho = false) {
    DummyProgressCallback progress;
    const om_utils::BinxDataExport exported(
        project.shared(), project.project().getProjectResult(id), GeographicPoint(), 90.0, 3,
        absoluteRho, "I", "V", 0, progress, false, {id});
    return om_utils::toBinxData(exported);
}

inline std::unique_ptr<BINX_Data> exportPlan(const ResultPlan& plan, bool absoluteRho = false,
                                             const ProjectPlan& projectPlan = {}) {
    ExportProject project(projectPlan);
    return exportStored(project, project.addResult(plan), absoluteRho);
}

} // namespace exporttests
