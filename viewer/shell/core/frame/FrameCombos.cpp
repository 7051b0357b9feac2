/*
 * Builds the contents of the ribbon combos from three sources: the type registries, the stored
 * configurations and the display switches of FrameState. Nothing is kept between calls; each
 * function returns a fresh model. The detector and extractor lists share one helper, which puts
 * the registry position into each item's data so that the type can be found again from a filtered
 * list. The other combos leave data at 0, and their items are told apart by index.
 */
#include "viewer/shell/core/frame/FrameCombos.h"

#include "setupdialogs/configuration/ProcessingSetup.h"
#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <algorithm>
#include <functional>

namespace {

constexpr StringEntry s_comboStrings[] = {
    {49, "IDS_LEGEND_SECONDS", "Seconds", ""},
    {50, "IDS_LEGEND_DATE_TIME", "Date Time", ""},
    {238, "IDS_HORIZONTAL", "Horizontal", ""},
    {239, "IDS_HORIZONTAL_AND_VERTICAL", "Horizontal and vertical", ""},
};
// The entries are looked up by id below, so a repeated id would be ambiguous; it stops the build
// here.
static_assert(hasUniqueIds(s_comboStrings));

// The constructor runs while static objects are initialised, which registers the texts without an
// explicit call.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_comboStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

// Only membership counts in these two lists; the order of the items comes from the registry.
const std::vector<std::string> s_standardFrontDetectors{"BTFrontDetector", "SamrelFrontDetector"};
const std::vector<std::string> s_standardSpExtractors{"NewAlternatingFilter", "AlternatingFilter",
                                                      "AlternativeRecursiveFilter"};

// The registered type names, each with its position as data, in registry
// order; the standard mode keeps only the offered ones.
ComboModel registeredTypeItems(const std::vector<std::string>& registered, bool switchL,
                               const std::vector<std::string>& offeredInStandardMode,
                               const std::function<std::string(const std::string&)>& text) {
    ComboModel combo;
    for (std::size_t position = 0; position < registered.size(); ++position) {
        const std::string& name = registered[position];
        const bool offered = std::find(offeredInStandardMode.begin(), offeredInStandardMode.end(),
                                       name) != offeredInStandardMode.end();
        if (switchL || offered) {
            // The position counts the skipped types too. With three registered types of which the
            // first and third are offered, the data are 0 and 2, while the indexes in the combo
            // are 0 and 1.
            combo.items.push_back({text(name), static_cast<int>(position)});
        }
    }
    return combo;
}

ComboModel twoItems(AppLanguage language, const StringEntry& first, const StringEntry& second,
                    bool secondSelected) {
    return {{{viewerText(language, first), 0}, {viewerText(language, second), 0}},
            secondSelected ? 1 : 0};
}

} // namespace

ComboModel statisticsItems(AppLanguage language) {
    ComboModel combo;
    // The order of this list is the order shown; the selection is found later by text, so the
    // items need no data.
    for (const StatisticFunctionType type :
         {StatisticFunctionType::Average, StatisticFunctionType::Median,
          StatisticFunctionType::AverageMidQuantile}) {
        combo.items.push_back({statisticFunction::toString(language, type), 0});
    }
    return combo;
}

ComboModel frontDetectorItems(AppLanguage language, bool switchL) {
    return registeredTypeItems(FrontDetector::getTypeNameList(), switchL, s_standardFrontDetectors,
                               [language](const std::string& name) {
                                   return FrontDetectorStr::nameToString(language, name);
                               });
}

ComboModel spExtractorItems(AppLanguage language, bool switchL) {
    return registeredTypeItems(
        PSExtractor::getTypeNameList(), switchL, s_standardSpExtractors,
        [language](const std::string& name) { return Filters::nameToString(language, name); });
}

ComboModel configurationItems(const std::string& nameInUse) {
    ComboModel combo;
    for (const std::string& name : ProcessingSetup::getListConfig()) {
        if (name == nameInUse) {
            // Taken before the item is added, so the size is the index the item is about to get: a
            // match on the second name gives 1. The loop goes on, so a later equal name replaces
            // an earlier one.
            combo.selected = static_cast<int>(combo.items.size());
        }
        combo.items.push_back({name, 0});
    }
    // An empty listing keeps -1, as index 0 would point at no item.
    if (combo.selected < 0 && !combo.items.empty()) {
        combo.selected = 0;
    }
    return combo;
}

ComboModel legendCombo(const FrameState& frame, AppLanguage language) {
    return twoItems(language, findStringEntry(s_comboStrings, 49),
                    findStringEntry(s_comboStrings, 50), frame.enabledDateTimeMode);
}

ComboModel zoomCombo(const FrameState& frame, AppLanguage language) {
    // Vertical zoom alone has no item of its own and is shown as "Horizontal", as is no zoom at
    // all.
    return twoItems(language, findStringEntry(s_comboStrings, 238),
                    findStringEntry(s_comboStrings, 239),
                    frame.verticalZoom && frame.horizontalZoom);
}
