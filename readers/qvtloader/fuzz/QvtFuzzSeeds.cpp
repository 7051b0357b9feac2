// Writes the seeds of the QVT reader's fuzz target into <folder>/qvt: small
// valid recordings made by the test encoder, and a few near misses.
#include "testsupport/FileBytes.h"
#include "testsupport/readerfiles/qvtvoma/QvtEncoder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<testsupport::QvtRecording> seedRecordings() {
    std::vector<testsupport::QvtRecording> seeds(5);
    seeds[1].word0 = 0;
    seeds[1].values.push_back(0x7FFFFF);
    testsupport::setQvtChannels(seeds[2], {{8388593, -8388593, 0, 1, 2}});
    seeds[2].rate = 2;
    testsupport::setQvtChannels(seeds[3], {{1, 2}, {3, 4}, {5, 6}});
    seeds[4].sampleCount = 0;
    seeds[4].values.clear();
    seeds[4].trailing = "\x01\x02\x03";
    return seeds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seeds folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "qvt";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::vector<testsupport::QvtRecording> seeds = seedRecordings();
    for (std::size_t i = 0; i < seeds.size(); ++i)
        testsupport::writeFileBytes(folder / ("seed" + std::to_string(i)),
                                    testsupport::encodeQvt(seeds[i]));
    return 0;
}
