/*
 * Checks what a document owns from its making to its destruction: a private work folder, a channel
 * selection that reset() clears, and a new project written into that folder. The tests make their
 * documents through a TestDocumentContext and destroy them by resetting the pointer, the step that
 * has to remove the folder.
 */
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(WorkFolderTest, EachDocumentHasAPrivateFolderRemovedWithIt) {
    TestDocumentContext context;
    auto first = context.makeDocument();
    auto second = context.makeDocument();
    // Copied, because the path is needed after its document is gone.
    const fs::path firstFolder = first->workFolder;
    const fs::path secondFolder = second->workFolder;

    EXPECT_NE(firstFolder, secondFolder);
    for (const fs::path& folder : {firstFolder, secondFolder}) {
        EXPECT_EQ(folder.parent_path(), context.app.tempFolder);
        struct stat status {};
        // lstat does not follow links, so S_ISDIR below proves a real directory and not a link to
        // one.
        ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        // The mask keeps the set-user-ID, set-group-ID and sticky bits too: the mode must be
        // exactly 0700, access for the owner only.
        EXPECT_EQ(status.st_mode & 07777, 0700u);
    }
    // With a file inside, the removal has to take the contents along with the folder.
    std::ofstream(firstFolder / "TarkelSurvey1.h5") << "data";
    first.reset();
    EXPECT_FALSE(fs::exists(firstFolder));
    EXPECT_TRUE(fs::exists(secondFolder));
    second.reset();
    EXPECT_FALSE(fs::exists(secondFolder));
}

TEST(WorkFolderTest, RemovalDoesNotFollowLinks) {
    TestDocumentContext context;
    const fs::path outside = context.folder() / "outside";
    fs::create_directory(outside);
    std::ofstream(outside / "kept.txt") << "kept";
    auto document = context.makeDocument();
    const fs::path workFolder = document->workFolder;
    fs::create_directory_symlink(outside, workFolder / "link");

    document.reset();
    // symlink_status looks at the entry itself, so even a dangling link left at this place would
    // count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(workFolder)));
    EXPECT_TRUE(fs::exists(outside / "kept.txt"));
}

TEST(ResetTest, ClearsTheChannelSelectionAndKeepsTheResult) {
    TestDocumentContext context;
    auto document = context.makeDocument();
    document->currentIDevice = 1;
    document->currentIStart = 2;
    document->currentVDevice = 3;
    document->currentVStart = 4;
    document->currentIChannel = 5;
    document->currentVChannel = 6;
    document->currentResult = 7;
    document->iChannels[5] = nullptr;
    document->vChannels[6] = nullptr;

    document->reset();
    for (const std::uint64_t id :
         {document->currentIDevice, document->currentIStart, document->currentVDevice,
          document->currentVStart, document->currentIChannel, document->currentVChannel}) {
        EXPECT_EQ(id, COmbrel2Doc::none);
    }
    EXPECT_TRUE(document->iChannels.empty());
    EXPECT_TRUE(document->vChannels.empty());
    EXPECT_EQ(document->currentResult, 7u);
}

TEST(NewDocumentTest, CreatesTheProjectInTheWorkFolder) {
    TestDocumentContext context;
    auto document = context.makeDocument();
    // Emptied so that front() below is the first hint of OnNewDocument, sent before it resets the
    // document.
    context.views.hints.clear();
    ASSERT_TRUE(document->OnNewDocument());
    EXPECT_EQ(context.views.hints.front(), ViewHint::projectSetUp);
    EXPECT_EQ(document->projectPath, (document->workFolder / "TarkelSurvey1.h5").string());
    EXPECT_TRUE(document->projectFile);
    EXPECT_TRUE(document->isNew);
    EXPECT_TRUE(fs::is_regular_file(document->projectPath));

    const fs::path workFolder = document->workFolder;
    document.reset();
    EXPECT_FALSE(fs::exists(workFolder));
}

} // namespace
