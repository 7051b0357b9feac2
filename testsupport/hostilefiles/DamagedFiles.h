#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Damaged copies of a valid file, made in place one after the other, for the
// hostile-file tests of the readers.
namespace testsupport {

// Writes `bytes` to `file`, then cuts the file to each of `lengths` (none
// beyond the whole size), longest first, and calls `check` with each length.
void sweepPrefixes(const std::filesystem::path& file, const std::string& bytes,
                   std::vector<std::size_t> lengths,
                   const std::function<void(std::size_t length)>& check);

// Writes `bytes` to `file`, then for each of `positions` and each of
// `masks` XORs that byte with the mask, calls `check`, and restores it.
void sweepByteFlips(const std::filesystem::path& file, const std::string& bytes,
                    const std::vector<std::size_t>& positions,
                    const std::vector<std::uint8_t>& masks,
                    const std::function<void(std::size_t position, std::uint8_t mask)>& check);

// 0, 1, ..., count - 1.
std::vector<std::size_t> allPositions(std::size_t count);

} // namespace testsupport
