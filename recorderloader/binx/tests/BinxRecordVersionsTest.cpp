#include "commonkit/tests/JournalCapture.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/binx/tests/BinxTestRecords.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::BinxEncodedFile;
using testsupport::BinxEncodedRecord;

// The window table and the global grid flag follow rules of their own,
// checked version by version in their tests; here the table is compared from
// version 15 on, where it is stored as it is read.
void dropWindowTable(BinxEncodedRecord& record) {
    record.windowEntries.clear();
    record.windows01 = {};
    record.windows23 = {};
    record.further01 = 0.0;
    record.further23 = 0.0;
}

std::string blockText(const std::array<char, 28>& block) {
    return std::string(block.begin(), std::find(block.begin(), block.end(), '\0'));
}

BinxEncodedRecord encodedIn(int seed, std::int32_t version) {
    BinxEncodedRecord record = binxtest::distinctRecord(seed);
    record.version = version;
    return record;
}

// What the reader gives for a record encoded in that version.
BinxEncodedRecord expectedAfterReading(const BinxEncodedRecord& encoded) {
    BinxEncodedRecord expected = testsupport::carriedBy(encoded, encoded.version);
    if (encoded.version == 1) {
        expected.keyText1 = blockText(encoded.keyBlock1);
        expected.keyText2 = blockText(encoded.keyBlock2);
    }
    expected.keyBlock1 = {};
    expected.keyBlock2 = {};
    expected.legacyBlocks = {};
    if (encoded.version < 15)
        dropWindowTable(expected);
    return expected;
}

class BinxRecordVersionsTest : public ::testing::TestWithParam<std::int32_t> {
protected:
    testsupport::TemporaryDirectory m_folder;
};

// Two records in a row: the second is read right only when the first was
// read to its last byte.
TEST_P(BinxRecordVersionsTest, EveryCarriedFieldIsReadAndTheNextRecordStaysAligned) {
    const std::int32_t version = GetParam();
    BinxEncodedFile encoded;
    encoded.records = {encodedIn(1, version), encodedIn(2, version)};
    const auto path =
        binxtest::writeFile(m_folder.path(), "versions.binx", testsupport::encodeBinxFile(encoded));

    drainJournal();
    const BINX_File file(path.string());
    EXPECT_TRUE(drainJournal().empty());
    ASSERT_EQ(file.getDatas().size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE("record " + std::to_string(k));
        BinxEncodedRecord read = binxtest::toEncoded(file.getData(k).record);
        if (version < 15)
            dropWindowTable(read);
        const BinxEncodedRecord expected = expectedAfterReading(encoded.records[k]);
        EXPECT_TRUE(read == expected) << binxtest::firstDifference(
            testsupport::encodeBinxRecord(read), testsupport::encodeBinxRecord(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(AllVersions, BinxRecordVersionsTest, ::testing::Range(1, 17),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                             return "Version" + std::to_string(info.param);
                         });

// A version the format does not know is read by the same rules: below 1 the
// record lacks the key texts too.
TEST(BinxRecordVersionsTest, VersionZeroHasNoKeyTexts) {
    BinxEncodedRecord record = encodedIn(1, 0);
    BinxEncodedFile encoded;
    encoded.records = {record, encodedIn(2, 0)};
    const testsupport::TemporaryDirectory folder;
    const auto path =
        binxtest::writeFile(folder.path(), "zero.binx", testsupport::encodeBinxFile(encoded));
    const BINX_File file(path.string());
    ASSERT_EQ(file.getDatas().size(), 2u);
    EXPECT_EQ(file.getData(0).record.keyText1, "");
    EXPECT_EQ(file.getData(1).record.coleColeTau, encoded.records[1].coleColeTau);
}

} // namespace
