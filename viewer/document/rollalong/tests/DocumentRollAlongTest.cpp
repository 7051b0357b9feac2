/*
 * Tests COmbrel2Doc::addRollAlongFiles from the call down to the project file, with windows,
 * prompts and view hints recorded by the test context. Both tests write two files, import them as
 * one set and compare the devices in the project with what the user would see. One set succeeds,
 * the other ends at its second file.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/RollAlong.h"
#include "testsupport/recorderfiles/SmallRecorderFiles.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Hints = std::vector<std::int64_t>;

class DocumentRollAlongTest : public testing::Test {
protected:
    DocumentRollAlongTest() {
        // addRollAlongFiles returns at once without a project, so the fixture opens one before
        // each test.
        document->projectFile =
            std::make_shared<ProjectFile>((test.folder() / "project.h5").string(), false);
    }

    std::string writeRecording(int unit, const std::string& bytes) const {
        const std::string path =
            (test.folder() / ("vp12-" + std::to_string(1000 + unit) + "@010224_235959.vmn"))
                .string();
        testsupport::writeBinaryFile(path, bytes);
        return path;
    }

    // Declared before document, whose initializer calls makeDocument on it; members are also
    // destroyed in reverse order, so the context outlives the document.
    TestDocumentContext test;
    std::unique_ptr<COmbrel2Doc> document = test.makeDocument();
};

TEST_F(DocumentRollAlongTest, ImportsTheSetInAWindowAndRefreshesTheViews) {
    const std::string recording = testsupport::smallTarkelRecording(1, 2);
    document->addRollAlongFiles({RollAlong(writeRecording(1, recording), 0, 0, 0),
                                 RollAlong(writeRecording(2, recording), 50, 0, 0)});
    EXPECT_EQ(document->projectFile->listDevices().size(), 2u);
    ASSERT_EQ(test.progress.windows.size(), 1u);
    const RecordedProgressWindow& window = test.progress.windows[0];
    EXPECT_EQ(window.finishCode, ProgressWindow::doneResult);
    EXPECT_EQ(window.texts, std::vector<std::string>{"Adding files..."});
    EXPECT_EQ(window.bars[0].text, "File");
    // The maximum is the number of files in the set, here two.
    EXPECT_EQ(window.bars[0].max, 2);
    EXPECT_EQ(window.bars[0].pos, 0);
    // An empty summary leads to no message.
    EXPECT_TRUE(test.prompt.messages().empty());
    EXPECT_EQ(test.views.hints, Hints{ViewHint::contentChanged});
}

TEST_F(DocumentRollAlongTest, ShowsTheFailureThatEndedTheSetUnderAnInformation) {
    const std::string first = writeRecording(1, testsupport::smallTarkelRecording(1, 2));
    document->addRollAlongFiles(
        {RollAlong(first, 0, 0, 0), RollAlong(writeRecording(2, "not a recording"), 50, 0, 0)});
    EXPECT_EQ(document->projectFile->listDevices().size(), 1u);
    ASSERT_EQ(test.prompt.messages().size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // reason after it open.
    EXPECT_EQ(test.prompt.messages()[0].rfind("Error in added files : ", 0), 0u);
    EXPECT_EQ(test.prompt.asked.back().icon, MessageIcon::Information);
    // The first file was added before the failure, so the views still have to refresh.
    EXPECT_EQ(test.views.hints, Hints{ViewHint::contentChanged});
}

} // namespace
