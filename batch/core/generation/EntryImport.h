#pragma once

#include <exception>
#include <string>

class ProgressCallback;
class ProjectFile;

// What importing one input file into the generated project gave: an input
// that counts (a recording or a project), an input that does not count (a
// result file, a file that no reader takes, a failed import), or a
// cancellation that ends the import of the list.
enum class EntryImport { Counted, NotCounted, Cancelled };

// The project that the inputs go into, and the two bars of the generation:
// the file bar, which counts the inputs and tells a cancellation, and the
// detail bar, which the readers and the project drive.
struct ImportTarget {
    ProjectFile& project;
    ProgressCallback& fileBar;
    ProgressCallback& detailBar;
};

// Logs a file that could not be imported: "Error in add file : <path> (<what>)".
void logAddFileError(const std::string& path, const std::exception& error);
