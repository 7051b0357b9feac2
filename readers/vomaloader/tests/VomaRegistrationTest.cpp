// The library registers its reader when it loads: the registry builds it for
// the ".vom" extension.
#include "readers/vomaloader/VOMA_File.h"
#include "readers/vomaloader/tests/VomaTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using VomaRegistrationTest = vomatest::VomaFileTest;

TEST_F(VomaRegistrationTest, TheRegistryBuildsTheReaderForItsExtension) {
    const std::string path = writeRecording(testsupport::VomaRecording{}, "UNIT.VOM");
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path));
    ASSERT_NE(dynamic_cast<VOMA_File*>(reader.get()), nullptr);
    EXPECT_EQ(reader->getTypeName(), "VOMA");
    EXPECT_EQ(reader->getTypeId(), VOMA_File::s_registration_id);
    EXPECT_THAT(reader->getExtensionsList(), testing::ElementsAre(".vom"));
    EXPECT_EQ(reader->getNsample(0), 4u);
    EXPECT_EQ(IV_File_Reader::getExtensionTypeNameList().at(".vom"), "VOMA");
}

} // namespace
