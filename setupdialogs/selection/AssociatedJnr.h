#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace om_utils {

// The JNR recordings that lie beside a TMQ result file and carry its name:
// every file of the path's folder (subfolders are not searched) whose
// extension is ".jnr" and whose full path holds the path without its
// extension, both compared lower-cased. Each maps, by file name, to whether
// it belongs with the result file: its full path holds, in its exact case,
// the path without extension followed by '@'. A relative path without a
// folder is looked up in the current folder. Throws
// std::filesystem::filesystem_error when the folder cannot be listed.
std::map<std::string, bool> listAssociatedJnr(std::filesystem::path path);

} // namespace om_utils
