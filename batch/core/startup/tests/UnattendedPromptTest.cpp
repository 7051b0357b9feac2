/*
 * Checks what the unattended prompt writes to the Journal and when it counts as having given a
 * message. Each test calls the prompt, then takes the Journal's entries and compares the whole
 * list, so an extra entry fails as well as a wrong one.
 */
#include "batch/core/startup/UnattendedPrompt.h"

#include "commonkit/tests/JournalCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class UnattendedPromptTest : public testing::Test {
protected:
    // The Journal is shared by the whole process, so entries left by earlier tests are removed
    // first; otherwise they would appear in this test's list.
    UnattendedPromptTest() { drainJournal(); }

    // The messages of the Journal since the last call, with their severities.
    static std::vector<std::pair<Journal::Severity, std::string>> journal() {
        std::vector<std::pair<Journal::Severity, std::string>> messages;
        // Popping removes the entry, so a test can compare it only once.
        while (Journal::getInstance()->has_log())
            messages.push_back(Journal::getInstance()->pop_log().second);
        return messages;
    }

    UnattendedPrompt m_prompt;
};

TEST_F(UnattendedPromptTest, AMessageGoesToTheErrorStreamAndIsRemembered) {
    EXPECT_FALSE(m_prompt.gaveMessage());
    m_prompt.showMessage("No files in project");
    EXPECT_TRUE(m_prompt.gaveMessage());
    // The expected text ends with a line break because the prompt finishes its message with
    // std::endl.
    EXPECT_EQ(journal(), (std::vector<std::pair<Journal::Severity, std::string>>{
                             {Journal::Severity::error, "No files in project\n"}}));
}

TEST_F(UnattendedPromptTest, QuestionsAreAnsweredAsCancelledAndTold) {
    EXPECT_FALSE(m_prompt.askYesNo("Do you want to start the processing?"));
    // Only the title appears in the expected warning; the filter, the extension and the proposed
    // file name leave no trace.
    EXPECT_EQ(m_prompt.chooseExistingFile({.title = "Dornel III executable",
                                           .filterName = "Executable (*.exe)",
                                           .filterPattern = "*.exe",
                                           .defaultExtension = ".exe",
                                           .initialFileName = "Dornel.exe"}),
              "");
    EXPECT_EQ(journal(), (std::vector<std::pair<Journal::Severity, std::string>>{
                             {Journal::Severity::warning,
                              "Do you want to start the processing? : No (unattended run)\n"},
                             {Journal::Severity::warning,
                              "Dornel III executable : no file chosen (unattended run)\n"}}));
    // Only a message makes the run a failure.
    EXPECT_FALSE(m_prompt.gaveMessage());
}

} // namespace
