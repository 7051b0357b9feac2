/*
 * Copies the set with one ProjectFile::copy call and turns a std::exception from it into a journal
 * line and summary text, so the caller learns of such a failure only through the summary.
 */
#include "viewer/document/rollalong/RollAlongImport.h"

#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/RollAlong.h"

#include <exception>

void importRollAlongSet(ProjectFile& project, const std::vector<RollAlong>& files,
                        ProgressCallback& callback, std::string& summary) {
    try {
        project.copy(files, callback);
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::AddRollAlongFileThread : error in add file : "
                         << error.what() << std::endl;
        summary += std::string("Error in added files : ") + error.what();
    }
}
