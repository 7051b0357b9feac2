#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/RollAlong.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/Result_File.h"
#include "signalcore/model/Result_Reader.h"

#include <memory>
#include <ostream>

void ProjectFile::copy(const std::vector<RollAlong>& files) {
    DummyProgressCallback callback;
    copy(files, callback);
}

void ProjectFile::copy(const std::vector<RollAlong>& files, ProgressCallback& callback) {
    // Every file of the survey is placed from one common origin.
    if (!m_has_global)
        updateGlobal(GeographicPoint(), 0.0);
    for (std::size_t position = 0; position < files.size(); ++position) {
        if (position > 0 && callback.IsCancelled())
            return;
        const RollAlong& file = files[position];
        if (!copyRecordingFile(file, callback) && !copyResultFile(file, callback))
            Journal::error() << "cannot copy: " << file.getFile() << std::endl;
    }
}

bool ProjectFile::copyRecordingFile(const RollAlong& file, ProgressCallback& callback) {
    const std::unique_ptr<IV_File_Reader> reader(
        IV_File_Reader::buildFileReader(file.getFile(), callback));
    if (!reader)
        return false;
    copy(*reader, file.getX(), file.getY(), file.getZ(), callback);
    return true;
}

bool ProjectFile::copyResultFile(const RollAlong& file, ProgressCallback& callback) {
    const std::unique_ptr<Result_File> results(
        Result_File::buildResultReader(file.getFile(), callback));
    if (!results)
        return false;
    const std::vector<Result_Reader*>& records = results->getResults();
    for (std::size_t position = 0; position < records.size(); ++position) {
        if (position > 0 && callback.IsCancelled())
            return true;
        copy(*records[position], file.getX(), file.getY(), file.getZ(), callback);
    }
    return true;
}
