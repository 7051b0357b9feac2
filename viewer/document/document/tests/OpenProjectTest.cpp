/*
 * Opens files of many kinds through COmbrel2Doc and compares what the user is asked, what the user
 * is shown and whether a project stays in the document. The table s_openCases drives the
 * parameterised test: each entry makes its file in the test's folder, supplies the answers to the
 * repair question and builds the expected texts from the path. Separate tests cover a project held
 * by another process, a read-only one and the journal. The source projects are written once and
 * the cases work on copies, so none changes what another starts from.
 */
#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/tests/HoldingProcess.h"
#include "projectstore/project/tests/KilledChild.h"
#include "testsupport/FileBytes.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/DamagedProjects.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <deque>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using viewerprojects::ProjectDamage;

// The projects every case starts from, written once.
class SourceProjects {
public:
    static const SourceProjects& get() {
        // Written at the first call and kept until the program ends, so cases that need no source
        // project do not pay for it.
        static const SourceProjects projects;
        return projects;
    }

private:
    // Made first: the projects below are written into it.
    testsupport::TemporaryDirectory m_folder;

public:
    fs::path survey;
    fs::path resultsOnly;

private:
    SourceProjects()
        : survey(viewerprojects::writeSurveyProject(m_folder.path() / "survey").path),
          resultsOnly(viewerprojects::writeResultsOnlyProject(m_folder.path() / "results").path) {}
};

