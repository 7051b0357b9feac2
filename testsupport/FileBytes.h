#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Writes `bytes` as the whole content of `file`; throws std::runtime_error
// when it cannot.
void writeFileBytes(const std::filesystem::path& file, const std::string& bytes);

// The whole content of `file`; empty when it cannot be read.
std::string readFileBytes(const std::filesystem::path& file);

// The names of the entries of `folder`, sorted.
std::vector<std::string> folderEntries(const std::filesystem::path& folder);

} // namespace testsupport
