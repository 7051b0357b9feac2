/*
 * Hands the project's global origin to the electrode, with a GeoSpec of undefined coordinate type
 * that carries the hemisphere of that origin.
 */
#include "viewer/map/windows/grids/ElectrodeLocation.h"

#include "electrodegeometry/GeoSpec.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"

void locateElectrodeFromRaw(const ProjectFile& project, ProjectElectrode& electrode) {
    const GeographicPoint& origin = project.getGlobalOrigin();
    electrode.updateLocationFromRaw(
        GeoSpec(GeoSpec::CoordType::Undefined, origin.northHemisphere()), origin);
}
