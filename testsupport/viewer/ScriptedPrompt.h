#pragma once

#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A ViewerPrompt that answers from queues filled by the test and records what
// was asked. An empty queue answers No, Cancel or nothing chosen.
class ScriptedPrompt : public ViewerPrompt {
public:
    struct Asked {
        std::string kind; // "message", "yesno", "yesnocancel", "open", "save", "folder"
        std::string text; // the message or the dialog's title
        MessageIcon icon = MessageIcon::None;
        // The default button of a question; none for messages and dialogs.
        std::optional<PromptAnswer> defaultAnswer;
    };

    void showMessage(const std::string& text, MessageIcon icon) override;
    bool askYesNo(const std::string& text, MessageIcon icon, PromptAnswer defaultAnswer) override;
    PromptAnswer askYesNoCancel(const std::string& text, MessageIcon icon,
                                PromptAnswer defaultAnswer) override;
    std::vector<std::filesystem::path> chooseFilesToOpen(const FileDialogRequest& request) override;
    std::filesystem::path chooseFileToSave(const FileDialogRequest& request) override;
    std::filesystem::path chooseFolder(const std::string& title,
                                       const std::filesystem::path& initialFolder) override;

    // The texts of the messages shown, in order.
    std::vector<std::string> messages() const;

    std::deque<bool> yesNoAnswers;
    std::deque<PromptAnswer> yesNoCancelAnswers;
    std::deque<std::vector<std::filesystem::path>> filesToOpen;
    std::deque<std::filesystem::path> filesToSave;
    std::deque<std::filesystem::path> folders;
    std::vector<Asked> asked;
    std::vector<FileDialogRequest> fileDialogs;
};
