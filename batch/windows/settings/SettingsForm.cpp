/*
 * Carries settings between a ProcessingSetup and a widget-free form state, in both directions.
 * Showing replaces the list entries first and then selects among them, mostly by translated text.
 * Applying mostly reads the data number kept with the selected entry, so it does not depend on the
 * language. For the front detector and extractor lists that number is an index into a list of type
 * names. What cannot be matched falls back to a first entry, a fixed value or the value the
 * configuration already has.
 */
#include "batch/windows/settings/SettingsForm.h"

#include "batch/windows/settings/InjectionPeriodChoice.h"
#include "batch/windows/settings/SettingsChoices.h"
#include "journal/Journal.h"
#include "setupdialogs/names/Filters.h"
#include "setupdialogs/names/FrontDetectorStr.h"
#include "setupdialogs/names/PolarizationComputeFunction.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"

#include <exception>

namespace {

// The front detector of every run outside the extended mode.
constexpr const char* s_normalFrontDetector = "BTFrontDetector";
// The statistic stored when none is selected.
constexpr StatisticFunctionType s_fallbackStatistic = StatisticFunctionType::Median;
// The default injection time shown for a configuration without period data.
constexpr const char* s_defaultInjectionTime = "2000";

// The type name at the data of the selected entry, or of the first entry
// when none is selected; none for an empty list or a data of no name.
std::optional<std::string> selectedTypeName(const ComboState& combo,
                                            const std::vector<std::string>& names) {
    const ComboItem* item = combo.selectedItem();
    if (item == nullptr && !combo.items.empty()) {
        item = &combo.items.front();
    }
    // The null test comes first because the others read the item. With three names, data 2 gives
    // the third name, while 3 and -1 give none.
    if (item == nullptr || item->data < 0 || static_cast<std::size_t>(item->data) >= names.size()) {
        return std::nullopt;
    }
    return names[static_cast<std::size_t>(item->data)];
}

// Outside the extended mode the front detector and polarization lists are emptied, so entries from
// an earlier extended showing do not linger. The skip-data list is not touched here, so its
// selection survives a refill.
void fillLists(const SettingsMode& mode, SettingsFormState& form) {
    form.frontDetector.items =
        mode.extended ? SettingsChoices::frontDetectors(mode.language) : std::vector<ComboItem>{};
    form.spExtractor.items = SettingsChoices::spExtractors(mode.language, mode.extended);
    form.statistics.items = SettingsChoices::statistics(mode.language, mode.extended);
    form.injectionTime.items = SettingsChoices::injectionTimes();
    form.injectionType.items = SettingsChoices::injectionTypes(mode.language);
    form.polarization.items = mode.extended
                                  ? SettingsChoices::polarizationComputeTypes(mode.language)
                                  : std::vector<ComboItem>{};
    for (ComboState* combo : {&form.frontDetector, &form.spExtractor, &form.statistics,
                              &form.injectionTime, &form.injectionType, &form.polarization}) {
        // The entries were just replaced, so a selection kept from the former list could denote
        // another entry or none at all.
        combo->selected = ComboState::s_none;
    }
}

void selectOrFirst(ComboState& combo, const std::string& text) {
    if (!combo.selectText(text)) {
        combo.selectFirst();
    }
}

void showProcess(const ProcessOM& process, const SettingsMode& mode, SettingsFormState& form) {
    selectOrFirst(form.statistics,
                  statisticFunction::toString(mode.language, process.getAverage()));
    form.spExtractor.selectPrefixOrFirst(
        Filters::nameToString(mode.language, process.getPSFilter()));
    form.frontDetector.selectPrefixOrFirst(
        FrontDetectorStr::nameToString(mode.language, process.getFrontDetector()));
    // The range test is made on the unsigned value, so a negative one would turn huge and be
    // rejected together with those past the last window. In both cases no radio button is checked.
    const auto windowing = process.getIpWindowing();
    form.ipWindowing = static_cast<std::size_t>(windowing) < InjectionPeriodData::s_windowing_count
                           ? std::optional(windowing)
                           : std::nullopt;
    // Outside the extended mode both flags keep their former values, which is harmless because
    // applyProcessType does not read them there.
    if (mode.extended) {
        const bool onV = process.getTypeOfProcess() == TypeOfProcess::Resynchronization;
        form.synchroOnV = onV;
        form.synchroOnI = !onV;
    }
}

void showInjection(const Options& options, SettingsFormState& form) {
    // The list is searched by the milliseconds written as text, so a period of 2000 ms looks for
    // "2000". A time that the list lacks shows the first entry.
    const auto periodData = options.getInjectionPeriodData();
    selectOrFirst(form.injectionTime,
                  periodData ? std::to_string(periodData->getInjectionTime().toMiliseconds())
                             : s_defaultInjectionTime);
    switch (options.getInjectionType()) {
    case InjectionType::RhoAndIP:
    case InjectionType::RhoOnly:
        if (!form.injectionType.selectData(static_cast<int>(options.getInjectionType()))) {
            form.injectionType.selectFirst();
        }
        break;
    // Any other type shows no selection, which applyManualTime turns into Undefined when the form
    // is written back.
    default:
        form.injectionType.selected = ComboState::s_none;
    }
}

void showOptions(const Options& options, const SettingsMode& mode, SettingsFormState& form) {
    form.applyCaCbFromI = options.isApplyCaCbFromI();
    form.manualTime = options.isManualTime();
    showInjection(options, form);
    // This relies on the entries that initialFormState put in the list, as fillLists does not
    // supply them.
    form.skippedData.selectData(SettingsChoices::skippedDataItem(options.getSkippedData()));
    const PolarizationComputeType polarization = options.getPolarizationComputeType();
    if (mode.extended) {
        selectOrFirst(form.polarization,
                      polarizationComputeFunction::toString(mode.language, polarization));
    }
    form.antiSpikes = options.isAntiSpikes();
    form.risingIpCorrection = polarization == PolarizationComputeType::ExpoFit;
    form.defaultGlobalGrid = options.isDefaultGlobalGridCheckbox();
}

void applyProcessType(const SettingsFormState& form, const SettingsMode& mode,
                      ProcessingSetup& setup) {
    if (!mode.extended) {
        setup.setFrontDetector(s_normalFrontDetector);
        setup.setTypeOfProcess(TypeOfProcess::Resynchronization);
        return;
    }
    // Without a usable name the configuration keeps the front detector it has.
    if (const auto name = selectedTypeName(form.frontDetector, FrontDetector::getTypeNameList())) {
        setup.setFrontDetector(*name);
    }
    setup.setTypeOfProcess(form.synchroOnI ? TypeOfProcess::NoSynchronization
                                           : TypeOfProcess::Resynchronization);
}

void applyManualTime(const SettingsFormState& form, ProcessingSetup& setup) {
    // The period is looked up before the setter is entered, so a lookup that throws changes
    // nothing. The exception stops here, and the injection type below is still stored.
    try {
        setup.setInjectionPeriodData(selectedInjectionPeriod(form.injectionTime));
    } catch (const std::exception& failure) {
        Journal::error() << failure.what() << std::endl;
    }
    const ComboItem* type = form.injectionType.selectedItem();
    setup.setInjectionType(type ? static_cast<InjectionType>(type->data)
                                : InjectionType::Undefined);
}

// Takes the form by non-const reference because a missing selection is repaired in the form as
// well as in the configuration.
void applyStatistic(SettingsFormState& form, const SettingsMode& mode, ProcessingSetup& setup) {
    if (const ComboItem* item = form.statistics.selectedItem()) {
        setup.setAverage(static_cast<StatisticFunctionType>(item->data));
        return;
    }
    selectOrFirst(form.statistics, statisticFunction::toString(mode.language, s_fallbackStatistic));
    setup.setAverage(s_fallbackStatistic);
}

} // namespace

