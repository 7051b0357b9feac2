#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "setupdialogs/resync/SynchroUpdate.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/synchro/SynchroRun.h"
#include "viewer/document/synchro/SynchroTexts.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <memory>
#include <utility>

namespace {

using ChannelPair = std::pair<std::shared_ptr<IV_Channel>, std::shared_ptr<IV_Channel>>;

// The channels in the order the synchronisation takes them: the I channel
// with the V channel, or the V channel alone without a current channel;
// none without a V channel, which leaves nothing to synchronise.
ChannelPair synchronisationOrder(std::shared_ptr<IV_Channel> voltage,
                                 std::shared_ptr<IV_Channel> current) {
    if (!voltage) {
        return {};
    }
    if (!current) {
        return {std::move(voltage), nullptr};
    }
    return {std::move(current), std::move(voltage)};
}

} // namespace

void COmbrel2Doc::updateSynchroCurrentData(bool force, bool storeResult, bool showErrors,
                                           bool notify) {
    const bool automatic = context().frame.autoSynchro;
    if (!force && !automatic) {
        if (loadInjectionResult(notify)) {
            return;
        }
        synchronizedInjection.reset();
        injectionResult.reset();
        UpdateAllViews(ViewHint::synchroChanged);
        return;
    }
    const AppLanguage language = context().app.language;
    std::string errors;
    const int code =
        context().progress.run(synchroProgressRequest(language), [&](ProgressWindow& window) {
            updateSynchroCurrentDataThread(window, errors);
        });
    if (!force && automatic && injectionResult) {
        injectionResult->setComputationType(ResultComputationType::AutoComputed);
    }
    // A cancelled or failed run keeps what it computed on display but must
    // not replace the pair's stored result.
    if (storeResult && code == ProgressWindow::doneResult) {
        saveResult();
    }
    if ((automatic || showErrors) && !errors.empty()) {
        context().prompt.showMessage(synchroText<249>(language) + " : " + errors,
                                     MessageIcon::Error);
    }
    UpdateAllViews(ViewHint::synchroChanged);
}

void COmbrel2Doc::updateSynchroCurrentDataThread(ProgressWindow& window, std::string& errors) {
    const std::string failure =
        runGuarded(window, "COmbrel2Doc::updateSynchroCurrentDataThread", [&] {
            const ChannelPair channels =
                synchronisationOrder(getCurrentVChannel(), getCurrentIChannel());
            const AppLanguage language = context().app.language;
            window.SetText(synchroText<143>(language) + "...");
            OMVBusyDialogCallback callback(&window, 0, language);
            const SynchroChoices choices = synchronisationChoices(*this);
            const bool synchronised = om_utils::updateSynchroThread(
                channels.first, channels.second, synchronizedInjection, injectionResult, true, tMin,
                tMax, choices.typeOfProcess, choices.ipWindowing, choices.fitColeCole,
                choices.statistic, choices.computeType,
                getFirstTime(context().frame.showOnlyOverlap), frontDetector.get(),
                psExtractor.get(), choices.smoothing, callback, rejectedStacks,
                imposedInjection.get(), errors, choices.postProcessing, true);
            if (synchronised && !window.IsCancelled()) {
                coleColeFitted = context().frame.setup.getProcess().isFitColeCole();
            }
            finishRun(window, synchronised);
        });
    if (!failure.empty()) {
        errors += (errors.empty() ? "" : "\n") + failure;
    }
}
