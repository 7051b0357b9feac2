// Damaged Tarkel recordings and BIN result files: every prefix of a small
// valid file, and every byte of it flipped, is either read into a reader
// whose starts and records can all be walked, or refused with one of the
// documented exceptions (a BINX record with an unknown sampling rate refuses
// the answers that need it); no read asks for more memory than the file's
// size justifies.
#include "testsupport/hostilefiles/DamagedFiles.h"

#include "commonkit/tests/JournalCapture.h"
#include "platform/exceptions/MessageException.h"
#include "recorderloader/bin/BIN_File.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/hostilefiles/AllocationProbe.h"
#include "testsupport/recorderfiles/SmallRecorderFiles.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The reader's own buffers and one decoded copy of the samples as doubles.
std::size_t allocationBound(std::size_t fileSize) {
    return 64 * 1024 + 8 * fileSize;
}

// A BINX record's stack curve is handed out at the length its injection time
// and sampling rate give, up to 256,000 samples, whatever the file's size.
constexpr std::size_t s_longest_binx_stack = 8 * 256'000;

// A fixed "now" for the week-rollover rule: 2026-01-01 UTC.
const TarkelClock s_clock([] { return std::int64_t{1'767'225'600}; });

// Walks every start of the reader; an empty text when all is consistent.
std::string walkStarts(IAB_VMN_File& reader) {
    std::vector<double> values;
    std::vector<bool> flags;
    for (const std::uint64_t start : reader.getNStart()) {
        const std::uint64_t samples = reader.getNsample(start);
        (void)reader.getStartTime(start);
        (void)reader.getDataContainer(start);
        reader.fillPPS(start, flags);
        if (flags.size() != samples)
            return "PPS flags of start " + std::to_string(start);
        for (const std::uint64_t channel : reader.getNChannel(start)) {
            reader.fillData(start, channel, values);
            reader.fillOverload(start, channel, flags);
            if (values.size() != samples || flags.size() != samples)
                return "samples of channel " + std::to_string(channel);
        }
    }
    return "";
}

void walkRecords(const Result_File& file) {
    std::vector<std::uint64_t> windows;
    std::vector<double> values;
    for (const Result_Reader* result : file.getResults()) {
        (void)result->getStartTime(true);
        (void)result->getPeriod(true);
        result->fillTM(windows);
        result->fillMIp(true, true, values);
        (void)result->getNStack(true);
        (void)result->getOrigFile();
        result->fillStackData(true, values);
        result->fillCurve(true, true, values);
    }
}

struct DamagedFileCase {
    const char* name;
    std::string fileName;
    std::function<std::string()> encode;
    // Reads the file; a non-empty text names an inconsistency.
    std::function<std::string(const std::string& path)> read;
    // Allowed beyond what the file's size justifies.
    std::size_t allocationAllowance = 0;
};

class DamagedFileTest : public testing::TestWithParam<DamagedFileCase> {
protected:
    void readDamaged(const std::string& what, std::size_t fileSize) {
        testsupport::resetLargestAllocation();
        try {
            EXPECT_EQ(GetParam().read(m_path), "") << what;
        } catch (const std::runtime_error&) {
        } catch (const std::logic_error&) {
        } catch (const MessageException&) {
        }
        EXPECT_LE(testsupport::largestAllocation(),
                  allocationBound(fileSize) + GetParam().allocationAllowance)
            << what;
        drainJournal();
    }

    testsupport::TemporaryDirectory m_folder;
    std::string m_path = (m_folder.path() / GetParam().fileName).string();
};

TEST_P(DamagedFileTest, EveryPrefixIsReadOrRefused) {
    const std::string bytes = GetParam().encode();
    testsupport::sweepPrefixes(
        m_path, bytes, testsupport::allPositions(bytes.size() + 1),
        [&](std::size_t length) { readDamaged("prefix of " + std::to_string(length), length); });
}

TEST_P(DamagedFileTest, EveryFlippedByteIsReadOrRefused) {
    const std::string bytes = GetParam().encode();
    testsupport::sweepByteFlips(m_path, bytes, testsupport::allPositions(bytes.size()),
                                {0xFF, 0x01, 0x80}, [&](std::size_t position, std::uint8_t mask) {
                                    readDamaged("byte " + std::to_string(position) + " ^ " +
                                                    std::to_string(mask),
                                                bytes.size());
                                });
}

std::string readTarkel(const std::string& path) {
    IAB_VMN_File reader(path, s_clock);
    return walkStarts(reader);
}

std::string readBin(const std::string& path) {
    walkRecords(BIN_File(path));
    return "";
}

std::string readBinx(const std::string& path) {
    walkRecords(BINX_File(path));
    return "";
}

INSTANTIATE_TEST_SUITE_P(
    SmallFiles, DamagedFileTest,
    testing::Values(
        DamagedFileCase{"TarkelOneChannel", "vp12-3456@010224_235959.vmn",
                        [] { return testsupport::smallTarkelRecording(1, 2); }, readTarkel},
        DamagedFileCase{"TarkelThreeChannels", "in12-3456@010224_235959.iab",
                        [] { return testsupport::smallTarkelRecording(3, 2); }, readTarkel},
        DamagedFileCase{"BinTwoRecords", "results.bin", testsupport::smallBinFile, readBin},
        DamagedFileCase{"BinxTwoVersions", "results.binx",
                        [] { return testsupport::smallBinxFile(); }, readBinx,
                        s_longest_binx_stack}),
    [](const testing::TestParamInfo<DamagedFileCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
