/*
 * Builds the table of window sets that goes into a BINX record. A set is the Vp of one result plus
 * its window values from fillMppBinx. SetsBuilder starts from the result's own key and set, then
 * looks through the associated ids for the result of the matching key and adds its set to the
 * table. The keys work in two pairs, (2, 1) with (2, 3) and (0, 1) with (16, 3), and the standard
 * half of each pair is the one with polarisation type 1.
 */
#include "setupdialogs/binxexport/ChargeabilitySets.h"

#include "setupdialogs/binxexport/MppWindows.h"

#include <algorithm>
#include <vector>

namespace om_utils {

namespace {

// The computation type that has no name of its own.
constexpr std::uint8_t s_unnamed_computation = 16;

constexpr BinxWindowKey keyOf(ResultComputationType computation,
                              PolarizationComputeType polarization) {
    return {static_cast<std::uint8_t>(computation), static_cast<std::uint8_t>(polarization)};
}

constexpr BinxWindowKey s_device_standard =
    keyOf(ResultComputationType::DeviceComputed, PolarizationComputeType::Standard);
constexpr BinxWindowKey s_duvid_standard =
    keyOf(ResultComputationType::BatchComputed, PolarizationComputeType::Standard);
constexpr BinxWindowKey s_duvid_exponential =
    keyOf(ResultComputationType::BatchComputed, PolarizationComputeType::ExpoFit);
constexpr BinxWindowKey s_unnamed_exponential = {
    s_unnamed_computation, static_cast<std::uint8_t>(PolarizationComputeType::ExpoFit)};

BinxWindowKey keyOf(const ProjectInjectionResult& result) {
    return keyOf(result.getComputationType(), result.getPolarizationComputeType());
}

// Fills the sets of one result, step by step.
class SetsBuilder {
public:
    // Keeps references to the project and the id set, so a builder must not outlive the call that
    // made it. The result must not be null, as its key is read here.
    SetsBuilder(ProjectFile& project, const std::shared_ptr<const ProjectInjectionResult>& result,
                const std::set<std::uint64_t>& associatedIds)
        : m_project(project), m_associated_ids(associatedIds), m_key(keyOf(*result)),
          m_own(chargeabilitySetOf(result)) {}

    // A (2, 1) result ends with its companion under (2, 3), if found, and its own set under (2, 1)
    // and (0, 1). A (2, 3) result stores itself, then either the (2, 1) set it finds, or itself
    // again under (0, 1).
    BinxWindowTable build() {
        storeCompanionOrOwn(s_duvid_standard, s_duvid_exponential);
        storeCompanionOrOwn(s_device_standard, s_unnamed_exponential);
        // The early return keeps the result's own values out of (0, 1) once a counterpart has been
        // stored. The || stops at the first success, and a result has one key, so at most one of
        // the calls can store.
        if (storeCounterpart(s_duvid_exponential, s_duvid_standard) ||
            storeCounterpart(s_unnamed_exponential, s_device_standard))
            return m_sets;
        m_sets[s_device_standard] = m_own;
        return m_sets;
    }

private:
    // A result of key `paired` brings its first associated result of key
    // `companion`, if any; a result of any other key stores its own values.
    void storeCompanionOrOwn(const BinxWindowKey& paired, const BinxWindowKey& companion) {
        if (m_key != paired) {
            m_sets[m_key] = m_own;
            return;
        }
        if (const auto found = firstAssociated(companion))
            m_sets[companion] = chargeabilitySetOf(found);
    }

    // A result of key `paired` stores its first associated result of key
    // `counterpart`; true when it did.
    bool storeCounterpart(const BinxWindowKey& paired, const BinxWindowKey& counterpart) {
        if (m_key != paired)
            return false;
        const auto found = firstAssociated(counterpart);
        if (!found)
            return false;
        m_sets[counterpart] = chargeabilitySetOf(found);
        return true;
    }

    std::shared_ptr<const ProjectInjectionResult> firstAssociated(const BinxWindowKey& key) const {
        // The set is ordered, so of several matches the lowest id wins. Ids for which the project
        // gives no result are skipped.
        for (const std::uint64_t id : m_associated_ids) {
            std::shared_ptr<const ProjectInjectionResult> associated =
                m_project.getProjectResult(id);
            if (associated && keyOf(*associated) == key)
                return associated;
        }
        return nullptr;
    }

    ProjectFile& m_project;
    const std::set<std::uint64_t>& m_associated_ids;
    BinxWindowKey m_key;
    BinxWindowSet m_own;
    BinxWindowTable m_sets;
};

} // namespace

BinxWindowSet chargeabilitySetOf(const std::shared_ptr<const ProjectInjectionResult>& result) {
    BinxWindowSet set;
    set.further = result->getPolarizationVoltage();
    std::vector<double> windows;
    fillMppBinx(windows, result);
    // The smaller size bounds the copy: of 25 windows the first 20 are taken, and of 12 all are,
    // leaving the last 8 entries as they were.
    std::copy_n(windows.begin(), std::min(windows.size(), set.windows.size()), set.windows.begin());
    return set;
}

BinxWindowTable chargeabilitySetsOf(ProjectFile& project,
                                    const std::shared_ptr<const ProjectInjectionResult>& result,
                                    const std::set<std::uint64_t>& associatedIds) {
    return SetsBuilder(project, result, associatedIds).build();
}

} // namespace om_utils
