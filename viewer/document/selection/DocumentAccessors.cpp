/*
 * Answers questions about the open project from the document's own fields, without changing them.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <filesystem>

std::shared_ptr<ProjectFile> COmbrel2Doc::getProjectFile() const {
    return projectFile;
}

std::string COmbrel2Doc::getBinxPath() const {
    return std::filesystem::path(projectPath).replace_extension(".binx").string();
}

int COmbrel2Doc::getDisplayGmtOffset() const {
    if (currentIStart != none && currentVStart == none) {
        return projectFile->getProjectBareStatus(currentIStart)->getGmtOffset();
    }
    return displayGmtOffset;
}
