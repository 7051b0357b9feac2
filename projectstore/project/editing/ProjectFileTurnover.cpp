/*
 * Adds to results imported from TMQ files a companion recomputed from their own V stack.
 * risingIPSelection picks at most one result per channel pair, recomputed runs the signal
 * processing on it, and risingIPCompanion turns the outcome into rows. turnOverTMQRisingIP
 * prepares the companions in full before it stores the first, so that a failed computation adds
 * nothing, and commits once at the end.
 */
#include "projectstore/project/editing/RisingIPCompanion.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/UndoStep.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/InjectionAnalysisScheme.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <locale>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Whether the result was imported from a TMQ file: its "origFile" ends in
// ".tmq" in any case.
bool isTMQFile(std::string name) {
    // `name` is taken by value because it is lowered in place.
    std::use_facet<std::ctype<char>>(std::locale()).tolower(name.data(), name.data() + name.size());
    return name.ends_with(".tmq");
}

// The result of the pair's results to turn over: the newest of computation
// type 0 among the TMQ results of the injection type, none when one of
// those is a companion already. Every result's data group is read.
std::optional<std::uint64_t> pairCandidate(const ResultTable& results, const h5::Group& vectorData,
                                           const std::set<std::uint64_t>& pair,
                                           InjectionType filter) {
    // The set runs in ascending order of id and a later match replaces an earlier one. With
    // device-computed TMQ results 3 and 8 the candidate is 8; if 9 is a companion, there is none.
    std::optional<std::uint64_t> candidate;
    bool turnedOver = false;
    for (const std::uint64_t id : pair) {
        if (!isTMQFile(openResultDataGroup(vectorData, id).getOrigFile()))
            continue;
        const Project_Result_t record = results.getResult(id);
        // Tested before the computation type, so that under a filter a companion of another
        // injection type does not block the pair. With Undefined, a companion of whatever type
        // does.
        if (filter != InjectionType::Undefined && record.injType != filter)
            continue;
        if (record.computationType == s_rising_ip_computation)
            turnedOver = true;
        else if (record.computationType == ResultComputationType::DeviceComputed)
            candidate = id;
    }
    return turnedOver ? std::nullopt : candidate;
}

// `count` samples as a time; std::overflow_error when a time cannot hold it.
HighPrecisionTime samplesToTime(std::uint64_t count, const HighPrecisionTime& sampleTime) {
    // The limit is found by division, since the product itself could overflow. At 1,000,000,000 ns
    // per sample the largest count is 9,223,372,036; one more throws. A unit of 0 skips the
    // division and gives a zero time.
    const std::int64_t unit = sampleTime.toNanoseconds();
    if (unit < 0 || (unit > 0 && count > static_cast<std::uint64_t>(
                                             std::numeric_limits<std::int64_t>::max() / unit)))
        throw std::overflow_error("sample count out of time range");
    return sampleTime * static_cast<std::int64_t>(count);
}

// The result recomputed from its V stack and its injected current.
ComputedInjectionResult recomputed(const ProjectInjectionResult& result) {
    const HighPrecisionTime period = result.getPeriod();
    const HighPrecisionTime sampleTime = result.getVDevice()->getSampleTime();
    const InjectionAnalysisScheme scheme(result.getTM(), sampleTime);
    // The stored windows apply to each windowing that InjectionPeriodData expects, so the same
    // scheme is repeated.
    const std::vector<InjectionAnalysisScheme> schemes(InjectionPeriodData::s_windowing_count,
                                                       scheme);
    // The V delay and V end are stored as sample counts, while the period data takes times.
    const InjectionData injection(
        period, std::make_shared<InjectionPeriodData>(
                    result.getInjectionTime(), samplesToTime(result.getVDelay(), sampleTime),
                    samplesToTime(result.getVEnd(), sampleTime), schemes));
    const std::vector<double>& v = result.getVStackData();
    const std::vector<double> i{result.getInjectedCurrent()};
    return IV_SynchronizedInjection::processSquareStack(
        injection, v.cbegin(), v.cend(), sampleTime, scheme, i.cbegin(), i.cend(), sampleTime,
        StatisticFunctionType::AverageMidQuantile, PolarizationComputeType::ExpoFit);
}

} // namespace

std::vector<std::uint64_t> ProjectFile::risingIPSelection(InjectionType filter) const {
    std::vector<std::uint64_t> selected;
    for (const auto& [iChannel, byVChannel] : m_results->getChansIdToId())
        for (const auto& [vChannel, pair] : byVChannel)
            if (const auto candidate = pairCandidate(*m_results, *m_vector_data, pair, filter))
                selected.push_back(*candidate);
    // The map is ordered by channel, not by result id; sorting makes the companions get their rows
    // in the order of their sources.
    std::ranges::sort(selected);
    return selected;
}

// A companion keeps the injection type and original file name of its source, which is how
// pairCandidate recognises it later and leaves the pair out of a further run.
void ProjectFile::turnOverTMQRisingIP(InjectionType filter, bool swapPolarity) {
    std::vector<RisingIPCompanion> companions;
    for (const std::uint64_t id : risingIPSelection(filter)) {
        const Project_Result_t record = m_results->getResult(id);
        const std::shared_ptr<ResultDataGroup> group = openResultGroup(id);
        const std::shared_ptr<ProjectInjectionResult> result = getProjectResult(id, group);
        companions.push_back(
            risingIPCompanion(record, *group, *result, recomputed(*result), swapPolarity));
    }
    // Holds the ids of finished companions. One that fails midway is not in it, as
    // storeRisingIPCompanion takes that one back itself.
    std::vector<std::uint64_t> stored;
    try {
        for (const RisingIPCompanion& companion : companions)
            stored.push_back(storeRisingIPCompanion(companion));
    } catch (...) {
        for (const std::uint64_t id : stored)
            removeUnfinishedResult(id);
        throw;
    }
    commitChange();
}

// A group that cannot be created is none of the companion's: only its row
// is taken back then.
std::uint64_t ProjectFile::storeRisingIPCompanion(const RisingIPCompanion& companion) {
    // The row comes first because its id is needed to create the data group.
    const std::uint64_t id = m_results->appendResult(companion.row);
    // The lambda confines this handler to the creation of the group, while `group` stays in scope
    // for the rows below.
    ResultDataGroup group = [&] {
        try {
            return createResultDataGroup(*m_vector_data, id, companion.setup);
        } catch (...) {
            undoStep("the unfinished result " + std::to_string(id),
                     [&] { m_results->deleteResult(id); });
            throw;
        }
    }();
    try {
        writeDataGroupRows(group, companion);
    } catch (...) {
        // From here on both the row and the group exist, so deleting the row alone would no longer
        // be enough.
        removeUnfinishedResult(id);
        throw;
    }
    return id;
}
