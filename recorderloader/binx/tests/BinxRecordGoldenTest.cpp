/*
 * Compares the bytes that BINX_Data and BINX_File write with those of the test encoder, for a
 * record full of unlike values, a default record and a whole file. One distinct record feeds both
 * sides: toRecord() turns it into what the writer holds, while the encoder takes it as it is. A
 * field that is swapped, dropped or written in another width therefore shows as a differing byte,
 * whose position firstDifference() reports.
 */
#include "recorderloader/binx/BINX_Data.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/binx/tests/BinxTestRecords.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using testsupport::BinxEncodedFile;
using testsupport::BinxEncodedRecord;

std::string writtenBytes(const BINX_Data& record) {
    std::ostringstream out;
    record.writeToFile(out);
    return out.str();
}

TEST(BinxRecordGoldenTest, EveryFieldIsWrittenInTableOrderAndWidth) {
    BinxEncodedRecord distinct = binxtest::distinctRecord();
    // distinctRecord() leaves both name indexes at their defaults, so they are set here, to two
    // unlike values that would show an exchange of the two.
    distinct.iNameIndex = 5;
    distinct.vNameIndex = 6;
    BINX_Data record;
    record.record = binxtest::toRecord(distinct);
    const std::string written = writtenBytes(record);
    const std::string golden = testsupport::encodeBinxRecord(distinct);
    // Plain equality inside EXPECT_TRUE keeps the binary bytes out of the failure message.
    EXPECT_TRUE(written == golden) << binxtest::firstDifference(written, golden);
}

TEST(BinxRecordGoldenTest, ADefaultRecordIsWrittenWithTheFormatDefaults) {
    const std::string written = writtenBytes(BINX_Data());
    const std::string golden = testsupport::encodeBinxRecord(BinxEncodedRecord());
    EXPECT_TRUE(written == golden) << binxtest::firstDifference(written, golden);
}

TEST(BinxRecordGoldenTest, AFileBuiltInMemoryIsWrittenAsTheLayoutSays) {
    const BinxEncodedRecord distinct = binxtest::distinctRecord();
    BINX_File file;
    file.setSoftware(BINX_File::Software{3});
    file.setSoftwareVersion(4, -5, 6);
    file.setFolderPath("C:\\survey");
    file.addFileNameProject("north.prj");
    file.addFileNameProject("south.prj");
    auto record = std::make_unique<BINX_Data>();
    record->record = binxtest::toRecord(distinct);
    // The file takes ownership here, so the record has to be filled before this call.
    file.addData(std::move(record));
    const testsupport::TemporaryDirectory folder;
    const auto path = folder.path() / "golden.binx";
    file.writeToFile(path.string(), false, 0, -1, false);

    BinxEncodedFile expected;
    expected.softwareCode = 3;
    expected.softwareVersion = {4, -5, 6};
    expected.folderBlock = "C:\\survey";
    expected.projectNames = {"north.prj", "south.prj"};
    expected.records = {distinct};
    const std::string written = testsupport::readFileBytes(path);
    const std::string golden = testsupport::encodeBinxFile(expected);
    EXPECT_TRUE(written == golden) << binxtest::firstDifference(written, golden);
}

} // namespace
