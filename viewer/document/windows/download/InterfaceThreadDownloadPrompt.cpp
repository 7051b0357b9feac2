/*
 * Carries each message and question to the target prompt through the hand-off and brings the
 * answer or the exception back to the asking thread.
 */
#include "viewer/document/windows/download/InterfaceThreadDownloadPrompt.h"

#include "commonkit/busydialog/InterfaceThreadHandOff.h"

#include <exception>
#include <functional>

namespace {

// Asks on the interface thread and hands an exception of the question back
// to the asking thread.
bool askThrough(InterfaceThreadHandOff& handOff, const std::function<bool()>& question) {
    // Written by the question on the interface thread and read here after ask returns.
    std::exception_ptr failure;
    const std::optional<bool> answer = handOff.ask<bool>([&question, &failure] {
        try {
            return question();
        } catch (...) {
            failure = std::current_exception();
            return false;
        }
    });
    // Checked before the answer, because a question that threw also returned false, which would
    // read as Cancel.
    if (failure) {
        std::rethrow_exception(failure);
    }
    return answer.value_or(false);
}

} // namespace

InterfaceThreadDownloadPrompt::InterfaceThreadDownloadPrompt(InterfaceThreadHandOff& handOff,
                                                             DownloadPrompt& target)
    : m_handOff(handOff), m_target(target) {}

void InterfaceThreadDownloadPrompt::showMessage(const std::string& text, MessageIcon icon) {
    // The true is a filler: askThrough needs an answer, and a message has none to give.
    askThrough(m_handOff, [&] {
        m_target.showMessage(text, icon);
        return true;
    });
}

bool InterfaceThreadDownloadPrompt::askOkCancel(const std::string& text, MessageIcon icon) {
    return askThrough(m_handOff, [&] { return m_target.askOkCancel(text, icon); });
}
