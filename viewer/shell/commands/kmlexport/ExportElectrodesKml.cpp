/*
 * Exports the electrodes of the document's project to a KML file that the user chooses, and puts
 * the icons it refers to in a folder beside it. exportElectrodesKml asks for the path, has
 * writeElectrodes build and write the file and copy the icons, and reports the result in a
 * message. The helpers signal failure by throwing, and the single catch there turns it into a
 * journal entry and an error message.
 */
#include "viewer/shell/commands/kmlexport/ExportElectrodesKml.h"

#include "electrodegeometry/KmlWriter.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/startup/ProgramFiles.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// The code below looks these up by number, so an id changed here must change there as well.
constexpr StringEntry s_kmlExportStrings[] = {
    {146, "IDS_ERROR_WRITTING_FILE", "Error in writting file", ""},
    {147, "IDS_FILE_CREATED", "File created", ""},
    {220, "IDS_GOOGLE_EARTH", "Google Earth", ""},
};
// Lookup by id needs unique ids; a duplicate stops the build.
static_assert(hasUniqueIds(s_kmlExportStrings));

// Its constructor does the work: the object below registers the texts during static
// initialisation, before an export can ask for them.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_kmlExportStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

// The Save dialog, offering the project's file name with the extension ".kml".
FileDialogRequest kmlDialog(AppLanguage language, const std::string& projectPath) {
    FileDialogRequest request;
    request.filters = {
        {viewerText(language, findStringEntry(s_kmlExportStrings, 220)) + " (*.kml)", {"*.kml"}}};
    request.defaultExtension = "kml";
    // Drops the folder and swaps the extension: "surveys/line1.abc" offers "line1.kml".
    request.initialFileName =
        std::filesystem::path(projectPath).filename().replace_extension(".kml").string();
    return request;
}

// The placemark icons that the styles name, as the program installs them:
// the file links them by the same relative paths, "kml/<icon>.png".
std::filesystem::path installedIconFolder() {
    return programFolder() / "map" / "kml";
}

// Copies the icons into the folder "kml" beside the file, so that the file
// shows them wherever the two are taken. Throws std::runtime_error when they
// cannot be written.
void writeIconsBeside(const std::filesystem::path& kmlFile) {
    namespace fs = std::filesystem;
    const fs::path folder = kmlFile.parent_path() / "kml";
    std::error_code error;
    // symlink_status doesn't follow links, so a link named "kml" is refused even when it leads to
    // a folder. When nothing has that name, the check passes and the folder is created.
    if (fs::exists(fs::symlink_status(folder)) && !fs::is_directory(fs::symlink_status(folder)))
        throw std::runtime_error("cannot write the icons: " + folder.string() + " is no folder");
    // An existing folder is no error, so a second export to the same place goes on and overwrites
    // the icons.
    fs::create_directory(folder, error);
    for (const auto& icon : fs::directory_iterator(installedIconFolder(), error)) {
        // The comparison is case-sensitive: "a.png" is copied, "a.PNG" is skipped.
        if (icon.path().extension() == ".png" &&
            !fs::copy_file(icon.path(), folder / icon.path().filename(),
                           fs::copy_options::overwrite_existing, error))
            throw std::runtime_error("cannot write the icon " +
                                     (folder / icon.path().filename()).string() + ": " +
                                     error.message());
    }
    // If the installed icon folder can't be opened, the loop has no entries and the error is
    // reported here.
    if (error)
        throw std::runtime_error("cannot write the icons into " + folder.string() + ": " +
                                 error.message());
}

void writeElectrodes(ProjectFile& project, const std::string& path) {
    KmlWriter kml("", "");
    // Placemarks gather in the writer's tree, each given its electrode id as text; writeKml then
    // writes them in one go.
    for (const std::uint64_t electrodeId : project.listElectrodes()) {
        project.getProjectElectrode(electrodeId)
            ->getLocation()
            .getPlacemark(kml.getKmlTree(), std::to_string(electrodeId), "", true);
    }
    kml.writeKml(path);
    // Comes after the file is written, so when the icons fail the KML file is already on disk
    // although the user sees an error.
    writeIconsBeside(path);
}

} // namespace

void exportElectrodesKml(COmbrel2Doc* document) {
    if (!document || !document->projectFile) {
        return;
    }
    DocumentContext& context = document->context();
    const AppLanguage language = context.app.language;
    const std::filesystem::path path =
        context.prompt.chooseFileToSave(kmlDialog(language, document->projectPath));
    // An empty path means that no file was chosen; the export ends without a message.
    if (path.empty()) {
        return;
    }
    try {
        writeElectrodes(*document->projectFile, path.string());
    } catch (const std::exception& error) {
        Journal::error() << "CMainFrame::OnExportElectrodesKml : " << error.what() << std::endl;
        context.prompt.showMessage(viewerText(language, findStringEntry(s_kmlExportStrings, 146)) +
                                       " : " + error.what(),
                                   MessageIcon::Error);
        // Without this return, the "File created" message would follow the error.
        return;
    }
    context.prompt.showMessage(viewerText(language, findStringEntry(s_kmlExportStrings, 147)) +
                                   " : " + path.string() + ".",
                               MessageIcon::Information);
}
