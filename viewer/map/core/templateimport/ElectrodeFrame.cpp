/*
 * Chooses the origin and angle that raw electrode positions refer to, and turns one raw position
 * into a full electrode state. The global grid takes precedence over what a start recorded itself.
 */
#include "viewer/map/core/templateimport/ElectrodeFrame.h"

#include "electrodegeometry/Electrode.h"
#include "electrodegeometry/GeoSpec.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"

ElectrodeFrame globalFrame(const ProjectFile& project) {
    if (!project.hasGlobal())
        return {};
    return {project.getGlobalOrigin(), project.getGlobalOrientation()};
}

ElectrodeFrame startFrame(ProjectFile& project, std::uint64_t statusId) {
    if (project.hasGlobal())
        return globalFrame(project);
    // Looked up only without a global grid, since the status then supplies both origin and angle.
    const std::shared_ptr<ProjectBareDeviceStatus> status = project.getProjectBareStatus(statusId);
    return {status->getGps(), status->getRawOrientation()};
}

ElectrodeState locatedState(std::uint32_t number, const std::array<double, 4>& raw,
                            const ElectrodeFrame& frame) {
    // Hemisphere and zone come from the origin, so a UTM reading falls in the frame's own zone.
    const GeoSpec reading(false, number, GeoSpec::CoordType::Undefined,
                          frame.origin.northHemisphere(),
                          static_cast<unsigned short>(frame.origin.zone()));
    auto [location, atInfinity] = Electrode::computeLocationFromRaw(reading, raw, frame.origin);
    location.rotate(frame.origin, frame.angle);
    return {number, raw, location, atInfinity};
}
