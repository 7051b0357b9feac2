/*
 * Walks the merged inputs and hands each one to the importer that fits it: a project input by its
 * first selection, else a recording if a reader can be built for it, else a result file. The
 * importers answer with an EntryImport, from which the loop decides whether to count, to stop or
 * to go on. An input that fails comes back as NotCounted, so the loop moves to the next one.
 */
#include "batch/core/generation/ProjectImport.h"

#include "batch/core/generation/ProjectInputImport.h"
#include "batch/core/generation/ResultFileImport.h"
#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "signalcore/model/IV_File_Reader.h"

#include <memory>

namespace {

// Imports the recording and writes the project to disk, unless the file
// bar reports a cancellation first.
EntryImport importRecording(ImportTarget& target, IV_File_Reader& reader) {
    if (target.fileBar.IsCancelled()) {
        return EntryImport::Cancelled;
    }
    target.project.copy(reader, target.detailBar);
    target.project.writeToDisk(target.detailBar);
    return EntryImport::Counted;
}

// A file that no recording reader takes is imported as a result file.
EntryImport importRecordingOrResultFile(ImportTarget& target, const std::string& path) {
    try {
        const std::unique_ptr<IV_File_Reader> reader(
            IV_File_Reader::buildFileReader(path, target.detailBar));
        // A null reader falls through to the result files, while an exception from building or
        // copying ends this input here.
        if (reader) {
            return importRecording(target, *reader);
        }
    } catch (const std::exception& error) {
        logAddFileError(path, error);
        return EntryImport::NotCounted;
    }
    return importResultFile(target, path);
}

EntryImport importEntry(ImportTarget& target, const std::string& path,
                        const std::vector<Paths>& selections) {
    // The first selection speaks for the whole entry; front() on an empty list would be undefined.
    if (!selections.empty() && selections.front().isProjectPath()) {
        return importProjectInput(target, path, selections);
    }
    return importRecordingOrResultFile(target, path);
}

} // namespace

unsigned int addToProject(ImportTarget& target, const FileSelections& merged) {
    unsigned int count = 0;
    for (const auto& [path, selections] : merged) {
        if (target.fileBar.IsCancelled()) {
            break;
        }
        const EntryImport imported = importEntry(target, path, selections);
        if (imported == EntryImport::Counted) {
            ++count;
        }
        // When the cancellation arrives during an import that still finished, the input is already
        // counted but the bar does not step.
        if (imported == EntryImport::Cancelled || target.fileBar.IsCancelled()) {
            break;
        }
        target.fileBar.Step();
    }
    return count;
}
