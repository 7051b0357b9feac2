/*
 * Runs a worker under a progress window, then shows the text it left behind. The string lives in
 * this function and reaches the worker by reference. It is read when the runner's call has
 * returned, so the worker must be done with it by then. An empty string means that no message is
 * shown.
 */
#include "viewer/document/importing/ImportWindow.h"

#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/importing/ImportSummary.h"
#include "viewer/document/importing/ImportTexts.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

void runImportWindow(
    DocumentContext& context,
    const std::function<void(ProgressWindow& window, std::string& summary)>& worker) {
    const AppLanguage language = context.app.language;
    const ProgressRequest request{viewerText(language, findStringEntry(s_importStrings, 142)) +
                                      "...",
                                  2, viewerText(language, findStringEntry(s_importStrings, 29))};
    std::string summary;
    context.progress.run(request, [&](ProgressWindow& window) { worker(window, summary); });
    if (!summary.empty())
        context.prompt.showMessage(summary, summaryIcon(language, summary));
}
