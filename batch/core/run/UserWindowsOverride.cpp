/*
 * Swaps the configured user windows into shared period data on construction and puts the former
 * ones back on destruction. The objects to change are collected first, then each is saved and
 * overwritten in turn.
 */
#include "batch/core/run/UserWindowsOverride.h"

#include "projectstore/project/processing/ProjectProcessorOptions.h"
#include "setupdialogs/configuration/ProcessingSetup.h"
#include "signalcore/model/InjectionFrequencyList.h"

#include <algorithm>

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

// The period data to change, each one once.
std::vector<std::shared_ptr<InjectionPeriodData>>
periodDataToChange(const ProcessingSetup& setup, const ProjectProcessorOptions& options) {
    std::vector<std::shared_ptr<InjectionPeriodData>> targets;
    if (setup.getProcess().getIpWindowing() == IPWindowing::Programmable) {
        for (const auto& entry : InjectionFrequencyList::getPeriodDataList())
            targets.push_back(entry.second);
    }
    // The manual period data may be one of the standard ones. Listed twice, its second saved value
    // would already be the run's own windows, and the destructor, restoring in order, would leave
    // those in place.
    const auto& manual = options.options.sync.injectionData;
    if (manual && manual->getPeriodData() &&
        std::find(targets.begin(), targets.end(), manual->getPeriodData()) == targets.end())
        targets.push_back(manual->getPeriodData());
    return targets;
}

} // namespace

UserWindowsOverride::UserWindowsOverride(const ProcessingSetup& setup,
                                         const ProjectProcessorOptions& options) {
    const auto targets = periodDataToChange(setup, options);
    if (targets.empty())
        return;
    const InjectionAnalysisScheme userWindows = InjectionAnalysisScheme::fromIntervals(
        setup.getProcess().getUserWindowsPP(), HighPrecisionTime::s_millisecond);
    for (const auto& periodData : targets) {
        // Saved before the overwrite. The shared pointer in m_previous also keeps the period data
        // alive until it is restored.
        m_previous.emplace_back(periodData, periodData->getScheme(IPWindowing::Programmable));
        periodData->setUserWindowing(userWindows);
    }
}

UserWindowsOverride::~UserWindowsOverride() {
    for (const auto& [periodData, previous] : m_previous)
        periodData->setUserWindowing(previous);
}
