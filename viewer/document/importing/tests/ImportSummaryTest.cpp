/*
 * Pins the exact text of the two file lists in an import summary, sorted by path whatever order
 * the files come in, and the icon that is chosen from the finished text.
 */
#include "viewer/document/importing/ImportSummary.h"

#include <gtest/gtest.h>

namespace {

TEST(ImportSummaryTest, ListsTheFilesNotAddedInPathOrderUnderTheirTitle) {
    EXPECT_EQ(notAddedBlock(AppLanguage::English, {"/s/x.xyz", "/s/readme", "/s/a.vmn"}),
              "File not added : \n\t - /s/a.vmn\n\t - /s/readme\n\t - /s/x.xyz\n");
}

TEST(ImportSummaryTest, ListsTheAddedFilesUnderTheirTitle) {
    EXPECT_EQ(addedBlock(AppLanguage::English, {"/s/b.jnr", "/s/a.jnr"}),
              "Added files : \n\t - /s/a.jnr\n\t - /s/b.jnr\n");
}

TEST(ImportSummaryTest, SaysNothingWithoutFiles) {
    EXPECT_EQ(notAddedBlock(AppLanguage::English, {}), "");
    EXPECT_EQ(addedBlock(AppLanguage::English, {}), "");
}

// The icon depends on the text alone: one not-added block after an added block is enough for a
// warning. An error line that merely mentions added files stays at the information icon.
TEST(ImportSummaryTest, WarnsOnlyWhenFilesWereNotAdded) {
    const std::string added = addedBlock(AppLanguage::English, {"/s/a.jnr"});
    const std::string notAdded = notAddedBlock(AppLanguage::English, {"/s/b.jnr"});
    EXPECT_EQ(summaryIcon(AppLanguage::English, added), MessageIcon::Information);
    EXPECT_EQ(summaryIcon(AppLanguage::English, added + notAdded), MessageIcon::Warning);
    EXPECT_EQ(summaryIcon(AppLanguage::English, "Error in added files : bad"),
              MessageIcon::Information);
}

} // namespace
