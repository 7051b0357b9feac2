/*
 * Answers each prompt at once through the Journal, without waiting for anybody; showMessage alone
 * sets the flag that gaveMessage reports.
 */
#include "batch/core/startup/UnattendedPrompt.h"

#include "journal/Journal.h"

bool UnattendedPrompt::askYesNo(const std::string& text) {
    Journal::warning() << text << " : No (unattended run)" << std::endl;
    return false;
}

void UnattendedPrompt::showMessage(const std::string& text) {
    Journal::error() << text << std::endl;
    m_gaveMessage = true;
}

std::string UnattendedPrompt::chooseExistingFile(const FileChoice& choice) {
    Journal::warning() << choice.title << " : no file chosen (unattended run)" << std::endl;
    return {};
}
