#pragma once

#include "viewer/shell/core/ports/ViewerPrompt.h"

class QWidget;

// The viewer's message boxes and file dialogs, modal over the parent. Asked
// from the worker of a progress window, a question is shown on the interface
// thread while the worker waits; when the window is cancelled first, or when
// the thread is none of a progress window's, it is answered as cancelled (No,
// Cancel, nothing chosen) and the text is logged.
class WindowPrompt : public ViewerPrompt {
public:
    explicit WindowPrompt(QWidget* parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget* parent) { m_parent = parent; }

    void showMessage(const std::string& text, MessageIcon icon) override;
    bool askYesNo(const std::string& text, MessageIcon icon, PromptAnswer defaultAnswer) override;
    PromptAnswer askYesNoCancel(const std::string& text, MessageIcon icon,
                                PromptAnswer defaultAnswer) override;
    std::vector<std::filesystem::path> chooseFilesToOpen(const FileDialogRequest& request) override;
    std::filesystem::path chooseFileToSave(const FileDialogRequest& request) override;
    std::filesystem::path chooseFolder(const std::string& title,
                                       const std::filesystem::path& initialFolder) override;

private:
    QWidget* m_parent;
};
