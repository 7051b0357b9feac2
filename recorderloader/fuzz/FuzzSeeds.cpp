// Writes the seeds of the readers' fuzz targets: one folder per target under
// the folder given, each file one small valid input made by the test
// encoders.
#include "testsupport/recorderfiles/BinEncoder.h"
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
    if (!out)
        throw std::runtime_error("cannot write seed " + (folder / name).string());
}

// Empties (or makes) the seed folder of one fuzzer.
std::filesystem::path seedFolder(const std::filesystem::path& root, const std::string& fuzzer) {
    const std::filesystem::path folder = root / fuzzer;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void writeFileNameSeeds(const std::filesystem::path& folder) {
    const std::vector<std::string> names = {
        "/data/f3456dat/vp12@010224_235959.vmn", "/data/in12-3456@010224_235959.iab",
        "C:\\data\\f3456dat\\vp12@010224_235959.VRW", "/d/in1-65537@010224_235959.irw",
        "/home/inbox/x@0102.iab"};
    for (std::size_t i = 0; i < names.size(); ++i)
        writeSeed(folder, "name" + std::to_string(i), names[i]);
}

std::string tarkelRecording(std::size_t channels, std::uint32_t firstCounter,
                            std::size_t pages) {
    recorderfiles::TarkelHeaderPage header;
    header.channelCount = static_cast<std::uint32_t>(channels);
    std::vector<std::string> encoded = {recorderfiles::encodeTarkelHeaderPage(header)};
    const std::size_t perPage = 128 / (channels + 1);
    recorderfiles::TarkelDataPage page;
    for (std::size_t p = 0; p < pages; ++p) {
        page.records = recorderfiles::countingTarkelRecords(
            static_cast<std::uint32_t>(firstCounter + p * perPage), perPage, channels);
        page.records.front().pps = true;
        encoded.push_back(recorderfiles::encodeTarkelDataPage(page));
    }
    return recorderfiles::tarkelFile(encoded);
}

void writeTarkelSeeds(const std::filesystem::path& folder) {
    writeSeed(folder, "one-channel", tarkelRecording(1, 0, 2));
    writeSeed(folder, "three-channels", tarkelRecording(3, 1, 3));
    writeSeed(folder, "two-starts", tarkelRecording(2, 0, 2) + tarkelRecording(2, 0, 1));
    writeSeed(folder, "header-only", tarkelRecording(1, 0, 0));
    writeSeed(folder, "unknown-page-first",
              recorderfiles::encodeTarkelBarePage('X', "RAW", 0) + tarkelRecording(1, 0, 1));
}

void writeBinSeeds(const std::filesystem::path& folder) {
    testsupport::BinRecord second;
    second.arrayCode = 3;
    second.channel = 2;
    second.overload = true;
    writeSeed(folder, "two-records", testsupport::encodeBinFile({}, {{}, second}));
    writeSeed(folder, "no-record", testsupport::encodeBinFile({}, {}));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seeds folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    writeFileNameSeeds(seedFolder(root, "filename"));
    writeTarkelSeeds(seedFolder(root, "tarkel"));
    writeBinSeeds(seedFolder(root, "bin"));
    return 0;
}
