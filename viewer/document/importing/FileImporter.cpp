/*
 * Copies one file at a time into a project, with the reader picked by the kind that importFileKind
 * gives the path. Recordings go through a common reader interface and a single copy, other
 * projects are opened and merged, and result files are copied record by record, in some cases
 * after the project's global grid has been set from their first record. Errors derived from
 * std::exception are caught and logged here, so a caller importing many files sees only true or
 * false and can go on with the next.
 */
#include "viewer/document/importing/FileImporter.h"

#include "commonkit/ProgressCallback.h"
#include "electrodegeometry/GeographicPoint.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "readers/jnrloader/JNR_File.h"
#include "readers/jnrloader/TMQ_File.h"
#include "readers/qvtloader/QVT_File.h"
#include "readers/vomaloader/VOMA_File.h"
#include "recorderloader/bin/BIN_File.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "viewer/document/importing/ImportExtension.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

constexpr const char* s_operation = "COmbrel2Doc::AddFileThread";

void logFileError(const std::exception& error, const std::string& path) {
    Journal::error() << error.what() << " (" << path << ")" << std::endl;
}

// The grid origin of a result file's first record; the default point, with a
// warning, when the record's origin cannot be read.
template <class Record>
GeographicPoint gridOriginOf(const Record& first, const char* expression, const std::string& path) {
    // Only the reading of the origin is guarded. A failure does not reject the file: the caller
    // goes on and writes the default point as the project's global origin, and the warning is the
    // only trace of it.
    try {
        return first.getGridGeo();
    } catch (const std::exception& error) {
        Journal::warning() << s_operation << " : " << expression << " : " << error.what() << " ("
                           << path << ")" << std::endl;
        return GeographicPoint();
    }
}

// Maps only the four recording kinds. The others yield null, so the caller must have dealt with
// them before it uses the result.
std::unique_ptr<IV_File_Reader> recordingReader(ImportFileKind kind, const std::string& path,
                                                ProgressCallback& callback) {
    switch (kind) {
    case ImportFileKind::JnrRecording:
        return std::make_unique<JNR_File>(path, callback);
    case ImportFileKind::TarkelRecording:
        return std::make_unique<IAB_VMN_File>(path, callback);
    case ImportFileKind::VomaRecording:
        return std::make_unique<VOMA_File>(path, callback);
    case ImportFileKind::QvtRecording:
        return std::make_unique<QVT_File>(path, callback);
    default:
        return nullptr;
    }
}

} // namespace

FileImporter::FileImporter(ProjectFile& project, ProgressCallback& callback)
    : m_project(project), m_callback(callback) {}

bool FileImporter::importFile(const std::string& path) {
    const ImportFileKind kind = importFileKind(path);
    switch (kind) {
    case ImportFileKind::Project:
        return importProject(path);
    case ImportFileKind::TmqResults:
        return importTmq(path);
    case ImportFileKind::BinResults:
        return importBin(path);
    case ImportFileKind::BinxResults:
        return importBinx(path);
    case ImportFileKind::Unknown:
        Journal::warning() << "extension \"" << shellExtension(path) << "\" not recognized"
                           << std::endl;
        return false;
    // The kinds left are the recordings, exactly those for which recordingReader returns a reader.
    // A new kind of recording has to be added there as well, or the dereference below would meet a
    // null pointer.
    default:
        break;
    }
    try {
        // The reader is a temporary that lives until the end of this statement, so it outlasts the
        // copy. Building it stands inside the try as well, so a file that cannot be read is logged
        // like one that cannot be copied.
        m_project.copy(*recordingReader(kind, path, m_callback), m_callback);
        return true;
    } catch (const std::exception& error) {
        logFileError(error, path);
        return false;
    }
}

bool FileImporter::importJnrAsI(const std::string& path) {
    try {
        // The unique_ptr takes over the reader, which is thus released even when the copy throws.
        const std::unique_ptr<JNR_File> reader(JNR_File::AsI(path, m_callback));
        m_project.copy(*reader, m_callback);
        return true;
    } catch (const std::exception& error) {
        logFileError(error, path);
        return false;
    }
}

