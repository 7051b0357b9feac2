#include "journal/Journal.h"
#include "setupdialogs/resync/ResultUpdate.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/synchro/SynchroRun.h"
#include "viewer/document/synchro/SynchroTexts.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"
#include "viewer/shell/core/startup/ApplicationState.h"

void COmbrel2Doc::processCurrentResult() {
    const int code = context().progress.run(
        synchroProgressRequest(context().app.language),
        [this](ProgressWindow& window) { processCurrentResultThread(window); });
    // Only a result that was recomputed to its end may replace the stored one.
    if (code == ProgressWindow::doneResult) {
        saveResult();
    }
    UpdateAllViews(ViewHint::synchroChanged);
}

void COmbrel2Doc::processCurrentResultThread(ProgressWindow& window) {
    runGuarded(window, "COmbrel2Doc::processCurrentResult", [&] {
        const AppLanguage language = context().app.language;
        window.SetText(synchroText<95>(language) + "...");
        if (!synchronizedInjection) {
            Journal::warning() << "COmbrel2Doc::processCurrentResult : no synchronised injection"
                               << std::endl;
            finishRun(window, false);
            return;
        }
        OMVBusyDialogCallback callback(&window, 0, language);
        const SynchroChoices choices = resultChoices(*this);
        const std::shared_ptr<InjectionResult> previous = injectionResult;
        om_utils::updateResultThread(synchronizedInjection, injectionResult, psExtractor.get(),
                                     choices.ipWindowing, choices.fitColeCole, choices.statistic,
                                     rejectedStacks, choices.computeType, choices.postProcessing,
                                     callback);
        // The computation logs its own failure and then leaves the result as
        // it was.
        const bool recomputed = injectionResult != previous;
        if (recomputed && !window.IsCancelled()) {
            coleColeFitted = context().frame.setup.getProcess().isFitColeCole();
        }
        finishRun(window, recomputed);
    });
}
