/*
 * Gathers the texts of the active-options list in two steps. The choices that a result records are
 * first brought into one common form, either from the document's current result or, when it has
 * none, from the frame's setup. That form is then translated row by row, so the formatting code
 * need not know which source was used. Titles, tooltip flags and values are tied together only by
 * row number, so a new or moved option has to change in each of them alike.
 */
#include "viewer/panes/core/valuerows/ActiveOptionRows.h"

#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "setupdialogs/names/PolarizationComputeFunction.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "setupdialogs/names/TypeOfProcessText.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/core/valuerows/ValueRowsTexts.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <algorithm>

namespace {

using FilterList = BareInjectionResult::FilterList;

// The options a result was computed with, or those the configuration and
// the frame would compute with now.
struct ProcessingChoices {
    // The two functions below fill this struct by position, so the order of the fields must match
    // both of their return lists. The fields are values rather than references, so the choices
    // stay usable once their source is gone.
    TypeOfProcess typeOfProcess;
    FilterList filters;
    std::string frontDetector;
    StatisticFunctionType statistic;
    std::string psExtractor;
    bool antiSpikes;
    PolarizationComputeType polarization;
};

// Rebuilds the choices from what the result recorded. A result has no direct flag for two of them:
// the process type is derived from whether it is noisy, and spike removal from its post-processing
// filters.
ProcessingChoices choicesOfResult(const BareInjectionResult& result) {
    const FilterList& postProcessing = result.getPostProcessingFilters();
    // Spike removal counts as on when a post-processing filter has exactly this name, wherever it
    // stands in the list; an empty list gives off. The name is compared untranslated, so it must
    // stay equal to the one stored in results.
    const bool despiked =
        std::any_of(postProcessing.begin(), postProcessing.end(),
                    [](const auto& filter) { return filter.first == "DeSpikeFilter"; });
    return {result.isNoisy() ? TypeOfProcess::NoSynchronization : TypeOfProcess::Resynchronization,
            result.getDataFilters(),
            result.getFrontDetectorName(),
            result.getStatFunction(),
            result.getPSExtractor(),
            despiked,
            result.getPolarizationComputeType()};
}

// Draws on three sources: the document for the process type, the frame's setup for filters,
// detector, statistic and polarization, and the frame itself for the spike switch.
ProcessingChoices choicesOfConfiguration(const COmbrel2Doc& document) {
    const FrameState& frame = document.context().frame;
    const ProcessOM process = frame.setup.getProcess();
    return {document.getTypeOfProcess(),
            process.getFilters(),
            process.getFrontDetector(),
            process.getAverage(),
            process.getPSFilter(),
            frame.antiSpikes,
            frame.setup.getOptions().getPolarizationComputeType()};
}

std::string enabledText(AppLanguage language, bool enabled) {
    return enabled ? valueRowsText<74>(language) : valueRowsText<73>(language);
}

// Joins the translated filter names in list order, so two filters A and B read "A, B" and an empty
// list gives an empty text. The scale paired with each name is not shown.
std::string filtersText(AppLanguage language, const FilterList& filters) {
    std::string text;
    for (const auto& [name, scale] : filters) {
        if (!text.empty()) {
            text += ", ";
        }
        text += Filters::nameToString(language, name);
    }
    return text;
}

// The standard computation is the correction switched off, the fit at low
// frequency the correction switched on; any other way is named.
std::string polarizationText(AppLanguage language, PolarizationComputeType type) {
    switch (type) {
    case PolarizationComputeType::Standard:
        return enabledText(language, false);
    case PolarizationComputeType::ExpoFit:
        return enabledText(language, true);
    default:
        return polarizationComputeFunction::toString(language, type);
    }
}

} // namespace

// The text number is a template argument and so must be known at compile time, which is why each
// row has its own case instead of a lookup by a computed number.
std::string activeOptionTitle(AppLanguage language, unsigned row) {
    switch (row) {
    case 0:
        return valueRowsText<71>(language);
    case 1:
        return valueRowsText<109>(language);
    case 2:
        return valueRowsText<110>(language);
    case 3:
        return valueRowsText<70>(language);
    case 4:
        return valueRowsText<115>(language);
    case 5:
        return valueRowsText<116>(language);
    case 6:
        return valueRowsText<61229>(language);
    case 7:
        return valueRowsText<171>(language);
    case 8:
        return valueRowsText<312>(language);
    case 9:
        return valueRowsText<316>(language);
    default:
        return {};
    }
}

bool activeOptionHasTooltip(unsigned row) {
    return row <= 2;
}

std::array<std::string, s_active_option_rows> activeOptionValues(const COmbrel2Doc& document,
                                                                 AppLanguage language) {
    // A null pointer here means there is no result, and the configuration is read instead. The
    // choice is made once for the whole struct, so the rows taken from it never mix the two
    // sources.
    const std::shared_ptr<InjectionResult> result = document.injectionResult;
    const ProcessingChoices choices =
        result ? choicesOfResult(*result) : choicesOfConfiguration(document);
    // The position in this list is the row number and must follow the cases of activeOptionTitle:
    // the process type is row 0, the polarization row 9. Rows 4 to 6 ask the document directly, so
    // they can differ from what an existing result was computed with.
    return {to_string(language, choices.typeOfProcess),
            filtersText(language, choices.filters),
            FrontDetectorStr::nameToString(language, choices.frontDetector),
            statisticFunction::toString(language, choices.statistic),
            enabledText(language, document.isAbsRho()),
            enabledText(language, document.isReversePolarity()),
            enabledText(language, document.isApplyCaCbFromI()),
            Filters::nameToString(language, choices.psExtractor),
            enabledText(language, choices.antiSpikes),
            polarizationText(language, choices.polarization)};
}
