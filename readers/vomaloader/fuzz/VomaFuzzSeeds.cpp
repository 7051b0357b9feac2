// Writes the seeds of the VOMA reader's fuzz target into <folder>/voma:
// small valid recordings made by the test encoder, in the target's input
// form (VomaFuzzInput.h).
#include "readers/vomaloader/fuzz/VomaFuzzInput.h"
#include "testsupport/FileBytes.h"
#include "testsupport/readerfiles/qvtvoma/VomaEncoder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<testsupport::VomaRecording> seedRecordings() {
    // Seed 0 stays the encoder's default recording.
    std::vector<testsupport::VomaRecording> seeds(5);
    // A negative PPS word, and 3 trailing bytes that are too few for a pair and get ignored.
    seeds[1].ppsWord = -1;
    seeds[1].trailing = "\x01\x02\x03";
    seeds[2].ppsWord = 1;
    // Counts one past the converter range on either side, flagged as overload.
    testsupport::setVomaChannels(seeds[2], {8388593, -8388593, 0}, {1, 2, 3});
    // Count and pairs are emptied together, or the reader would report a sample mismatch.
    seeds[3].sampleCount = 0;
    seeds[3].pairs.clear();
    // At rate 1 each of the 300 samples falls on a whole second.
    seeds[4].rate = 1;
    testsupport::setVomaChannels(seeds[4], std::vector<std::int32_t>(300, 7),
                                 std::vector<std::int32_t>(300, -7));
    return seeds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seeds folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "voma";
    // Clears out the seeds of an earlier run; everything under voma is deleted.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::vector<testsupport::VomaRecording> seeds = seedRecordings();
    for (std::size_t i = 0; i < seeds.size(); ++i)
        testsupport::writeFileBytes(folder / ("seed" + std::to_string(i)),
                                    vomaInputOfFile(testsupport::encodeVoma(seeds[i])));
    return 0;
}
