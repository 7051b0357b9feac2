/*
 * Changes to the setup in use follow one order here: write the new value into the frame's setup,
 * then report the configuration change. The filter choice comes from a dialog and the polarization
 * type from a text passed in by the caller. Only the filter change notifies the active document's
 * views.
 */
#include "viewer/shell/commands/tools/SetupCommands.h"

#include "setupdialogs/names/PolarizationComputeFunction.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/core/frame/FrameConfiguration.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/startup/ApplicationState.h"

namespace {

void runFiltersDialog(FrameCommandContext& context, COmbrel2Doc* document) {
    ProcessingSetup& setup = context.frame.setup;
    const std::optional<ProcessOM::FilterList> chosen =
        context.windows.runFiltersDialog(setup.getProcess().getFilters());
    // An empty result leaves the setup untouched and saves nothing, whereas an empty list that was
    // chosen is still applied.
    if (!chosen) {
        return;
    }
    setup.setListDataFilterName(*chosen);
    context.configuration.configurationChanged();
    // The document is optional: without one the filters are still stored and saved, and only the
    // view update is dropped.
    if (document) {
        document->UpdateAllViews(ViewHint::spOrFiltersChanged);
    }
}

} // namespace

std::vector<FrameCommand> setupCommands() {
    return {
        {RibbonCommand::ID_FILTERS, runFiltersDialog, nullptr},
        {RibbonCommand::ID_POLARIZATION_COMPUTE, nullptr,
         [](FrameCommandContext&, COmbrel2Doc* document) { return enabledWithDocument(document); }},
    };
}

void selectPolarizationCompute(FrameCommandContext& context, const std::string& itemText) {
    // The text is matched in the application's current language, so it must come from items
    // written in that same language.
    context.frame.setup.setPolarizationComputeType(
        polarizationComputeFunction::stringToPolarizationComputeFunctionType(context.app.language,
                                                                             itemText));
    context.configuration.configurationChanged();
}