// Must supply the state that showSetup later works on: this is the one place where the skip-data
// entries are filled in.
SettingsFormState initialFormState(AppLanguage language) {
    SettingsFormState form;
    form.skippedData.items = SettingsChoices::skippedData(language);
    form.skippedData.selectFirst();
    return form;
}

void showSetup(const ProcessingSetup& setup, const SettingsMode& mode, SettingsFormState& form) {
    // The lists have to be filled first: filling clears the selections, and the two calls after it
    // search the new entries.
    fillLists(mode, form);
    showProcess(setup.getProcess(), mode, form);
    showOptions(setup.getOptions(), mode, form);
}

void applyFormState(SettingsFormState& form, const SettingsMode& mode, ProcessingSetup& setup) {
    applyProcessType(form, mode, setup);
    setup.setApplyCaCbFromI(form.applyCaCbFromI);
    setup.setManualTime(form.manualTime);
    // No selection is treated as overwriting, so the setup gets a definite value in either case.
    const ComboItem* skipped = form.skippedData.selectedItem();
    setup.setSkippedData(skipped ? SettingsChoices::skippedDataValue(skipped->data)
                                 : ProjectProcessorOptions::Existing::Overwrite);
    // With the box unticked, the period and injection type already in the configuration stay,
    // whatever the two lists show.
    if (form.manualTime) {
        applyManualTime(form, setup);
    }
    // Runs on every apply, so a loaded configuration that has one of these settings on loses it
    // here. The returned names are not needed at this point.
    switchOffSettingsNotOffered(setup);
    applyStatistic(form, mode, setup);
    if (form.ipWindowing) {
        setup.setIpWindowing(*form.ipWindowing);
    }
    if (const auto name = selectedTypeName(form.spExtractor, PSExtractor::getTypeNameList())) {
        setup.setSpExtractor(*name);
    }
    setup.setAntiSpike(form.antiSpikes);
    setup.setDefaultGlobalGridCheckbox(form.defaultGlobalGrid);
    setup.setPolarizationComputeType(form.risingIpCorrection ? PolarizationComputeType::ExpoFit
                                                             : PolarizationComputeType::Standard);
}

std::vector<std::string> switchOffSettingsNotOffered(ProcessingSetup& setup) {
    // The flags are read from a copy taken before the setters run, so the result tells the state
    // on entry. With absolute rho and the Cole-Cole fit on, it holds those two names in that
    // order; with none on, it is empty.
    const ProcessOM process = setup.getProcess();
    std::vector<std::string> switchedOff;
    if (process.isAbsRho()) {
        switchedOff.emplace_back("absolute rho");
    }
    if (process.isReversePolarity()) {
        switchedOff.emplace_back("reversed polarity");
    }
    if (process.isFitColeCole()) {
        switchedOff.emplace_back("Cole-Cole fit");
    }
    setup.setAbsRho(false);
    setup.setReversePolarity(false);
    setup.setFitColeCole(false);
    return switchedOff;
}
