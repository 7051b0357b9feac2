/*
 * Writes an encoded .binx file and checks that Result_File::buildResultReader() answers with a
 * BINX_File, and that the type name, id and extension agree with the registry. The test registers
 * nothing itself, so the type must already be known when it runs.
 */
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/binx/tests/BinxTestRecords.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(BinxRegistrationTest, TheResultRegistryReadsBinxFiles) {
    const testsupport::TemporaryDirectory folder;
    testsupport::BinxEncodedFile encoded;
    encoded.records = {binxtest::distinctRecord()};
    const auto path =
        binxtest::writeFile(folder.path(), "survey.binx", testsupport::encodeBinxFile(encoded));
    const std::unique_ptr<Result_File> file(Result_File::buildResultReader(path.string()));
    // ASSERT and not EXPECT, since the checks below dereference the pointer.
    ASSERT_NE(dynamic_cast<BINX_File*>(file.get()), nullptr);
    EXPECT_EQ(file->getTypeName(), "BINX");
    EXPECT_EQ(file->getTypeId(), BINX_File::s_registration_id);
    EXPECT_EQ(file->getExtensionsList(), std::vector<std::string>{".binx"});
    EXPECT_EQ(file->getResults().size(), 1u);
    EXPECT_EQ(Result_File::getExtensionTypeNameList().at(".binx"), "BINX");
}

} // namespace
