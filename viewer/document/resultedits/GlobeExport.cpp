/*
 * Writes the electrode positions of the open project as a KML file in the work folder and opens it
 * with the desktop's program for that type. Every start of the project becomes a folder that its
 * channels fill with their placemarks. Without a project nothing is written, logged or opened.
 */
#include "electrodegeometry/KmlWriter.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "signalcore/model/Device.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/ports/ExternalPrograms.h"

namespace {

// One folder per start, named after its device, holding the A-B and M-N
// placemarks of every channel of the start.
void addStartFolder(KmlWriter& kml, ProjectFile& project, std::uint64_t startId) {
    const std::set<std::uint64_t> channels = project.listChannelsByStatus(startId);
    const auto status = project.getProjectBareStatus(startId);
    // Two starts of the same device give two folders of the same name; they are not merged.
    auto& folder = kml.getNewFolder(status->getDevice()->getName());
    for (const std::uint64_t channelId : channels) {
        project.getProjectBareChannel(channelId)->getPlacemarks(folder, true, true);
    }
}

} // namespace

void COmbrel2Doc::showOnGoogleEarth() {
    if (!projectFile) {
        return;
    }
    Journal::event() << "Show on Google Earth" << std::endl;
    // The name depends on the title alone, so a further call for the same document overwrites the
    // file.
    const std::string path = workFolder.string() + "/" + title + ".kml";
    KmlWriter kml("");
    for (const std::uint64_t startId : projectFile->listStatus()) {
        addStartFolder(kml, *projectFile, startId);
    }
    // The file must be complete before the desktop program is told to read it.
    kml.writeKml(path);
    context().programs.openWithDesktop(path);
}
