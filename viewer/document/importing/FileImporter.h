#pragma once

#include <string>
#include <vector>

class GeographicPoint;
class ProgressCallback;
class ProjectFile;
class Result_Reader;

// Imports single files into a project, as the add-files commands do: the
// reader chosen by the file's extension, its recording or its result records
// copied in. Every failure is logged; none leaves an operation.
class FileImporter {
public:
    // The callback reports the progress inside a file; it outlives the
    // importer, as does the project.
    FileImporter(ProjectFile& project, ProgressCallback& callback);

    // Imports the file; false, logged, when it was not added.
    bool importFile(const std::string& path);
    // Imports a JNR recording as a current (I) recording; false, logged,
    // when it was not added.
    bool importJnrAsI(const std::string& path);

private:
    bool importProject(const std::string& path);
    bool importTmq(const std::string& path);
    bool importBin(const std::string& path);
    bool importBinx(const std::string& path);
    // Copies each record, skipping (and logging) those that fail; the TMQ
    // records are copied without progress and step the callback.
    void copyTmqRecords(const std::vector<Result_Reader*>& records, const std::string& path);
    void copyRecords(const std::vector<Result_Reader*>& records, const std::string& fileKind,
                     const std::string& path);
    // The project's global grid and the electrodes placed from it follow
    // the file's first record.
    void writeGridOrigin(const Result_Reader& first, const GeographicPoint& origin);

    ProjectFile& m_project;
    ProgressCallback& m_callback;
};
