#include "recorderloader/bin/tests/BinFileFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using BinRegistrationTest = BinFileFixture;

TEST_F(BinRegistrationTest, ResultRegistryBuildsBinFilesByExtension) {
    const std::string path = write(testsupport::encodeBinFile({}, {{}}), "survey.BIN");
    const std::unique_ptr<Result_File> file(Result_File::buildResultReader(path));
    ASSERT_NE(dynamic_cast<BIN_File*>(file.get()), nullptr);
    EXPECT_EQ(file->getTypeName(), "BIN");
    EXPECT_EQ(file->getExtensionsList(), std::vector<std::string>{".bin"});
    EXPECT_EQ(file->getTypeId(), BIN_File::s_registration_id);
    EXPECT_EQ(file->getResults().size(), 1u);
    EXPECT_EQ(Result_File::getExtensionTypeNameList().at(".bin"), "BIN");
}

} // namespace
