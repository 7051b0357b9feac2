#pragma once

#include "commonkit/ProgressCallback.h"
#include "electrodegeometry/GeographicPoint.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "recorderloader/binx/BinxWindowTable.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace om_utils {

// What the export of one result to a BINX record needs: the result, the
// project's grid and names, and the chargeability sets gathered from the
// results computed from the same I and V channels. Copyable and movable.
class BinxDataExport {
public:
    // The project may be null: the M error unit is then 0 and there are no
    // chargeability sets, as there are none without a result.
    BinxDataExport(std::shared_ptr<ProjectFile> project,
                   std::shared_ptr<const ProjectInjectionResult> result,
                   const GeographicPoint& origin, double orientation, int channelCount,
                   bool absoluteRho, const std::string& iDeviceName, const std::string& vDeviceName,
                   int projectIndex, ProgressCallback& progress, bool globalGrid,
                   const std::set<std::uint64_t>& associatedIds);

    const std::shared_ptr<const ProjectInjectionResult>& getResult() const { return m_result; }
    const GeographicPoint& getOrigin() const { return m_origin; }
    bool isGlobalGrid() const { return m_global_grid; }
    // The project's global orientation plus 90, in degrees.
    double getOrientation() const { return m_orientation; }
    int getChannelCount() const { return m_channel_count; }
    bool isAbsoluteRho() const { return m_absolute_rho; }
    const std::string& getIDeviceName() const { return m_i_device_name; }
    const std::string& getVDeviceName() const { return m_v_device_name; }
    int getProjectIndex() const { return m_project_index; }
    ProgressCallback& getProgress() const { return *m_progress; }
    std::uint8_t getMErrorUnit() const { return m_m_error_unit; }
    const std::set<std::uint64_t>& getAssociatedIds() const { return m_associated_ids; }
    const BinxWindowTable& getChargeabilitySets() const { return m_chargeability_sets; }

private:
    std::shared_ptr<const ProjectInjectionResult> m_result;
    GeographicPoint m_origin;
    bool m_global_grid;
    double m_orientation;
    int m_channel_count;
    bool m_absolute_rho;
    std::string m_i_device_name;
    std::string m_v_device_name;
    int m_project_index;
    ProgressCallback* m_progress;
    std::uint8_t m_m_error_unit;
    std::set<std::uint64_t> m_associated_ids;
    BinxWindowTable m_chargeability_sets;
};

} // namespace om_utils
