/*
 * Runs a roll-along import into the open project behind a progress window, then tells the views
 * that the content changed. addRollAlongFiles passes the work to AddRollAlongFileThread, which
 * sets up the window, copies the set and finishes the window, leaving any failure text in the
 * summary.
 */
#include "projectstore/project/imports/RollAlong.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/importing/ImportLoop.h"
#include "viewer/document/importing/ImportWindow.h"
#include "viewer/document/rollalong/RollAlongImport.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"
#include "viewer/shell/core/startup/ApplicationState.h"

void COmbrel2Doc::addRollAlongFiles(const std::vector<RollAlong>& files) {
    if (!projectFile)
        return;
    runImportWindow(context(), [this, &files](ProgressWindow& window, std::string& summary) {
        AddRollAlongFileThread(files, &summary, &window);
    });
    // Sent after a failed set as well, because files copied before the failure stay in the
    // project.
    UpdateAllViews(ViewHint::contentChanged);
}

void COmbrel2Doc::AddRollAlongFileThread(const std::vector<RollAlong>& files, std::string* summary,
                                         ProgressWindow* window) {
    summary->clear();
    const AppLanguage language = context().app.language;
    setUpImportWindow(*window, language, files.size());
    OMVBusyDialogCallback callback(window, 1, language);
    importRollAlongSet(*projectFile, files, callback, *summary);
    finishImport(*window, callback);
}
