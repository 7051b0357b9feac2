#pragma once

#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "recorderloader/binx/BINX_File.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace om_utils {

// A BINX file of the project's results, one record per result in ascending
// id order, with the project's name, the writing software and its version.
// Null results, results whose V channel is not a project channel and results
// without a V start are left out. Throws std::out_of_range "invalid map<K, T>
// key" when the I channel of a result has no results in the project, and
// passes on the project's and the record's failures.
BINX_File
toBinxFile(std::shared_ptr<ProjectFile> project,
           const std::map<std::uint64_t, std::shared_ptr<ProjectInjectionResult>>& results,
           bool absoluteRho, BINX_File::Software software, short major, short minor, short release,
           ProgressCallback& progress);

// The same for the results of those ids, read from the project.
BINX_File toBinxFile(std::shared_ptr<ProjectFile> project, const std::set<std::uint64_t>& ids,
                     bool absoluteRho, BINX_File::Software software, short major, short minor,
                     short release, ProgressCallback& progress);

} // namespace om_utils
