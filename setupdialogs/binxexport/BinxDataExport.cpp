/*
 * Gathers all that toBinxData needs for one record and works out the chargeability sets once, at
 * construction, so that later reads are plain getters.
 */
#include "setupdialogs/binxexport/BinxDataExport.h"

#include "setupdialogs/binxexport/ChargeabilitySets.h"

#include <utility>

namespace om_utils {

// The project is used only during construction and is not kept. The progress callback is held by
// address, so it must outlive this object and its copies.
BinxDataExport::BinxDataExport(std::shared_ptr<ProjectFile> project,
                               std::shared_ptr<const ProjectInjectionResult> result,
                               const GeographicPoint& origin, double orientation, int channelCount,
                               bool absoluteRho, const std::string& iDeviceName,
                               const std::string& vDeviceName, int projectIndex,
                               ProgressCallback& progress, bool globalGrid,
                               const std::set<std::uint64_t>& associatedIds)
    : m_result(std::move(result)), m_origin(origin), m_global_grid(globalGrid),
      m_orientation(orientation), m_channel_count(channelCount), m_absolute_rho(absoluteRho),
      m_i_device_name(iDeviceName), m_v_device_name(vDeviceName), m_project_index(projectIndex),
      m_progress(&progress),
      m_m_error_unit(project ? static_cast<std::uint8_t>(project->getMErrorUnit()) : 0),
      m_associated_ids(associatedIds) {
    // The parameter `result` has been moved from by now, so the test and the call must use
    // m_result.
    if (project && m_result)
        m_chargeability_sets = chargeabilitySetsOf(*project, m_result, m_associated_ids);
}

} // namespace om_utils
