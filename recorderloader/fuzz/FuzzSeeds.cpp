// Writes the seeds of the readers' fuzz targets: one folder per target under
// the folder given, each file one small valid input made by the test
// encoders.
#include "testsupport/recorderfiles/SmallRecorderFiles.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void writeSeed(const std::filesystem::path& folder, const std::string& name,
               const std::string& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also makes the write fail, so this one check reports a missing or unwritable
    // folder too.
    if (!out)
        throw std::runtime_error("cannot write seed " + (folder / name).string());
}

// Empties (or makes) the seed folder of one fuzzer.
std::filesystem::path seedFolder(const std::filesystem::path& root, const std::string& fuzzer) {
    const std::filesystem::path folder = root / fuzzer;
    // Clears the seeds of an earlier run, which could otherwise stay behind under names no longer
    // written. A folder that does not exist yet is no error here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Each path is the content of a seed, since the file name target decodes its input bytes as a
// path; the files themselves are called name0 to name4. The number 65537 in one path is above
// 65535, the largest value a std::uint16_t holds.
void writeFileNameSeeds(const std::filesystem::path& folder) {
    const std::vector<std::string> names = {
        "/data/f3456dat/vp12@010224_235959.vmn", "/data/in12-3456@010224_235959.iab",
        "C:\\data\\f3456dat\\vp12@010224_235959.VRW", "/d/in1-65537@010224_235959.irw",
        "/home/inbox/x@0102.iab"};
    for (std::size_t i = 0; i < names.size(); ++i)
        writeSeed(folder, "name" + std::to_string(i), names[i]);
}

void writeTarkelSeeds(const std::filesystem::path& folder) {
    using testsupport::smallTarkelRecording;
    writeSeed(folder, "one-channel", smallTarkelRecording(1, 2));
    writeSeed(folder, "three-channels", smallTarkelRecording(3, 3));
    // Two recordings end to end make one input, so the reader has to go on past the end of the
    // first.
    writeSeed(folder, "two-starts", smallTarkelRecording(2, 2) + smallTarkelRecording(2, 1));
    writeSeed(folder, "header-only", smallTarkelRecording(1, 0));
    writeSeed(folder, "unknown-page-first",
              testsupport::encodeTarkelBarePage('X', "RAW", 0) + smallTarkelRecording(1, 1));
}

void writeBinSeeds(const std::filesystem::path& folder) {
    writeSeed(folder, "two-records", testsupport::smallBinFile());
}

void writeBinxSeeds(const std::filesystem::path& folder) {
    writeSeed(folder, "two-records", testsupport::smallBinxFile());
    writeSeed(folder, "file-version-5", testsupport::smallBinxFile(5));
}

} // namespace

// Takes the root folder as its only argument, and otherwise prints a usage line and returns 2.
// Each of the four subfolders is emptied before it is filled; anything else under the root is left
// alone.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seeds folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    writeFileNameSeeds(seedFolder(root, "filename"));
    writeTarkelSeeds(seedFolder(root, "tarkel"));
    writeBinSeeds(seedFolder(root, "bin"));
    writeBinxSeeds(seedFolder(root, "binx"));
    return 0;
}
