/*
 * Builds each KML text in two passes over a fresh writer: first a project mark for the listed
 * electrodes, then marks for the chosen ones, which therefore come later in the document, after
 * the project marks of the same electrodes. Both entry functions feed addMark, which reads the
 * electrode, applies the visibility test and asks a style function for the style name. Since
 * addMark catches standard exceptions itself, an unreadable electrode costs a log line and the
 * remaining ids are still drawn.
 */
#include "viewer/map/core/kml/ElectrodeMapKml.h"

#include "electrodegeometry/DeviceType.h"
#include "electrodegeometry/KmlWriter.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "signalcore/model/Device.h"
#include "viewer/map/core/kml/ElectrodeVisibility.h"

#include <exception>
#include <functional>

namespace {

constexpr const char* s_context = "CMapElectrodeView::updateMap";

using StyleOf = std::function<std::string(const ProjectElectrode&)>;

std::string projectStyle(const ProjectElectrode& electrode) {
    // The device may be null; such an electrode falls to the tension style, like one of any other
    // recorder type.
    const auto device = electrode.getDevice();
    const bool current = device && device->getType() == DeviceType_t::ITarkel;
    return current ? KmlWriter::getCurrentStyleName() : KmlWriter::getTensionStyleName();
}

// A placemark of the electrode in the style it is given, when it is shown.
void addMark(KmlWriter& kml, ProjectFile& project, std::uint64_t id, const StyleOf& styleOf,
             bool withInfinite, bool withZero) {
    try {
        const auto electrode = project.getProjectElectrode(id);
        if (isShownOnMap(*electrode, withInfinite, withZero)) {
            electrode->getLocation().getPlacemark(kml.getKmlTree(), std::to_string(id),
                                                  styleOf(*electrode), true);
        }
    } catch (const std::exception& e) {
        Journal::error() << s_context << " : " << e.what() << std::endl;
    }
}

void addProjectMarks(KmlWriter& kml, ProjectFile& project, bool withInfinite, bool withZero) {
    for (const std::uint64_t id : project.listElectrodes()) {
        addMark(kml, project, id, projectStyle, withInfinite, withZero);
    }
}

StyleOf fixedStyle(const std::string& styleUrl) {
    // The style name is captured by value, so the returned function stays valid after the argument
    // is gone.
    return [styleUrl](const ProjectElectrode&) { return styleUrl; };
}

} // namespace

std::string electrodeSelectionKml(ProjectFile& project, const std::set<std::uint64_t>& selected,
                                  bool withInfinite, bool withZero) {
    KmlWriter kml("");
    addProjectMarks(kml, project, withInfinite, withZero);
    const StyleOf gps = fixedStyle(KmlWriter::getGpsStyleName());
    // The set runs in ascending id order, so the GPS marks do too, whatever the order of
    // selection.
    for (const std::uint64_t id : selected) {
        addMark(kml, project, id, gps, withInfinite, withZero);
    }
    return kml.writeKml();
}

std::string electrodeQuadrupoleKml(ProjectFile& project,
                                   const std::array<std::uint64_t, 4>& quadrupole) {
    KmlWriter kml("");
    addProjectMarks(kml, project, true, true);
    for (std::size_t role = 0; role < quadrupole.size(); ++role) {
        // The array index becomes the role, so the enumerators must run A, B, M, N from 0: index 2
        // takes the M style.
        const StyleOf style = fixedStyle(KmlWriter::getStyleName(static_cast<ElectrodeName>(role)));
        addMark(kml, project, quadrupole[role], style, true, true);
    }
    return kml.writeKml();
}
