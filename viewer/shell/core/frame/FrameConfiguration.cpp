/*
 * Keeps three things in step: the setup held by FrameState, the stored name of the configuration
 * chosen, and the combo models that show them. startSession settles the setup first and then
 * builds the models; later changes come in through selectConfiguration or, after an edit made
 * directly on the setup, through configurationChanged. Selecting a combo item can itself change
 * the setup, when the type in use is not offered. The callback therefore runs after the selection,
 * so that the document gets the final setup.
 */
#include "viewer/shell/core/frame/FrameConfiguration.h"

#include "journal/Journal.h"
#include "setupdialogs/names/StatisticFunction.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <utility>

namespace {

// The name itself when it is stored; else the default configuration's,
// written first when it is missing too.
std::string storedOrDefaultName(const std::string& name) {
    if (ProcessingSetup::isConfigExist(name)) {
        return name;
    }
    if (!ProcessingSetup::isConfigExist(ProcessingSetup::getNameDefaultConfig())) {
        ProcessingSetup::createDefaultConfig();
    }
    return ProcessingSetup::getNameDefaultConfig();
}

// Returns the first item with that text, or -1, which ComboModel reads as no selection.
int indexOfText(const ComboModel& combo, const std::string& text) {
    for (std::size_t index = 0; index < combo.items.size(); ++index) {
        if (combo.items[index].text == text) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// The item of the type in use (the last registry position of its name, 0
// when it is not registered). When the combo does not offer it, the first
// item is selected and its type becomes the one in use.
int selectRegisteredType(const ComboModel& combo, const std::vector<std::string>& registered,
                         const std::string& nameInUse,
                         const std::function<void(const std::string&)>& use) {
    int position = 0;
    for (std::size_t index = 0; index < registered.size(); ++index) {
        if (registered[index] == nameInUse) {
            // No break, so the last equal name wins. A name that is not registered leaves 0 and
            // selects the item with data 0, if there is one, without touching the setup.
            position = static_cast<int>(index);
        }
    }
    for (std::size_t index = 0; index < combo.items.size(); ++index) {
        // Compares registry positions and not combo indexes, which differ as soon as the list is
        // filtered.
        if (combo.items[index].data == position) {
            return static_cast<int>(index);
        }
    }
    if (combo.items.empty()) {
        return -1;
    }
    // With ZFrontDetector in use in the standard mode, no item carries its position, so the first
    // item's data leads back to the registry name BTFrontDetector, and that becomes the detector
    // in use.
    use(registered.at(static_cast<std::size_t>(combo.items.front().data)));
    return 0;
}

} // namespace

// Only stores its arguments: the models stay empty until startSession. The frame is held by
// reference and must outlive this object.
FrameConfiguration::FrameConfiguration(FrameState& frame, AppLanguage language, bool switchL,
                                       std::function<void()> applySetupToActiveDocument)
    : m_frame(frame), m_language(language), m_switchL(switchL),
      m_applySetupToActiveDocument(std::move(applySetupToActiveDocument)) {}

// The order matters. The configuration combo looks for the name of the setup in use, so the stored
// choice is settled first. The standard mode adjusts the setup before it is shown, and
// showSetupInUse searches the item lists, so they must be filled by then.
void FrameConfiguration::startSession() {
    adoptStoredChoice();
    fillConfigurationCombo();
    if (!m_switchL) {
        useStandardModeSetup();
    }
    m_statistics = statisticsItems(m_language);
    m_frontDetectors = frontDetectorItems(m_language, m_switchL);
    m_spExtractors = spExtractorItems(m_language, m_switchL);
    showSetupInUse();
}

void FrameConfiguration::selectConfiguration(const std::string& name) {
    // Checked before the fallback, which would otherwise turn a refused name into a switch to the
    // default configuration.
    if (!ProcessingSetup::isValidConfigName(name)) {
        Journal::error() << "FrameConfiguration::selectConfiguration : invalid config name : "
                         << name << std::endl;
        return;
    }
    const std::string chosen = storedOrDefaultName(name);
    // Asked again because the fallback name may still have no file, if it could not be written;
    // the setup in use then stays.
    if (ProcessingSetup::isConfigExist(chosen)) {
        m_frame.setup = ProcessingSetup(chosen);
        configurationChanged();
        m_frame.storeConfigurationChoice();
    }
    showSetupInUse();
}

void FrameConfiguration::configurationChanged() {
    // A copy taken before the save, which may rename the setup. An edited "default" comes back as
    // "custom", the names differ, and the list is refilled to include the new entry.
    const std::string before = m_frame.setup.getName();
    const std::string kept = m_frame.setup.autoSaveCustomConfig();
    m_frame.storeConfigurationChoice();
    if (kept != before) {
        fillConfigurationCombo();
    }
}

void FrameConfiguration::fillConfigurationCombo() {
    m_configurations = configurationItems(m_frame.setup.getName());
    applySetupToActiveDocument();
}

ComboModel FrameConfiguration::legend() const {
    return legendCombo(m_frame, m_language);
}

ComboModel FrameConfiguration::zoom() const {
    return zoomCombo(m_frame, m_language);
}

// ProcessingSetup falls back by itself when the stored choice cannot be
// loaded; the choice is then rewritten to name the configuration in use.
void FrameConfiguration::adoptStoredChoice() {
    ProcessingSetup& setup = m_frame.setup;
    if (!ProcessingSetup::isConfigExist(setup.getName())) {
        setup = ProcessingSetup(storedOrDefaultName(setup.getName()));
    }
    // A missing value reads as the default name, so a first start that uses the default
    // configuration writes nothing here.
    if (FrameState::storedConfigurationChoice() != setup.getName()) {
        m_frame.storeConfigurationChoice();
    }
}

// In memory only: the setup keeps its name, and nothing is saved until the
// user changes the configuration.
void FrameConfiguration::useStandardModeSetup() {
    ProcessingSetup& setup = m_frame.setup;
    setup.clearFilters();
    const PolarizationComputeType type = setup.getOptions().getPolarizationComputeType();
    if (type != PolarizationComputeType::Standard && type != PolarizationComputeType::ExpoFit) {
        setup.setPolarizationComputeType(PolarizationComputeType::ExpoFit);
    }
}

void FrameConfiguration::showSetupInUse() {
    ProcessingSetup& setup = m_frame.setup;
    // A copy: the setters called below change the setup but not this object, and each combo reads
    // a different field of it.
    const ProcessOM process = setup.getProcess();
    m_statistics.selected =
        indexOfText(m_statistics, statisticFunction::toString(m_language, process.getAverage()));
    m_frontDetectors.selected = selectRegisteredType(
        m_frontDetectors, FrontDetector::getTypeNameList(), process.getFrontDetector(),
        [&setup](const std::string& name) { setup.setFrontDetector(name); });
    m_spExtractors.selected =
        selectRegisteredType(m_spExtractors, PSExtractor::getTypeNameList(), process.getPSFilter(),
                             [&setup](const std::string& name) { setup.setSpExtractor(name); });
    applySetupToActiveDocument();
}

void FrameConfiguration::applySetupToActiveDocument() const {
    // Calling an empty std::function throws std::bad_function_call, so a frame without a callback
    // is allowed for here.
    if (m_applySetupToActiveDocument) {
        m_applySetupToActiveDocument();
    }
}
