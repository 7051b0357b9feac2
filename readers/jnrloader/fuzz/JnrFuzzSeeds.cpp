// Writes the seeds of the JNR and TMQ fuzz targets into <folder>/jnr and
// <folder>/tmq: small valid files made by the test encoders, and a few near
// misses.
#include "testsupport/readerfiles/jnr/JnrEncoder.h"
#include "testsupport/readerfiles/jnr/TmqEncoder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace jnrfiles;

void writeSeeds(const std::filesystem::path& root, const std::string& fuzzer,
                const std::vector<std::string>& seeds) {
    const std::filesystem::path folder = root / fuzzer;
    // Clears the seeds of an earlier run, which would otherwise stay beside the new ones when the
    // list gets shorter.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(folder / ("seed" + std::to_string(i)), std::ios::binary);
        out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
        if (!out)
            throw std::runtime_error("cannot write seed in " + folder.string());
    }
}

// Four files that take the reader down different paths: a short-header start with its footer; two
// starts after a leading tag, the first without a footer; a start of a version past the counter
// rule; and an empty start followed by a restart and a start that ends without a footer.
std::vector<std::string> jnrSeeds() {
    JnrHeaderBlock shortHeader;
    shortHeader.version = s_short_version;
    JnrHeaderBlock longHeader;
    JnrHeaderBlock clock;
    clock.version = s_last_counter_version + 1;
    clock.recorderType = 2;
    clock.type2.channelCapacity = 2;
    clock.type2.samplingFreq = 2;
    clock.recordingTime = 1;
    std::vector<JnrRecord> clockRecords(3);
    for (std::size_t i = 0; i < clockRecords.size(); ++i) {
        // At 16 us a tick, 31 ticks put the records 496 us apart.
        clockRecords[i].counter = static_cast<std::int32_t>(31 * i);
        clockRecords[i].values = {1.0, 2.0, 3.0};
        clockRecords[i].extraValue = true;
    }
    std::vector<JnrRecord> flipped = countingJnrRecords(0, 4, 2);
    // The counters run 0, 1, 6, 3: 6 is one bit from the expected 2 and 3 is two after 1, so the
    // run reads as a bit flip and not as a break.
    flipped[2].counter = 6;
    flipped[3].counter = 3;
    return {
        jnrStartBlock(shortHeader) + jnrRecords(countingJnrRecords(0, 3, 2)) +
            jnrFooterBlock(shortHeader),
        jnrTag(0) + jnrStartBlock(longHeader) + jnrRecords(countingJnrRecords(0, 2, 2)) +
            jnrStartBlock(longHeader) + jnrRecords(flipped) + jnrTag(0xFFFFFFFF),
        jnrStartBlock(clock) + jnrRecords(clockRecords) + jnrFooterBlock(clock),
        jnrStartBlock(shortHeader) + jnrFooterBlock(shortHeader) + jnrRestart() +
            jnrStartBlock(shortHeader) + jnrRecords(countingJnrRecords(0, 1, 1)),
    };
}

// Version 10003 is just below the 10004 from which a record carries the TmqExtension bytes, so
// both layouts get a seed. The 100 zero bytes after the last file are less than one 4096-byte
// record.
std::vector<std::string> tmqSeeds() {
    TmqRecordFields record;
    record.config.time = 400;
    record.config.windows = {10, 20, 40};
    record.vp = 250.0;
    TmqRecordFields old = record;
    old.version = jnrVersion(0, 10003);
    TmqRecordFields foreign = record;
    foreign.version = 0x03000001;
    return {encodeTmqFile({record}), encodeTmqFile({record, old}),
            encodeTmqFile({record, foreign}) + std::string(100, '\0')};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seeds folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    writeSeeds(root, "jnr", jnrSeeds());
    writeSeeds(root, "tmq", tmqSeeds());
    return 0;
}
