#pragma once

#include <string>

// The file-dialog filter that shows every file, offered after a question's
// own filter.
inline constexpr const char* s_all_files_filter = "All files (*)";

// The open-file dialog of a question: its title, one filter (its name and
// pattern, such as "Executable (*.exe)" and "*.exe"), the default extension
// and the initial file name. The chosen file must exist.
struct FileChoice {
    std::string title;
    std::string filterName;
    std::string filterPattern;
    std::string defaultExtension;
    std::string initialFileName;
};

// What Duvid's core asks of the user. The program's windows answer on the
// interface thread while the asking thread (the run's worker) waits; a
// question asked while its window is going away is answered as cancelled
// (No, or no file). Without windows (the tests), a fixed policy answers.
class UserPrompt {
public:
    virtual ~UserPrompt() = default;

    // A modal question with the buttons Yes and No; true for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // A modal message with an OK button.
    virtual void showMessage(const std::string& text) = 0;
    // The full path of the file chosen; empty when the user cancels.
    virtual std::string chooseExistingFile(const FileChoice& choice) = 0;
};
