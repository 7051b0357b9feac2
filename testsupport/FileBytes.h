#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// Writes `bytes` as the whole content of `file`; throws std::runtime_error
// when it cannot.
void writeFileBytes(const std::filesystem::path& file, const std::string& bytes);

// The whole content of `file`; empty when it cannot be read.
std::string readFileBytes(const std::filesystem::path& file);

} // namespace testsupport