// The text of the exception that opening the file throws.
std::string openingError(const fs::path& path, bool repair) {
    try {
        // Lives only inside the try block, so a file that does open is let go before the function
        // returns.
        ProjectFile project(path.string(), repair);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

fs::path copyOf(const fs::path& source, const fs::path& target) {
    // copy_file throws when the target exists, so a case cannot silently run on a leftover file.
    fs::copy_file(source, target);
    return target;
}

fs::path damagedCopy(const fs::path& target, ProjectDamage damage) {
    viewerprojects::writeDamagedCopy(SourceProjects::get().survey, target, damage);
    return target;
}

// Written out here and not read from s_documentStrings, so a changed wording of entry 310 fails
// these cases.
constexpr const char* s_repairQuestion = "Do you want to try to repair the file? Data may be lost.";

// One file offered to File Open, the user's answers to the repair question,
// and what the user is asked and shown, built from the file's path.
struct OpenCase {
    // Becomes the end of the test's name, so it must be unique and consist of letters, digits or
    // underscores.
    std::string name;
    // Called when the test runs, not when the table is built; the source projects are therefore
    // not written during static initialisation.
    std::function<fs::path(const fs::path& folder)> makeFile;
    std::deque<bool> repairAnswers;
    // The expected result of OnOpenDocument, and also whether the document holds a project
    // afterwards.
    bool opened = false;
    std::function<std::vector<std::string>(const fs::path& file)> questions;
    std::function<std::vector<std::string>(const fs::path& file)> messages;
};

std::vector<std::string> none(const fs::path&) {
    return {};
}

std::vector<std::string> repairQuestion(const fs::path& file) {
    // Opens the file without repair, as the first attempt of openProjectFile does, so both carry
    // the same error text.
    return {"Error in open " + file.string() + " : " + openingError(file, false) +
            s_repairQuestion};
}

const OpenCase s_openCases[] = {
    {"ExtensionInCapitals",
     [](const fs::path& folder) {
         // OnOpenDocument lowers the extension before it compares, so .H5 passes as .h5.
         return copyOf(SourceProjects::get().survey, folder / "survey.H5");
     },
     {},
     true,
     none,
     none},
    {"TextFile",
     [](const fs::path& folder) {
         // A regular, readable file: it passes unreadableReason and is refused for its extension.
         std::ofstream(folder / "survey.txt") << "text";
         return folder / "survey.txt";
     },
     {},
     false,
     none,
     [](const fs::path& file) {
         return std::vector<std::string>{"Error in open " + file.string() +
                                         " : .txtnot valid extension"};
     }},
    {"MissingFile",
     [](const fs::path& folder) { return folder / "missing.h5"; },
     {},
     false,
     none,
     [](const fs::path& file) {
         // The system's own words for a missing file, passed on by unreadableReason before the
         // extension is looked at.
         return std::vector<std::string>{"Error in open " + file.string() +
                                         " : No such file or directory"};
     }},
    {"Folder",
     [](const fs::path& folder) {
         // The right extension does not help a folder, because the check for a regular file comes
         // first.
         fs::create_directory(folder / "folder.h5");
         return folder / "folder.h5";
     },
     {},
     false,
     none,
     [](const fs::path& file) {
         return std::vector<std::string>{"Error in open " + file.string() +
                                         " : not a regular file"};
     }},
    {"ResultsOnly",
     [](const fs::path& folder) {
         // This project opens without an error and is refused only afterwards, when openProject
         // finds no channels listed; the message therefore starts with "File" and not with "Error
         // in open".
         return copyOf(SourceProjects::get().resultsOnly, folder / "results.h5");
     },
     {},
     false,
     none,
     [](const fs::path& file) {
         return std::vector<std::string>{"File " + file.string() +
                                         " not opened because it does not contain times series"};
     }},
    {"DamagedNoRepair",
     [](const fs::path& folder) {
         // After a No, openProjectFile returns without a message, since the question has already
         // shown the error.
         return damagedCopy(folder / "damaged.h5", ProjectDamage::BrokenLink);
     },
     {false},
     false,
     repairQuestion,
     none},
    {"DamagedRepaired",
     [](const fs::path& folder) {
         // The same damage as in the case before, but with a Yes: the second attempt, with repair,
         // succeeds and nothing more is shown.
         return damagedCopy(folder / "damaged.h5", ProjectDamage::BrokenLink);
     },
     {true},
     true,
     repairQuestion,
     none},
    {"DamagedBeyondRepair",
     [](const fs::path& folder) {
         // Here the attempt with repair throws too, so the question is followed by a message that
         // carries the second error.
         return damagedCopy(folder / "damaged.h5", ProjectDamage::OverwrittenSuperblock);
     },
     {true},
     false,
     repairQuestion,
     [](const fs::path& file) {
         return std::vector<std::string>{"Error in open " + file.string() + " : " +
                                         openingError(file, true)};
     }},
};

class OpenProjectTest : public ::testing::TestWithParam<OpenCase> {
protected:
    TestDocumentContext context;
};

std::vector<std::string> questionsOf(const ScriptedPrompt& prompt) {
    std::vector<std::string> texts;
    for (const ScriptedPrompt::Asked& question : prompt.asked) {
        if (question.kind == "yesno") {
            texts.push_back(question.text);
        }
    }
    return texts;
}

TEST_P(OpenProjectTest, OpensOrRefusesTheFile) {
    const OpenCase& openCase = GetParam();
    const fs::path file = openCase.makeFile(context.folder());
    // The expected texts are built before the document opens the file, because they probe it
    // themselves: once repaired, it would open and openingError would return "no error". The
    // questions come first, since the messages of DamagedBeyondRepair probe with repair switched
    // on.
    const std::vector<std::string> questions = openCase.questions(file);
    const std::vector<std::string> messages = openCase.messages(file);
    context.prompt.yesNoAnswers = openCase.repairAnswers;

    auto document = context.makeDocument();
    EXPECT_EQ(document->OnOpenDocument(file.string()), openCase.opened);

    EXPECT_EQ(questionsOf(context.prompt), questions);
    EXPECT_EQ(context.prompt.messages(), messages);
    EXPECT_EQ(document->projectFile != nullptr, openCase.opened);
    if (openCase.opened) {
        EXPECT_EQ(document->projectPath, file.string());
        // With hasPath set and isNew false, askSaveModified later lets the document close without
        // a question.
        EXPECT_TRUE(document->hasPath);
        EXPECT_FALSE(document->isNew);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, OpenProjectTest, ::testing::ValuesIn(s_openCases),
                         [](const auto& info) { return info.param.name; });

// --- Projects that are not damaged: no repair is offered ------------------

TEST(OpenProjectRefusalTest, AProjectThatAnotherProgramHasOpenIsRefusedWithoutARepair) {
    TestDocumentContext context;
    const fs::path file = copyOf(SourceProjects::get().survey, context.folder() / "survey.h5");
    const objecttests::HoldingProcess other(file, objecttests::HoldingProcess::Kind::H5pyWriting);
    // If the other process did not hold the file, the open would succeed and the test would say
    // nothing about a refusal.
    ASSERT_TRUE(other.held());
    auto document = context.makeDocument();
    EXPECT_FALSE(document->OnOpenDocument(file.string()));
    // ProjectInUseError is caught ahead of the general handler, the one that asks about a repair.
    EXPECT_EQ(questionsOf(context.prompt), std::vector<std::string>{});
    EXPECT_EQ(context.prompt.messages(),
              std::vector<std::string>{"Error in open " + file.string() +
                                       " : project in use by another program"});
    EXPECT_EQ(document->projectFile, nullptr);
}

// What the user is asked and shown when opening `file`, and whether the
// project opened read-only, written one line each.
std::string openingReport(const fs::path& file) {
    // Made here and not by the caller, because the read-only test runs this whole function in a
    // child process that hands back only the text.
    TestDocumentContext context;
    auto document = context.makeDocument();
    std::string report = document->OnOpenDocument(file.string()) ? "opened" : "refused";
    if (document->projectFile != nullptr && document->projectFile->isReadOnly())
        report += " read-only";
    for (const std::string& question : questionsOf(context.prompt))
        report += "\nquestion " + question;
    for (const std::string& message : context.prompt.messages())
        report += "\nmessage " + message;
    return report;
}

// Permissions count for a user without privileges only: the document opens
// the file in a child that drops root's first, and hands its report over.
TEST(OpenProjectRefusalTest, AReadOnlyProjectOpensForViewingWithoutARepair) {
    testsupport::TemporaryDirectory folder;
    const fs::path file = copyOf(SourceProjects::get().survey, folder.path() / "survey.h5");
    // Everyone may read, as the child may run as another user, and nobody may write.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Kept to show at the end that viewing has not changed a byte.
    const std::string bytes = testsupport::readFileBytes(file);
    int report[2];
    // Made before the child starts, so that the child inherits the writing end.
    ASSERT_EQ(pipe(report), 0);
    const int status = objecttests::runUnprivileged(folder.path(), [&] {
        const std::string text = openingReport(file);
        // The parent reads only after the child has ended, so the report must fit into the pipe's
        // buffer. Status 4 marks a report not written in full, and _exit skips the exit handlers
        // inherited from the test program.
        if (write(report[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            _exit(4);
    });
    // read() reports the end of the data only when no writing end is open; with this one left
    // open, the loop below would wait for ever.
    close(report[1]);
    std::string text;
    char buffer[4096];
    // A read may return a part of the report, so the parts are joined until 0 (end) or -1 (error).
    for (ssize_t count; (count = read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    close(report[0]);
    // WEXITSTATUS has a meaning only for a child that exited by itself, hence WIFEXITED first.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // One message line and no question line: the project opened without the offer of a repair.
    EXPECT_EQ(text, "opened read-only\nmessage File " + file.string() +
                        " : opened for viewing only: the project is read-only");
    EXPECT_TRUE(testsupport::readFileBytes(file) == bytes);
}

TEST(OpenProjectLogTest, LogsTheOpenAndAWrongExtension) {
    TestDocumentContext context;
    std::ofstream(context.folder() / "survey.txt") << "text";
    const fs::path project = copyOf(SourceProjects::get().survey, context.folder() / "survey.h5");
    auto document = context.makeDocument();
    // Discards what was logged so far, so that the checks below see the entries of their own
    // calls.
    drainJournal();

    document->OnOpenDocument((context.folder() / "survey.txt").string());
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{(context.folder() / "survey.txt").string() +
                                       " doesn't have the right extension (h5 expected)\n"});
    document->OnOpenDocument(project.string());
    EXPECT_EQ(drainJournal(Journal::Severity::event),
              std::vector<std::string>{"Open document : " + project.string() + "\n"});
}

TEST(OpenProjectLogTest, ARefusedProjectLeavesNoPath) {
    TestDocumentContext context;
    const fs::path file = copyOf(SourceProjects::get().resultsOnly, context.folder() / "r.h5");
    auto document = context.makeDocument();
    drainJournal();
    // Called directly, without the file and extension checks of OnOpenDocument.
    EXPECT_FALSE(document->openProject(file.string()));
    // openProject sets the path before it opens the file, so a refusal has to clear it again.
    EXPECT_TRUE(document->projectPath.empty());
    EXPECT_EQ(drainJournal(Journal::Severity::warning),
              std::vector<std::string>{"COmbrel2Doc::openProject(" + file.string() +
                                       ") : file closed because it does not contain times "
                                       "series\n"});
}

} // namespace
