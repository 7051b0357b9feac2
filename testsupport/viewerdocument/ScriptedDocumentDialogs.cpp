#include "testsupport/viewerdocument/ScriptedDocumentDialogs.h"

namespace {

// The answer at the head of the queue, taken out; a cancelled dialog when
// the queue is empty.
template <typename Answer>
std::optional<Answer> takeAnswer(std::deque<std::optional<Answer>>& queue) {
    std::optional<Answer> answer;
    if (!queue.empty()) {
        answer.swap(queue.front());
        queue.pop_front();
    }
    return answer;
}

} // namespace

std::optional<std::vector<RollAlong>> ScriptedDocumentDialogs::runRollAlongDialog() {
    ++rollAlongDialogsShown;
    return takeAnswer(rollAlongAnswers);
}

std::optional<bool> ScriptedDocumentDialogs::runAddFileDialog(bool fromFolder) {
    addFileDialogsShown.push_back(fromFolder);
    return takeAnswer(addFileAnswers);
}
