#pragma once

#include <filesystem>
#include <system_error>

// Copies the file at source over target in one step: the bytes go to a new
// file beside the target, which is written to disk and then renamed over
// it, so that the target holds either its old bytes or the whole copy. The
// error of the failed step, none when the copy is in place; a failed copy
// leaves no file of its own behind.
std::error_code copyFileOver(const std::filesystem::path& source,
                             const std::filesystem::path& target);
