#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The icon of a message box.
enum class MessageIcon { None, Information, Warning, Error, Question };

// The answer to a question with the buttons Yes, No and Cancel.
enum class PromptAnswer { Yes, No, Cancel };

// A file dialog: its title, its filter rows (each a name such as
// "Project (*.h5)" and its patterns such as "*.h5"), the default extension
// without its dot, and the folder and file name it starts in.
struct FileDialogRequest {
    struct Filter {
        std::string name;
        std::vector<std::string> patterns;
    };
    std::string title;
    std::vector<Filter> filters;
    std::string defaultExtension;
    std::filesystem::path initialFolder;
    std::string initialFileName;
};

// Every message box and file dialog of the viewer's core goes through here.
// The viewer's windows answer on the interface thread; tests answer from a
// script and record what was asked. Each question names its default button,
// the one that Return presses: where an answer can lose the user's work, the
// default is the answer that keeps it.
class ViewerPrompt {
public:
    virtual ~ViewerPrompt() = default;

    // A message with an OK button.
    virtual void showMessage(const std::string& text, MessageIcon icon) = 0;
    // A question with the buttons Yes and No (the default Yes or No); true
    // for Yes.
    virtual bool askYesNo(const std::string& text, MessageIcon icon,
                          PromptAnswer defaultAnswer) = 0;
    // A question with the buttons Yes, No and Cancel.
    virtual PromptAnswer askYesNoCancel(const std::string& text, MessageIcon icon,
                                        PromptAnswer defaultAnswer) = 0;
    // The existing files chosen; empty when the user cancels.
    virtual std::vector<std::filesystem::path>
    chooseFilesToOpen(const FileDialogRequest& request) = 0;
    // The path to save to; empty when the user cancels.
    virtual std::filesystem::path chooseFileToSave(const FileDialogRequest& request) = 0;
    // An existing folder; empty when the user cancels.
    virtual std::filesystem::path chooseFolder(const std::string& title,
                                               const std::filesystem::path& initialFolder) = 0;
};
