/*
 * Checks the drop rules on plain paths and hand-built QMimeData, so no window or real drag is
 * needed. Two tables of cases cover the tree and the project box, and two single tests cover the
 * extraction of local files.
 */
#include "batch/windows/maindialog/FileDrops.h"

#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The name becomes part of the test's name, so it must be unique in its table and hold no spaces
// or punctuation.
struct TreeDragCase {
    const char* name;
    std::vector<std::string> files;
    bool taken;
};

class TreeDragCases : public testing::TestWithParam<TreeDragCase> {};

TEST_P(TreeDragCases, TreeTakesADragWithOneRecordingResultOrProject) {
    EXPECT_EQ(treeTakesDrag(GetParam().files), GetParam().taken);
}

// The two VOMA rows belong together: ".vom" is not a drag extension, so that file alone is
// refused, while "b.vmn" beside it is enough for the whole drag to be taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeDragCases,
    testing::Values(TreeDragCase{"NoFile", {}, false},
                    TreeDragCase{"VomaAlone", {"/d/a.vom"}, false},
                    TreeDragCase{"VomaWithAVoltageFile", {"/d/a.vom", "/d/b.vmn"}, true},
                    TreeDragCase{"UpperCaseVoltage", {"/d/A.VRW"}, true},
                    TreeDragCase{"RawCurrent", {"/d/a.irw"}, true},
                    TreeDragCase{"Project", {"/d/survey.h5"}, true},
                    TreeDragCase{"Binx", {"/d/r.binx"}, true},
                    TreeDragCase{"TextAndFolder", {"/d/notes.txt", "/d/folder"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoxDropCase {
    const char* name;
    std::vector<std::string> files;
    // Without a value when the box must refuse the drop.
    std::optional<std::string> shown;
};

class BoxDropCases : public testing::TestWithParam<BoxDropCase> {};

TEST_P(BoxDropCases, ProjectBoxTakesOneProjectOrBinxAsAProjectPath) {
    EXPECT_EQ(projectBoxDropText(GetParam().files), GetParam().shown);
}

// With "/data/" and ".binx" the path has 411 characters, so a path cut to a shorter fixed length
// would fail the LongNameKeptWhole row.
const std::string s_long_name = "/data/" + std::string(400, 'x') + ".binx";

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxDropCases,
    testing::Values(
        BoxDropCase{"Project", {"/d/survey.h5"}, "/d/survey.h5"},
        BoxDropCase{"BinxNamesItsProject", {"/d/survey.binx"}, "/d/survey.h5"},
        BoxDropCase{"UpperCaseBinx", {"/d/survey.BINX"}, "/d/survey.h5"},
        BoxDropCase{"DotsInFolders", {"/d/v1.2/survey.binx"}, "/d/v1.2/survey.h5"},
        BoxDropCase{"LongNameKeptWhole", {s_long_name}, "/data/" + std::string(400, 'x') + ".h5"},
        BoxDropCase{"Recording", {"/d/a.vmn"}, std::nullopt},
        BoxDropCase{"TwoProjects", {"/d/a.h5", "/d/b.h5"}, std::nullopt},
        BoxDropCase{"NoFile", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The web address stands between two local files, so the expected pair shows both the filter and
// the order. The long first path also holds accented letters and a space, which must come back
// unchanged from the URL.
TEST(DroppedLocalFiles, KeepsLocalFilesWholeAndInOrderAndLeavesOtherAddressesOut) {
    const std::string longPath = "/data/" + std::string(300, 'y') + "/été 1.vmn";
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(longPath)),
                  QUrl("https://example.org/b.vmn"), QUrl::fromLocalFile("/data/a.iab")});
    EXPECT_EQ(droppedLocalFiles(data), (std::vector<std::string>{longPath, "/data/a.iab"}));
}

// A path given as plain text is no URL, so it must not be taken for a dropped file.
TEST(DroppedLocalFiles, DataWithoutAddressesGivesNoFiles) {
    QMimeData data;
    data.setText("/data/a.vmn");
    EXPECT_TRUE(droppedLocalFiles(data).empty());
}

} // namespace
