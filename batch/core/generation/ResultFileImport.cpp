/*
 * Reads a result file of one of three kinds and stores its records in the project. The extension
 * selects the file class, the grid rule and the error text; a shared template then runs the same
 * steps for each kind: read, ask for a cancellation, set the grid, copy the records. An exception
 * before the copying leaves out the whole file, one during it costs only the record concerned.
 */
#include "batch/core/generation/ResultFileImport.h"

#include "commonkit/ProgressCallback.h"
#include "commonkit/TextUtilities.h"
#include "electrodegeometry/GeographicPoint.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "readers/jnrloader/TMQ_File.h"
#include "recorderloader/bin/BIN_File.h"
#include "recorderloader/binx/BINX_File.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The grid origin of a file's first record; the default point, with a
// warning, when the record's origin cannot be read.
template <class Record> GeographicPoint gridOriginOf(const Record& first, const std::string& path) {
    try {
        return first.getGridGeo();
    } catch (const std::exception& error) {
        Journal::warning() << "CBatchDlg::addToProject"
                           << " : results.front()->getGridGeo() : " << error.what() << " (" << path
                           << ")" << std::endl;
        // Only the origin falls back. The caller still takes the orientation from the record, so
        // the project gets a global grid at the default point, turned as recorded.
        return GeographicPoint();
    }
}

template <class Record>
void setGlobalGridFrom(ProjectFile& project, const Record& first, const std::string& path) {
    project.updateGlobal(gridOriginOf(first, path), first.getGridOrientationRaw(true));
    // Brings what the project already holds onto the new grid, so it must follow updateGlobal.
    // Inputs imported earlier in the run are moved too.
    project.updateAllFromGlobal();
}

void setTmqGrid(ProjectFile& project, const TMQ_File& file, const std::string& path) {
    if (!file.getDatas().empty()) {
        setGlobalGridFrom(project, *file.getDatas().front(), path);
    }
}

void setBinxGrid(ProjectFile& project, const BINX_File& file, const std::string& path) {
    // Emptiness is tested first, since front() needs a record. A first record off the global grid
    // leaves the project's grid as it was, whatever the later records say.
    if (!file.getDatas().empty() && file.getDatas().front()->isGlobalGrid()) {
        setGlobalGridFrom(project, *file.getDatas().front(), path);
    }
}

// A BIN file leaves the grid alone; the empty rule spares importRecords a test for the kind.
void keepGrid(ProjectFile&, const BIN_File&, const std::string&) {}

// The rule's type names the file class, so a rule written for another kind does not compile.
template <class File> using GridRule = void (*)(ProjectFile&, const File&, const std::string&);

// Stores the records in file order; `failure` heads the line of a record
// that cannot be stored.
void copyRecords(ProjectFile& project, const std::vector<Result_Reader*>& records,
                 const std::string& path, const char* failure) {
    for (Result_Reader* record : records) {
        try {
            project.copy(*record);
        } catch (const std::exception& error) {
            Journal::error() << failure << path << " (" << error.what() << ")" << std::endl;
        }
    }
}

template <class File>
EntryImport importRecords(ImportTarget& target, const std::string& path, GridRule<File> setGrid,
                          const char* recordFailure) {
    // Declared outside the try, because the records are copied after it, where copyRecords handles
    // failures one by one.
    std::unique_ptr<File> file;
    try {
        file = std::make_unique<File>(path, target.detailBar);
        if (target.fileBar.IsCancelled()) {
            return EntryImport::Cancelled;
        }
        setGrid(target.project, *file, path);
    } catch (const std::exception& error) {
        logAddFileError(path, error);
        return EntryImport::NotCounted;
    }
    copyRecords(target.project, file->getResults(), path, recordFailure);
    return EntryImport::NotCounted;
}

} // namespace

EntryImport importResultFile(ImportTarget& target, const std::string& path) {
    // Lower case first, so "LINE.TMQ" gives ".tmq" and takes the first branch.
    const std::string extension =
        CommonKit::tolower(std::filesystem::path(path).extension().string());
    if (extension == ".tmq") {
        return importRecords<TMQ_File>(target, path, setTmqGrid, "Error in add bin file : ");
    }
    if (extension == ".binx") {
        return importRecords<BINX_File>(target, path, setBinxGrid, "Error in add binx file : ");
    }
    if (extension == ".bin") {
        return importRecords<BIN_File>(target, path, keepGrid, "Error in add bin file : ");
    }
    Journal::warning() << "nothing imported from " << path << " : no reader for this kind of file"
                       << std::endl;
    return EntryImport::NotCounted;
}
