/*
 * Closing the main window takes two passes over the caller's list: first the documents are asked
 * in turn, then those that agreed are closed together. No document is therefore closed while a
 * later one still waits for its question. The pointers are dereferenced unchecked, so the list
 * must hold no null.
 */
#include "viewer/shell/commands/tools/CloseSequence.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/core/startup/ApplicationState.h"

namespace {

// Raises noSaveQuestion for its lifetime.
class NoSaveQuestion {
public:
    // The initialiser list reads the flag before the body raises it, so a guard created while the
    // flag is already up leaves it up when it ends.
    explicit NoSaveQuestion(ApplicationState& app) : m_app(app), m_previous(app.noSaveQuestion) {
        m_app.noSaveQuestion = true;
    }
    ~NoSaveQuestion() { m_app.noSaveQuestion = m_previous; }
    NoSaveQuestion(const NoSaveQuestion&) = delete;
    NoSaveQuestion& operator=(const NoSaveQuestion&) = delete;

private:
    ApplicationState& m_app;
    bool m_previous;
};

} // namespace

void closeAllProjects(FrameCommandContext& context, const std::vector<COmbrel2Doc*>& documents) {
    // A named local, so the flag stays raised for the whole loop and is restored even when
    // closeDocument throws.
    const NoSaveQuestion noQuestion(context.app);
    for (COmbrel2Doc* document : documents) {
        context.windows.closeDocument(*document);
    }
}

std::vector<COmbrel2Doc*> documentsThatMayClose(FrameWindows& windows,
                                                const std::vector<COmbrel2Doc*>& documents) {
    std::vector<COmbrel2Doc*> mayClose;
    for (COmbrel2Doc* document : documents) {
        windows.activateDocument(*document);
        if (document->askSaveModified()) {
            mayClose.push_back(document);
        }
    }
    return mayClose;
}

bool closeMainWindow(FrameCommandContext& context, const std::vector<COmbrel2Doc*>& documents) {
    const std::vector<COmbrel2Doc*> closing = documentsThatMayClose(context.windows, documents);
    closeAllProjects(context, closing);
    // With three documents of which one refuses, two are closed and 2 == 3 gives false. An empty
    // list gives 0 == 0, hence true.
    return closing.size() == documents.size();
}
