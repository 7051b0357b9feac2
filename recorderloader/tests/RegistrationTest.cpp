// What loading RecorderLoader registers: BINX, then BIN, with the result-file
// registry, and the Tarkel recordings with the recorder-file registry, each
// under exactly its own extensions.
#include "recorderloader/bin/BIN_File.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(RecorderLoaderRegistration, ResultFilesRegisterBinxBeforeBin) {
    EXPECT_EQ(BIN_File::s_registration_id, BINX_File::s_registration_id + 1);
    EXPECT_EQ(BINX_File::s_extensions_list, std::vector<std::string>{".binx"});
    EXPECT_EQ(BIN_File::s_extensions_list, std::vector<std::string>{".bin"});
    const std::map<std::string, std::string> names = Result_File::getExtensionTypeNameList();
    EXPECT_EQ(names.at(".binx"), "BINX");
    EXPECT_EQ(names.at(".bin"), "BIN");
}

// The recordings' other spellings stay with whoever registers them: this
// library claims ".iab" and ".vmn" only.
TEST(RecorderLoaderRegistration, TarkelRecordingsClaimTheirTwoExtensionsOnly) {
    EXPECT_EQ(IAB_VMN_File::s_type_name, "IAB_VMN");
    EXPECT_EQ(IAB_VMN_File::s_extensions_list, (std::vector<std::string>{".iab", ".vmn"}));
    const std::map<std::string, std::string> names = IV_File_Reader::getExtensionTypeNameList();
    EXPECT_EQ(names.at(".iab"), "IAB_VMN");
    EXPECT_EQ(names.at(".vmn"), "IAB_VMN");
    EXPECT_FALSE(names.contains(".irw"));
    EXPECT_FALSE(names.contains(".vrw"));
    EXPECT_EQ(IV_File_Reader::buildFileReader("unit.irw"), nullptr);
}

} // namespace
