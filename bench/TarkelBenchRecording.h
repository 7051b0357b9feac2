#pragma once

// A Tarkel recording of 100,000 pages (3 channels, 32 records a page: 3.2
// million samples, 52.8 MB), written once per run into the temporary folder
// and so read from the page cache by every measurement.

#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tarkelbench {

constexpr std::size_t s_pages = 100'000;
constexpr std::size_t s_channels = 3;
constexpr std::size_t s_records_per_page = 128 / (s_channels + 1);

inline std::string writeRecording() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarkel_bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "vp12-3456@010224_235959.vmn";
    std::ofstream out(path, std::ios::binary);
    testsupport::TarkelHeaderPage header;
    header.channelCount = s_channels;
    out << testsupport::encodeTarkelHeaderPage(header);
    testsupport::TarkelDataPage page;
    for (std::size_t p = 0; p + 1 < s_pages; ++p) {
        page.records = testsupport::countingTarkelRecords(
            static_cast<std::uint32_t>(p * s_records_per_page), s_records_per_page, s_channels);
        out << testsupport::encodeTarkelDataPage(page);
    }
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    return path.string();
}

inline const std::string& recordingPath() {
    static const std::string path = writeRecording();
    return path;
}

} // namespace tarkelbench
