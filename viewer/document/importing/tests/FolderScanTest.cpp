/*
 * Checks which files a folder scan collects, by building small trees on disk and comparing the
 * resulting set of paths. The scan adds to a set owned by the caller, and the sorted order of the
 * results comes from that set.
 */
#include "viewer/document/importing/FolderScan.h"

#include "testsupport/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Creates the parent folders too, so a test can name a deep path straight away.
void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

class FolderScanTest : public testing::Test {
protected:
    std::vector<std::string> scanned(const fs::path& folder) const {
        std::set<std::string> files;
        scanFolder(folder, files);
        return {files.begin(), files.end()};
    }

    std::string inSurvey(const std::string& relative) const { return (survey / relative).string(); }

    testsupport::TemporaryDirectory root;
    // The two folders are siblings, so files in the second can be reached from the first only
    // through a link.
    const fs::path survey = root.path() / "survey";
    const fs::path elsewhere = root.path() / "elsewhere";
};

TEST_F(FolderScanTest, AddsTheAcceptedFilesOfEveryRealSubFolderInPathOrder) {
    touch(survey / "z.iab");
    touch(survey / "a.VMN");
    touch(survey / "c.tmq");
    touch(survey / "d.qvt");
    touch(survey / "e.binx");
    touch(survey / "f.bin");
    touch(survey / "notes");
    touch(survey / "sub" / "b.iab");
    touch(survey / "sub" / "deeper" / "PROJECT.H5");
    // A folder whose name ends in an accepted extension must be entered, not listed as a file.
    fs::create_directories(survey / "folder.vmn");
    touch(survey / "folder.vmn" / "inner.jnr");
    touch(elsewhere / "linked.vmn");
    touch(elsewhere / "target.jnr");
    fs::create_directory_symlink(elsewhere, survey / "linked folder");
    fs::create_symlink(elsewhere / "target.jnr", survey / "link.jnr");

    // Extensions match in either case. The .tmq, .qvt, .binx and .bin files, the file without an
    // extension and both links are left out.
    EXPECT_EQ(scanned(survey),
              (std::vector<std::string>{inSurvey("a.VMN"), inSurvey("folder.vmn/inner.jnr"),
                                        inSurvey("sub/b.iab"), inSurvey("sub/deeper/PROJECT.H5"),
                                        inSurvey("z.iab")}));
}

TEST_F(FolderScanTest, AddsNothingForAFolderWithoutAcceptedFiles) {
    touch(survey / "c.tmq");
    touch(survey / "sub" / "d.qvt");
    EXPECT_TRUE(scanned(survey).empty());
}

TEST_F(FolderScanTest, AddsNothingForAMissingFolderOrAFile) {
    touch(survey / "a.vmn");
    // Neither a missing path nor a plain file may throw; the set just stays empty.
    EXPECT_TRUE(scanned(root.path() / "missing").empty());
    EXPECT_TRUE(scanned(survey / "a.vmn").empty());
}

TEST_F(FolderScanTest, KeepsWhatTheSetAlreadyHeld) {
    touch(survey / "b.vom");
    // The path held beforehand lies outside the scanned folder and must survive, so several scans
    // can share one set.
    std::set<std::string> files = {"/earlier/a.vmn"};
    scanFolder(survey, files);
    EXPECT_EQ(files, (std::set<std::string>{"/earlier/a.vmn", inSurvey("b.vom")}));
}

} // namespace
