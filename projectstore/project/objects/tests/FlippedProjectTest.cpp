// A project with one byte flipped in the type messages of its tables opens
// and reads in full, or fails with an exception; it never brings the
// program down inside HDF5's type conversion.

#include "projectstore/project/tests/KilledChild.h"
#include "projectstore/project/tests/SurveyTestProject.h"
#include "testsupport/FileBytes.h"
#include "testsupport/hostilefiles/DamagedFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using surveytests::SurveyFiles;

// The type messages of the tables are found by the members whose names end
// in "ID" (every table has one). In such a message a member's name, padded
// with NULs to a multiple of 8 bytes, is followed by its offset (4 bytes),
// and 32 bytes after the name by the member's own type: its class and
// version (1 byte), class bits (3 bytes) and size (4 bytes). The flips hit
// the offset, the class and the size.
constexpr std::size_t s_searched_bytes = 24 * 1024;
constexpr std::size_t s_flipped_after_name[] = {0, 1, 3, 32, 36};
// A child that neither ends nor crashes within this time has hung.
constexpr unsigned s_hang_seconds = 60;

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The first byte after the padded name that ends at `end` (its NUL).
std::size_t afterPaddedName(const std::string& bytes, std::size_t end) {
    std::size_t begin = end;
    while (begin > 0 && isNameCharacter(bytes[begin - 1]))
        --begin;
    return begin + (end - begin + 8) / 8 * 8;
}

std::vector<std::size_t> typeMessagePositions(const std::string& bytes) {
    const std::string name("ID", 3);
    std::set<std::size_t> positions;
    const std::size_t searched = std::min(bytes.size(), s_searched_bytes);
    for (std::size_t at = bytes.find(name); at != std::string::npos && at < searched;
         at = bytes.find(name, at + 1)) {
        const std::size_t after = afterPaddedName(bytes, at + 2);
        for (const std::size_t step : s_flipped_after_name)
            if (after + step < bytes.size())
                positions.insert(after + step);
    }
    return {positions.begin(), positions.end()};
}

// Opens the project and reads all of it: every table, every time series
// and every result, as the copy for numerical tools does.
void openAndReadAll(const std::filesystem::path& project, const std::filesystem::path& copy) {
    std::filesystem::remove(copy);
    ProjectFile(project.string(), false).repackFileForMatlab(copy.string());
}

// The wait status of openAndReadAll in a child process: it exits with 0
// when the project reads, with 2 when an exception stops it.
int statusOfReading(const std::filesystem::path& project, const std::filesystem::path& copy) {
    return objecttests::waitForChild(objecttests::startChild([&] {
        alarm(s_hang_seconds);
        openAndReadAll(project, copy);
    }));
}

TEST(FlippedProjectTest, OpensOrFailsWithAnExceptionForEveryFlippedTypeByte) {
    SurveyFiles files;
    files.release();
    const std::string bytes = testsupport::readFileBytes(files.path());
    const std::vector<std::size_t> positions = typeMessagePositions(bytes);
    ASSERT_GT(positions.size(), 0u);
    const std::filesystem::path flipped = files.folder() / "flipped.h5";
    const std::filesystem::path copy = files.folder() / "copy.hdf5";
    std::size_t refused = 0;
    testsupport::sweepByteFlips(
        flipped, bytes, positions, {0x80}, [&](std::size_t position, std::uint8_t mask) {
            const int status = statusOfReading(flipped, copy);
            EXPECT_TRUE(WIFEXITED(status) &&
                        (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 2))
                << "byte " << position << " ^ " << int(mask) << ": wait status " << status;
            refused += WIFEXITED(status) && WEXITSTATUS(status) == 2 ? 1 : 0;
        });
    EXPECT_GT(refused, 0u);
}

} // namespace
