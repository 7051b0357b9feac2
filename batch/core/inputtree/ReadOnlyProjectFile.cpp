/*
 * Fixes the access mode to read-only, so callers choose only the path.
 */
#include "batch/core/inputtree/ReadOnlyProjectFile.h"

ReadOnlyProjectFile::ReadOnlyProjectFile(const std::string& path)
    : ProjectFile(path, Access::ReadOnly) {}
