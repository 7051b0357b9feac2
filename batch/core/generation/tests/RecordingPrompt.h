#pragma once

#include "batch/core/UserPrompt.h"

#include <string>
#include <vector>

namespace generationtests {

// Records the messages shown; answers No and chooses no file.
class RecordingPrompt : public UserPrompt {
public:
    bool askYesNo(const std::string&) override { return false; }
    void showMessage(const std::string& text) override { m_messages.push_back(text); }
    std::string chooseExistingFile(const FileChoice&) override { return {}; }

    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};

} // namespace generationtests
