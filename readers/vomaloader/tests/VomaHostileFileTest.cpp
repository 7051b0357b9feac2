// Damaged VOMA recordings: prefixes of a small valid file and its bytes
// flipped are either read into a consistent reader or refused with one of
// the documented exceptions, allocating no more than the file's size
// justifies. The header is 2 MB, of which only the first 220 bytes are read:
// the sweeps cover the data and the bytes around the header's end in full,
// the header's fields in full, and sample the rest of the header.
#include "readers/qvtloader/fuzz/ReaderContract.h"
#include "readers/vomaloader/VOMA_File.h"
#include "readers/vomaloader/tests/VomaTestSupport.h"
#include "testsupport/hostilefiles/AllocationProbe.h"
#include "testsupport/hostilefiles/DamagedFiles.h"

#include <cstdint>
#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::vomaHeaderBytes;
using testsupport::VomaRecording;

// The reader's own buffers, plus a few copies of the file's values.
std::size_t allocationBound(std::size_t fileSize) {
    return 64 * 1024 + 8 * fileSize;
}

std::vector<std::size_t> sampledHeaderPositions() {
    return {220, 1000, 65536, vomaHeaderBytes / 2, vomaHeaderBytes - 8};
}

struct BaseFileCase {
    const char* name;
    VomaRecording recording;
};

VomaRecording withTrailingBytesAndNegativePps() {
    VomaRecording recording;
    testsupport::setVomaChannels(recording, {8388593, -3, 0x7FFFFFFF}, {-1, 0, 5});
    recording.rate = 2;
    recording.ppsWord = -1;
    recording.trailing = "\x01\x02\x03";
    return recording;
}

class VomaDamagedFileTest : public vomatest::VomaFileTest,
                            public testing::WithParamInterface<BaseFileCase> {
protected:
    void SetUp() override { m_bytes = testsupport::encodeVoma(GetParam().recording); }

    // Reads the file as it stands; `what` names the damage in failures.
    void readDamaged(const std::string& what, std::size_t fileSize) const {
        testsupport::resetLargestAllocation();
        try {
            VOMA_File reader(m_path);
            EXPECT_EQ(readerInvariantBreach(reader, 2), "") << what;
        } catch (const std::exception& error) {
            EXPECT_TRUE(isDocumentedReadingError(error)) << what << ": " << error.what();
        }
        EXPECT_LE(testsupport::largestAllocation(), allocationBound(fileSize)) << what;
    }

    std::string m_bytes;
    std::string m_path = (m_folder.path() / "damaged.vom").string();
};

TEST_P(VomaDamagedFileTest, PrefixesAreReadOrRefused) {
    std::vector<std::size_t> lengths = {0, 1, 8, 9, 36, 219, 220, 1 << 20};
    for (std::size_t length = vomaHeaderBytes - 9; length <= m_bytes.size(); ++length)
        lengths.push_back(length);
    testsupport::sweepPrefixes(m_path, m_bytes, lengths, [&](std::size_t length) {
        readDamaged("prefix of " + std::to_string(length), length);
    });
}

TEST_P(VomaDamagedFileTest, FlippedBytesAreReadOrRefused) {
    std::vector<std::size_t> positions = testsupport::allPositions(256);
    for (const std::size_t position : sampledHeaderPositions())
        positions.push_back(position);
    for (std::size_t position = vomaHeaderBytes; position < m_bytes.size(); ++position)
        positions.push_back(position);
    testsupport::sweepByteFlips(m_path, m_bytes, positions, {0xFF, 0x01, 0x80},
                                [&](std::size_t position, std::uint8_t mask) {
                                    readDamaged("byte " + std::to_string(position) + " ^ " +
                                                    std::to_string(mask),
                                                m_bytes.size());
                                });
}

INSTANTIATE_TEST_SUITE_P(
    SmallFiles, VomaDamagedFileTest,
    testing::Values(BaseFileCase{"fourPairs", VomaRecording{}},
                    BaseFileCase{"trailingBytesAndNegativePps", withTrailingBytesAndNegativePps()}),
    [](const testing::TestParamInfo<BaseFileCase>& info) { return std::string(info.param.name); });

} // namespace
