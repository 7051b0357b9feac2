#pragma once

#include "viewer/document/windows/download/DownloadPrompt.h"

class QWidget;

// The download's message boxes, over the parent window; to be used on the
// interface thread.
class MessageBoxDownloadPrompt : public DownloadPrompt {
public:
    explicit MessageBoxDownloadPrompt(QWidget* parent = nullptr);

    void showMessage(const std::string& text, MessageIcon icon) override;
    bool askOkCancel(const std::string& text, MessageIcon icon) override;

private:
    QWidget* m_parent;
};
