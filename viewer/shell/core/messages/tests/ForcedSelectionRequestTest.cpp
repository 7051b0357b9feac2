#include "viewer/shell/core/messages/ForcedSelectionRequest.h"

#include <gtest/gtest.h>

namespace {

ForcedSelectionRequest selectionOfArguments(const std::vector<std::string>& arguments) {
    OMCommandLineInfo commandLine;
    commandLine.parse(arguments);
    return forcedSelectionFromCommandLine(commandLine);
}

TEST(ForcedSelectionRequestTest, NothingGivenMeansNone) {
    EXPECT_EQ(selectionOfArguments({"path.h5"}), ForcedSelectionRequest{});
}

TEST(ForcedSelectionRequestTest, ChannelZeroIsPassedAsMinusOne) {
    const ForcedSelectionRequest selection = selectionOfArguments({"-c", "0", "-ci", "1"});
    EXPECT_EQ(selection.vChannel, -1);
    EXPECT_EQ(selection.iChannel, 0);
}

TEST(ForcedSelectionRequestTest, EveryGivenKeyInTheArgumentOrder) {
    const ForcedSelectionRequest selection =
        selectionOfArguments({"-c", "3", "-ci", "2", "-s", "45000.5", "-si", "45000.25", "-i",
                              "00001-00002", "-v", "00003-00004", "-res", "9"});
    EXPECT_EQ(selection,
              (ForcedSelectionRequest{2, 1, 45000.5, 45000.25, "00001-00002", "00003-00004", 9}));
}

// A new project adds the files of i and v: they name no device, so they are
// not searched (each search would log that the name is no device name).
TEST(ForcedSelectionRequestTest, FilesOfANewProjectAreNoDeviceNames) {
    const ForcedSelectionRequest selection =
        selectionOfArguments({"-n", "-i", "/survey/I_0001.iab", "-v", "/survey/V_0002.vmn", "-c",
                              "2", "-s", "45000.5"});
    EXPECT_EQ(selection, (ForcedSelectionRequest{1, -1, 45000.5, 0.0, "", "", -1}));
}

} // namespace
