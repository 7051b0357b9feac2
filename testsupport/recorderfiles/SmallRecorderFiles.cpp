/*
 * Builds small in-memory recordings in three formats by setting a few fields to fixed values,
 * leaving the rest at their defaults and handing the result to the matching encoder. The functions
 * share no state.
 */
#include "testsupport/recorderfiles/SmallRecorderFiles.h"

#include "testsupport/recorderfiles/BinEncoder.h"
#include "testsupport/recorderfiles/BinxEncoder.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <cstdint>
#include <vector>

namespace testsupport {

std::string smallTarkelRecording(std::size_t channels, std::size_t pages) {
    TarkelHeaderPage header;
    header.channelCount = static_cast<std::uint32_t>(channels);
    header.battery = 120;
    std::vector<std::string> encoded = {encodeTarkelHeaderPage(header)};
    // A record takes one control word and one word per channel, so 3 channels give 128 / 4 = 32
    // records a page.
    const std::size_t perPage = 128 / (channels + 1);
    TarkelDataPage page;
    for (std::size_t p = 0; p < pages; ++p) {
        page.records =
            countingTarkelRecords(static_cast<std::uint32_t>(p * perPage), perPage, channels);
        // front() needs at least one record, so perPage must not be 0.
        page.records.front().pps = true;
        encoded.push_back(encodeTarkelDataPage(page));
    }
    return tarkelFile(encoded, 100);
}

std::string smallBinFile() {
    testsupport::BinRecord second;
    second.arrayCode = 3;
    second.channel = 2;
    second.overload = true;
    return testsupport::encodeBinFile({}, {{}, second});
}

std::string smallBinxFile(int fileVersion) {
    testsupport::BinxEncodedFile file;
    file.fileVersion = fileVersion;
    file.recorderNames = {"in12-3456@010224_235959.iab", "vp7-81@010224_120000.vmn"};
    file.projectNames = {"survey.h5"};
    testsupport::BinxEncodedRecord current;
    current.vStartDate = 45293.5;
    current.stackCount = 6;
    current.injectionTime = 2000;
    // Copied after the shared fields are set, so the two records differ only in version.
    testsupport::BinxEncodedRecord older = current;
    older.version = 5;
    file.records = {current, older};
    return testsupport::encodeBinxFile(file);
}

} // namespace testsupport
