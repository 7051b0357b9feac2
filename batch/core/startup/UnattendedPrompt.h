#pragma once

#include "batch/core/UserPrompt.h"

#include <atomic>
#include <string>

// The answers when nobody is there to give them (switch ac, an unattended
// run): a message goes to the error stream instead of a message box, so
// that it reaches the log; a question is answered as cancelled (No, no
// file), with the question and that answer on the warning stream. It
// remembers whether it gave a message, which makes the program end with a
// failure status.
class UnattendedPrompt : public UserPrompt {
public:
    bool askYesNo(const std::string& text) override;
    void showMessage(const std::string& text) override;
    std::string chooseExistingFile(const FileChoice& choice) override;

    bool gaveMessage() const { return m_gaveMessage; }

private:
    std::atomic<bool> m_gaveMessage{false};
};
