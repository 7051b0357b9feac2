#include "viewer/document/synchro/SynchroRun.h"

#include "journal/Journal.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/synchro/SynchroTexts.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <exception>

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_synchroTexts);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

// The spike filter of the anti-spikes switch and its scale.
const IV_SynchronizedInjection::FilterList s_antiSpikes = {{"DeSpikeFilter", 4}};

} // namespace

SynchroChoices resultChoices(const COmbrel2Doc& document) {
    const FrameState& frame = document.context().frame;
    const ProcessOM process = frame.setup.getProcess();
    return {document.getTypeOfProcess(),
            document.getIpWindowing(),
            process.isFitColeCole(),
            process.getAverage(),
            frame.setup.getOptions().getPolarizationComputeType(),
            process.getFilters(),
            {}};
}

SynchroChoices synchronisationChoices(const COmbrel2Doc& document) {
    SynchroChoices choices = resultChoices(document);
    if (document.context().frame.antiSpikes) {
        choices.postProcessing = s_antiSpikes;
    }
    return choices;
}

ProgressRequest synchroProgressRequest(AppLanguage language) {
    return {synchroText<142>(language) + "...", 1, synchroText<29>(language)};
}

std::string runGuarded(ProgressWindow& window, const char* operation,
                       const std::function<void()>& body) {
    try {
        body();
        return {};
    } catch (const std::exception& error) {
        Journal::error() << operation << " : " << error.what() << std::endl;
        window.OnFinish(ProgressWindow::cancelledResult);
        return error.what();
    }
}

void finishRun(ProgressWindow& window, bool succeeded) {
    window.OnFinish(succeeded && !window.IsCancelled() ? ProgressWindow::doneResult
                                                       : ProgressWindow::cancelledResult);
}
