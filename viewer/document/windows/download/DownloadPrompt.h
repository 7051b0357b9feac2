#pragma once

#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <string>

// The message boxes of a meter download. The dialog answers them on the
// interface thread, however the download asks them; tests answer from a
// script.
class DownloadPrompt {
public:
    virtual ~DownloadPrompt() = default;

    // A message with an OK button.
    virtual void showMessage(const std::string& text, MessageIcon icon) = 0;
    // A question with the buttons OK and Cancel; true for OK.
    virtual bool askOkCancel(const std::string& text, MessageIcon icon) = 0;
};
