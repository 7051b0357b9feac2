/*
 * Checks the recording listing against real files in a temporary folder held by the fixture, so
 * each test works on its own folder. The tests create the files they need with touch() and compare
 * the whole returned map, so a surplus or missing entry fails just as a wrong flag does.
 */
#include "setupdialogs/selection/AssociatedJnr.h"

#include "testsupport/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Listing = std::map<std::string, bool>;

class AssociatedJnr : public testing::Test {
protected:
    void touch(const std::filesystem::path& relative) {
        std::filesystem::create_directories((m_folder.path() / relative).parent_path());
        std::ofstream(m_folder.path() / relative) << "x";
    }
    Listing listFor(const std::string& resultFile) {
        return om_utils::listAssociatedJnr(m_folder.path() / resultFile);
    }

    testsupport::TemporaryDirectory m_folder;
};

TEST_F(AssociatedJnr, ListsRecordingsThatCarryTheResultFileName) {
    for (const char* name :
         {"line1.tmq", "line1@a.jnr", "line1@b.JNR", "LINE1@c.jnr", "line1_b.jnr", "line10@x.jnr",
          "old_line1@x.jnr", "line2@a.jnr", "line1@a.txt", "line1@a.jnr.bak", "sub/line1@z.jnr"}) {
        touch(name);
    }
    // The name passes the extension and name checks, so only the directory test keeps this folder
    // out of the listing.
    std::filesystem::create_directories(m_folder.path() / "line1@folder.jnr");

    EXPECT_EQ(listFor("line1.tmq"), (Listing{{"LINE1@c.jnr", false},
                                             {"line1@a.jnr", true},
                                             {"line1@b.JNR", true},
                                             {"line10@x.jnr", false},
                                             {"line1_b.jnr", false}}));
}

// Only the path's text is used for matching, so the recording alone is created here.
TEST_F(AssociatedJnr, TheResultFileNeedNotExist) {
    touch("line3@a.jnr");
    EXPECT_EQ(listFor("line3.tmq"), (Listing{{"line3@a.jnr", true}}));
}

TEST_F(AssociatedJnr, EmptyFolderGivesNothing) {
    EXPECT_TRUE(listFor("line1.tmq").empty());
}

TEST_F(AssociatedJnr, AFolderThatCannotBeListedThrows) {
    EXPECT_THROW(listFor("missing/line1.tmq"), std::filesystem::filesystem_error);
}

TEST_F(AssociatedJnr, AResultFileWithoutFolderIsLookedUpInTheCurrentFolder) {
    touch("line4@a.jnr");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.path());
    const Listing listed = om_utils::listAssociatedJnr("line4.tmq");
    // The current folder is shared by the whole process, so later tests would otherwise start in
    // this test's temporary folder.
    std::filesystem::current_path(before);
    EXPECT_EQ(listed, (Listing{{"line4@a.jnr", true}}));
}

} // namespace