bool FileImporter::importProject(const std::string& path) {
    try {
        // Opening a missing path would create an empty project there.
        if (!std::filesystem::is_regular_file(path))
            throw std::runtime_error("cannot open file " + path);
        const ProjectFile other(path, false);
        m_project.copy(other, m_callback);
        return true;
    } catch (const std::exception& error) {
        Journal::error() << s_operation << " : error in add file " << path << " : " << error.what()
                         << std::endl;
        return false;
    }
}

bool FileImporter::importTmq(const std::string& path) {
    try {
        const TMQ_File file(path, m_callback);
        const std::vector<TMQ_Data*>& records = file.getDatas();
        // The range counts the entries of getDatas, while copyTmqRecords steps once for each entry
        // of getResults. With 3 in both lists the range is 0 to 3 and three steps fill it.
        m_callback.SetRange(0, static_cast<int>(records.size()), 1);
        m_callback.SetPos(0);
        // front() on an empty vector is undefined, so a file without records leaves the project's
        // grid as it was.
        if (!records.empty()) {
            writeGridOrigin(*records.front(),
                            gridOriginOf(*records.front(), "data.front()->getGridGeo()", path));
        }
        copyTmqRecords(file.getResults(), path);
        // True means that the file was read; records that failed to copy were logged one by one
        // and do not change the result.
        return true;
    } catch (const std::exception& error) {
        logFileError(error, path);
        return false;
    }
}

bool FileImporter::importBin(const std::string& path) {
    try {
        const BIN_File file(path, m_callback);
        copyRecords(file.getResults(), "bin", path);
        return true;
    } catch (const std::exception& error) {
        logFileError(error, path);
        return false;
    }
}

bool FileImporter::importBinx(const std::string& path) {
    try {
        const BINX_File file(path, m_callback);
        const auto& records = file.getDatas();
        // Unlike the TMQ import, this one touches the project's grid only when the first record
        // says that its grid is global. The emptiness test has to come first, as it guards
        // front().
        if (!records.empty() && records.front()->isGlobalGrid()) {
            writeGridOrigin(*records.front(),
                            gridOriginOf(*records.front(), "results.front()->getGridGeo()", path));
        }
        copyRecords(file.getResults(), "binx", path);
        return true;
    } catch (const std::exception& error) {
        logFileError(error, path);
        return false;
    }
}

void FileImporter::copyTmqRecords(const std::vector<Result_Reader*>& records,
                                  const std::string& path) {
    for (Result_Reader* record : records) {
        // The try stands inside the loop so that one bad record costs only itself and the
        // following ones are still copied.
        try {
            m_project.copy(*record);
        } catch (const std::exception& error) {
            Journal::error() << s_operation << " : error in copy tmq data from file " << path
                             << " : " << error.what() << std::endl;
        }
        // A cancel stops the progress steps but not the loop, which goes on to the remaining
        // records.
        if (!m_callback.IsCancelled())
            m_callback.Step();
    }
}

void FileImporter::copyRecords(const std::vector<Result_Reader*>& records,
                               const std::string& fileKind, const std::string& path) {
    for (Result_Reader* record : records) {
        try {
            // The callback goes into the copy here, so the loop makes no steps of its own as
            // copyTmqRecords does.
            m_project.copy(*record, m_callback);
        } catch (const std::exception& error) {
            Journal::error() << s_operation << " : error in copy " << fileKind << " data from file "
                             << path << " : " << error.what() << std::endl;
        }
    }
}

void FileImporter::writeGridOrigin(const Result_Reader& first, const GeographicPoint& origin) {
    // The global grid has to be written first, because updateAllFromGlobal works from it.
    m_project.updateGlobal(origin, first.getGridOrientationRaw(true));
    m_project.updateAllFromGlobal();
}
