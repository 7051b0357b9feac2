// Damaged QVT recordings: every prefix of a small valid file and every byte
// of it flipped is either read into a consistent reader or refused with one
// of the documented exceptions, allocating no more than the file's size
// justifies.
#include "readers/qvtloader/QVT_File.h"
#include "readers/qvtloader/fuzz/ReaderContract.h"
#include "readers/qvtloader/tests/QvtTestSupport.h"
#include "testsupport/hostilefiles/AllocationProbe.h"
#include "testsupport/hostilefiles/DamagedFiles.h"

#include <cstdint>
#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::QvtRecording;

// The reader's own buffers, plus a few copies of the file's values.
std::size_t allocationBound(std::size_t fileSize) {
    return 64 * 1024 + 8 * fileSize;
}

struct BaseFileCase {
    const char* name;
    QvtRecording recording;
};

QvtRecording withTrailingBytes() {
    QvtRecording recording;
    recording.word0 = 0;
    testsupport::setQvtChannels(recording, {{8388593, -3, 4, 0x7FFFFFFF, -1}});
    recording.rate = 2;
    recording.trailing = "\x01\x02";
    return recording;
}

class QvtDamagedFileTest : public qvttest::QvtFileTest,
                           public testing::WithParamInterface<BaseFileCase> {
protected:
    // Reads the file as it stands; `what` names the damage in failures.
    void readDamaged(const std::string& what, std::size_t fileSize) const {
        testsupport::resetLargestAllocation();
        try {
            QVT_File reader(m_path);
            EXPECT_EQ(readerInvariantBreach(reader, 2), "") << what;
        } catch (const std::exception& error) {
            EXPECT_TRUE(isDocumentedReadingError(error)) << what << ": " << error.what();
        }
        EXPECT_LE(testsupport::largestAllocation(), allocationBound(fileSize)) << what;
        qvttest::drainWarnings();
    }

    std::string m_path = (m_folder.path() / "damaged.qvt").string();
};

TEST_P(QvtDamagedFileTest, EveryPrefixIsReadOrRefused) {
    const std::string bytes = testsupport::encodeQvt(GetParam().recording);
    testsupport::sweepPrefixes(
        m_path, bytes, testsupport::allPositions(bytes.size() + 1),
        [&](std::size_t length) { readDamaged("prefix of " + std::to_string(length), length); });
}

TEST_P(QvtDamagedFileTest, EveryFlippedByteIsReadOrRefused) {
    const std::string bytes = testsupport::encodeQvt(GetParam().recording);
    testsupport::sweepByteFlips(m_path, bytes, testsupport::allPositions(bytes.size()),
                                {0xFF, 0x01, 0x80}, [&](std::size_t position, std::uint8_t mask) {
                                    readDamaged("byte " + std::to_string(position) + " ^ " +
                                                    std::to_string(mask),
                                                bytes.size());
                                });
}

INSTANTIATE_TEST_SUITE_P(
    SmallFiles, QvtDamagedFileTest,
    testing::Values(BaseFileCase{"twoChannels", QvtRecording{}},
                    BaseFileCase{"oneChannelWithTrailingBytes", withTrailingBytes()}),
    [](const testing::TestParamInfo<BaseFileCase>& info) { return std::string(info.param.name); });

} // namespace
