#pragma once

#include "projectstore/project/file/ProjectFile.h"

#include <string>

// A project opened read-only, to be looked at: listing it never changes a
// byte of the file. ProjectFile's read-only opening (Access::ReadOnly): only
// a project of the current layout whose tables link up opens; no file at
// the path is refused rather than created, and an older layout is refused
// rather than upgraded. Failures are std::runtime_error (ProjectInUseError
// for a project that another program writes, or the HDF5 layer's exception
// for a file that is no HDF5 file); the queries of ProjectFile then answer
// from the file.
class ReadOnlyProjectFile : public ProjectFile {
public:
    explicit ReadOnlyProjectFile(const std::string& path);
};
