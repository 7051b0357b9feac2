// The library registers its reader when it loads: the registry builds it for
// the ".qvt" extension.
#include "readers/qvtloader/QVT_File.h"
#include "readers/qvtloader/tests/QvtTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using QvtRegistrationTest = qvttest::QvtFileTest;

TEST_F(QvtRegistrationTest, TheRegistryBuildsTheReaderForItsExtension) {
    const std::string path = writeRecording(testsupport::QvtRecording{}, "UNIT.QVT");
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path));
    ASSERT_NE(dynamic_cast<QVT_File*>(reader.get()), nullptr);
    EXPECT_EQ(reader->getTypeName(), "QVT");
    EXPECT_EQ(reader->getTypeId(), QVT_File::s_registration_id);
    EXPECT_THAT(reader->getExtensionsList(), testing::ElementsAre(".qvt"));
    EXPECT_EQ(reader->getNsample(0), 4u);
    EXPECT_EQ(IV_File_Reader::getExtensionTypeNameList().at(".qvt"), "QVT");
}

} // namespace
