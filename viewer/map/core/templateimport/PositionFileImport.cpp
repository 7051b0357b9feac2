/*
 * Picks the reader that fits a position file and, for the progress window, turns the outcome into
 * a result and a finish code.
 */
#include "viewer/map/core/templateimport/PositionFileImport.h"

#include "commonkit/ProgressWindow.h"
#include "journal/Journal.h"
#include "viewer/map/core/templates/CompleteTemplate.h"
#include "viewer/map/core/templates/LightTemplate.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"

#include <exception>

bool importPositionFile(const std::shared_ptr<ProjectFile>& project,
                        const std::filesystem::path& path, ProgressCallback& progress,
                        AppLanguage language) {
    // Whatever is not recognised as light goes to the complete reader, including a file with
    // neither header.
    if (Parser::Positions::Template::isLightTemplate(path))
        return Parser::Positions::LightTemplate(language).readFile(project, path, progress);
    return Parser::Positions::CompleteTemplate(language).readFile(project, path, progress);
}

PositionFileLoading loadPositionFile(const std::shared_ptr<ProjectFile>& project,
                                     const std::filesystem::path& path, ProgressWindow& window,
                                     AppLanguage language) {
    PositionFileLoading loading;
    try {
        OMVBusyDialogCallback progress(&window, 0, language);
        // The returned bool is not needed: cancellation is read from the window below, and a file
        // with nothing to apply ends as done.
        importPositionFile(project, path, progress, language);
    } catch (const std::exception& failure) {
        loading.error = failure.what();
        Journal::error() << "loadPositionFile : " << path.string() << " : " << loading.error
                         << std::endl;
    }
    // Runs after a failure too, so the window is finished on either path, and an error and a
    // cancellation can be reported together.
    loading.cancelled = window.IsCancelled();
    window.OnFinish(loading.cancelled ? ProgressWindow::cancelledResult
                                      : ProgressWindow::doneResult);
    return loading;
}
