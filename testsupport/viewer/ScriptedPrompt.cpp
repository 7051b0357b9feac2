/*
 * Answers the viewer's prompts from queues that a test fills beforehand. Each call first notes
 * what was asked, then takes the front answer of its own queue, so the answers must be queued in
 * the order in which questions of that kind come.
 */
#include "testsupport/viewer/ScriptedPrompt.h"

namespace {

// The front is moved out before pop_front, which destroys the element. An empty queue is left
// alone and gives whenEmpty.
template <typename T> T takeFront(std::deque<T>& queue, T whenEmpty) {
    if (queue.empty()) {
        return whenEmpty;
    }
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

void ScriptedPrompt::showMessage(const std::string& text, MessageIcon icon) {
    asked.push_back({"message", text, icon, std::nullopt});
}

bool ScriptedPrompt::askYesNo(const std::string& text, MessageIcon icon,
                              PromptAnswer defaultAnswer) {
    asked.push_back({"yesno", text, icon, defaultAnswer});
    return takeFront(yesNoAnswers, false);
}

PromptAnswer ScriptedPrompt::askYesNoCancel(const std::string& text, MessageIcon icon,
                                            PromptAnswer defaultAnswer) {
    asked.push_back({"yesnocancel", text, icon, defaultAnswer});
    return takeFront(yesNoCancelAnswers, PromptAnswer::Cancel);
}

std::vector<std::filesystem::path>
ScriptedPrompt::chooseFilesToOpen(const FileDialogRequest& request) {
    asked.push_back({"open", request.title, MessageIcon::None, std::nullopt});
    // Open and save requests share this list, in call order; the asked entry keeps only the title.
    fileDialogs.push_back(request);
    return takeFront(filesToOpen, {});
}

std::filesystem::path ScriptedPrompt::chooseFileToSave(const FileDialogRequest& request) {
    asked.push_back({"save", request.title, MessageIcon::None, std::nullopt});
    fileDialogs.push_back(request);
    return takeFront(filesToSave, {});
}

// The initial folder is neither used nor recorded.
std::filesystem::path ScriptedPrompt::chooseFolder(const std::string& title,
                                                   const std::filesystem::path&) {
    asked.push_back({"folder", title, MessageIcon::None, std::nullopt});
    return takeFront(folders, {});
}

std::vector<std::string> ScriptedPrompt::messages() const {
    std::vector<std::string> texts;
    for (const Asked& question : asked) {
        if (question.kind == "message") {
            texts.push_back(question.text);
        }
    }
    return texts;
}
