/*
 * Applies the choices made in three combos to the setup and works out which item each combo shows.
 * The statistic is found from the item's text, whereas the two type combos go from the selected
 * index through the item's data to a registered type name. Those two share useChosenType, which
 * saves the name, rebuilds the document's object and then synchronises again, in that order. For
 * display all three go back the other way, from the setup to a translated text and then to an
 * index.
 */
#include "viewer/shell/commands/processing/ProcessingCombos.h"

#include "journal/Journal.h"
#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/processing/ActiveDocumentState.h"
#include "viewer/shell/commands/processing/ConfigurationChange.h"
#include "viewer/shell/commands/processing/ProcessingCommandContext.h"
#include "viewer/shell/core/frame/FrameConfiguration.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <optional>
#include <vector>

namespace {

// Returns the first exact match, or -1 when no item has the text, which leaves the combo without a
// selection.
int indexOfText(const ComboModel& combo, const std::string& text) {
    for (std::size_t index = 0; index < combo.items.size(); ++index) {
        if (combo.items[index].text == text) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// The registered type name of the chosen item (the first one when none is
// chosen); none for an item that the combo or the registry does not hold.
std::optional<std::string> chosenTypeName(const ComboModel& combo, int selectedItem,
                                          const std::vector<std::string>& registered) {
    // A negative selection becomes 0, so -1 picks the first item; an empty combo still fails the
    // range check that follows.
    const std::size_t index = selectedItem < 0 ? 0 : static_cast<std::size_t>(selectedItem);
    if (index >= combo.items.size()) {
        return std::nullopt;
    }
    // The item's data, not its place in the combo, indexes the registry: if item 0 carries data 2,
    // the result is registered[2]. The order of the items may therefore differ from that of the
    // registry.
    const int position = combo.items[index].data;
    if (position < 0 || static_cast<std::size_t>(position) >= registered.size()) {
        return std::nullopt;
    }
    return registered[static_cast<std::size_t>(position)];
}

// A combo of registered types: its items, the registry its item data
// index, the setter of the type in the setup and the document's rebuild.
struct RegisteredTypeCombo {
    // Held by reference, so the combo must outlive this object, which is built only for the
    // duration of one call.
    const ComboModel& combo;
    std::vector<std::string> registered;
    // Member pointers let one function serve both types, as the handlers differ only in the setter
    // and the rebuild they name.
    void (ProcessingSetup::*use)(std::string);
    void (COmbrel2Doc::*rebuild)();
};

// Needs a document, which both callers check, because the rebuild is called on it unconditionally.
void useChosenType(ProcessingCommandContext& context, int selectedItem,
                   const RegisteredTypeCombo& types) {
    const std::optional<std::string> name =
        chosenTypeName(types.combo, selectedItem, types.registered);
    // Leaves before anything is changed, so a bad index neither saves nor rebuilds.
    if (!name) {
        return;
    }
    // The setup must hold the new type first, since the rebuild is not passed its name.
    changeConfiguration(context, [&](ProcessingSetup& setup) { (setup.*types.use)(*name); });
    (context.document->*types.rebuild)();
    // Comes last, so that the run uses the rebuilt object.
    resynchroniseUnderAutoSynchro(context);
}

// This text and the two below use the interface language, and must match the combo items exactly
// for the selection to be found.
std::string statisticText(const ProcessingCommandContext& context) {
    return statisticFunction::toString(context.language,
                                       context.frame.setup.getProcess().getAverage());
}

std::string frontDetectorText(const ProcessingCommandContext& context) {
    return FrontDetectorStr::nameToString(context.language,
                                          context.frame.setup.getProcess().getFrontDetector());
}

std::string spExtractorText(const ProcessingCommandContext& context) {
    return Filters::nameToString(context.language, context.frame.setup.getProcess().getPSFilter());
}

} // namespace

void onStatistic(ProcessingCommandContext& context, const std::string& itemText) {
    // An unknown text throws here, before the configuration is touched.
    const StatisticFunctionType statistic =
        statisticFunction::stringToStatisticFunctionType(context.language, itemText);
    changeConfiguration(context,
                        [statistic](ProcessingSetup& setup) { setup.setAverage(statistic); });
    // The name is read back from the setup, so the journal shows what is now in use.
    Journal::event() << "use " << statisticText(context) << std::endl;
    // The hint is sent only when a run took place; without a document or automatic synchronisation
    // the choice is just saved.
    if (resynchroniseUnderAutoSynchro(context, true)) {
        notifyViews(context, ViewHint::displayOptionsChanged);
    }
}

void onFrontDetector(ProcessingCommandContext& context, int selectedItem) {
    if (hasDocument(context)) {
        // The combo, the registry list and the two member pointers must all belong to the same
        // type, as nothing checks that they match.
        useChosenType(context, selectedItem,
                      {context.configuration.frontDetectorCombo(), FrontDetector::getTypeNameList(),
                       &ProcessingSetup::setFrontDetector, &COmbrel2Doc::updateFrontDetector});
    }
}

void onSpExtractor(ProcessingCommandContext& context, int selectedItem) {
    if (hasDocument(context)) {
        useChosenType(context, selectedItem,
                      {context.configuration.spExtractorCombo(), PSExtractor::getTypeNameList(),
                       &ProcessingSetup::setSpExtractor, &COmbrel2Doc::updatePSExtractor});
    }
}

RibbonElementState statisticState(const ProcessingCommandContext& context) {
    // The item is looked up even without a document, so a disabled combo still shows the statistic
    // in use.
    return {.enabled = hasDocument(context),
            .selectedItem =
                indexOfText(context.configuration.statisticsCombo(), statisticText(context))};
}

RibbonElementState frontDetectorState(const ProcessingCommandContext& context) {
    // Asks for more than the handler does, which needs only a document.
    return {.enabled = hasCurrentVChannel(context),
            .selectedItem = indexOfText(context.configuration.frontDetectorCombo(),
                                        frontDetectorText(context))};
}

RibbonElementState spExtractorState(const ProcessingCommandContext& context) {
    return {.enabled = hasCurrentVChannel(context),
            .selectedItem =
                indexOfText(context.configuration.spExtractorCombo(), spExtractorText(context))};
}
