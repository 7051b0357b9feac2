/*
 * Fills the two bars of a progress window and drives one import per path through them. Bar 0 gets
 * the file count as its range, so the loop belongs in a window set up for the same list. Each path
 * is journalled, imported and put in one of two sets by the callback's answer. The cancel state is
 * read from the window each time it is needed.
 */
#include "viewer/document/importing/ImportLoop.h"

#include "commonkit/ProgressWindow.h"
#include "journal/Journal.h"
#include "viewer/document/importing/ImportExtension.h"
#include "viewer/document/importing/ImportTexts.h"
#include "viewer/shell/core/texts/ViewerText.h"

namespace {

constexpr unsigned int s_fileBar = 0;
constexpr unsigned int s_dataBar = 1;

// With a range of 0 to 1, a single step fills the bar.
void restartDataBar(ProgressWindow& window) {
    window.SetRange(s_dataBar, 0, 1, 1);
    window.SetPos(s_dataBar, 0);
}

} // namespace

void setUpImportWindow(ProgressWindow& window, AppLanguage language, std::size_t fileCount) {
    window.SetText(viewerText(language, findStringEntry(s_importStrings, 154)) + "...");
    window.SetBarText(s_fileBar, viewerText(language, findStringEntry(s_importStrings, 155)));
    window.SetRange(s_fileBar, 0, static_cast<int>(fileCount), 1);
    window.SetPos(s_fileBar, 0);
    window.SetBarText(s_dataBar, s_dataInFileText);
    restartDataBar(window);
}

ImportLoopOutcome importEach(const std::vector<std::string>& paths, ProgressWindow& window,
                             const std::function<bool(const std::string&)>& importOne) {
    ImportLoopOutcome outcome;
    for (const std::string& path : paths) {
        Journal::event() << "Add file : " << path << std::endl;
        restartDataBar(window);
        (importOne(path) ? outcome.added : outcome.notAdded).insert(path);
        if (importFileKind(path) != ImportFileKind::Project) {
            if (window.IsCancelled())
                break;
            window.StepIt(s_dataBar);
        }
        // Asked before the step, so after a cancel bar 0 still shows the number of files before
        // this one.
        if (window.IsCancelled())
            break;
        window.StepIt(s_fileBar);
    }
    // Asked once more, so a cancel after the last file's check also counts.
    outcome.cancelled = window.IsCancelled();
    return outcome;
}
