/*
 * Finds or makes the rows an import needs in a project. A device or electrode the project already
 * has is reused; a new one is appended and its id noted in the ImportedRecords, so that an undo
 * touches only what the import added. The other steps only read: one picks an injection number by
 * comparing time spans with the stored starts, the other chooses between the project's global
 * frame and the start's own.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/ImportedRecords.h"
#include "signalcore/model/CheckedTime.h"

#include <algorithm>
#include <limits>

namespace {

// The tolerance within which a new electrode is the stored one.
constexpr double s_equivalence_tolerance = 0.001;

constexpr const char* s_span_overflow = "start span out of range";

struct StartSpan {
    HighPrecisionTime begin;
    HighPrecisionTime end;

    // Spans are half open: 0 to 10 s and 10 to 20 s only touch and do not overlap, while 5 to 15 s
    // overlaps both.
    bool overlaps(const StartSpan& other) const { return begin < other.end && end > other.begin; }
};

// The end is the start plus the sample time times the count: 100 s with 20 samples of 0.5 s gives
// 110 s. Product and sum are both checked for overflow.
StartSpan spanOf(const HighPrecisionTime& start, const HighPrecisionTime& sampleTime,
                 std::uint64_t nSample) {
    return {start,
            checkedSum(start, checkedTimes(sampleTime, nSample, s_span_overflow), s_span_overflow)};
}

StartSpan spanOf(const Project_Status_t& status) {
    return spanOf(HighPrecisionTime(status.start_time_s, status.start_time_ns),
                  HighPrecisionTime(status.sample_time_s, status.sample_time_ns), status.n_sample);
}

// One more than `number`, kept at the largest injection number a row holds.
std::int32_t nextInjectionNumber(std::int32_t number) {
    return number < std::numeric_limits<std::int32_t>::max() ? number + 1 : number;
}

} // namespace

ProjectFile::ImportedDevice ProjectFile::importDevice(std::uint16_t serial,
                                                      std::uint16_t userSerial, DeviceType_t type,
                                                      ImportedRecords& records) {
    const std::uint64_t stored = m_devices->find(serial, userSerial, type);
    if (stored == DeviceTable::s_no_device) {
        Project_Device_t device;
        device.type = type;
        device.serial = serial;
        device.user_serial = userSerial;
        const std::uint64_t id = m_devices->appendDevice(device);
        records.devices.insert(id);
        return {id, false, 0};
    }
    const auto [hasStarts, lastStartIndex] = m_statuses->getLastStartIndex(stored);
    // A stored device goes on after its last start index, so 4 gives 5; without starts it begins
    // at 0 like a new one.
    return {stored, hasStarts, hasStarts ? lastStartIndex + 1 : 0};
}

std::uint64_t ProjectFile::importElectrode(const Project_Electrode_t& candidate,
                                           bool compareRawNumbers, ImportedRecords& records) {
    // One candidate goes in, so the first entry of the answer is its match.
    const std::uint64_t stored =
        m_electrodes
            ->getEquivalentElectrodes({candidate}, s_equivalence_tolerance, compareRawNumbers)
            .front()
            .first;
    if (stored != s_no_electrode)
        return stored;
    const std::uint64_t id = m_electrodes->appendElectrode(candidate, false);
    records.electrodes.insert(id);
    return id;
}

// A start that overlaps a stored one in time shares its injection number if that is not negative;
// one that overlaps none gets the number after the largest. With stored numbers 1, 2 and 3,
// overlapping only the second gives 2, overlapping none gives 4, and a project without starts
// gives 1.
std::int32_t ProjectFile::injectionNumberFor(const HighPrecisionTime& start,
                                             const HighPrecisionTime& sampleTime,
                                             std::uint64_t nSample) const {
    const StartSpan span = spanOf(start, sampleTime, nSample);
    std::int32_t largest = 0;
    for (const std::uint64_t id : m_statuses->getKnownIds()) {
        const Project_Status_t status = m_statuses->getStatus(id);
        largest = std::max(largest, status.injectionN);
        if (span.overlaps(spanOf(status)))
            return status.injectionN >= 0 ? status.injectionN : nextInjectionNumber(largest);
    }
    return nextInjectionNumber(largest);
}

std::pair<GeographicPoint, double> ProjectFile::electrodeFrame(const GeographicPoint& startPoint,
                                                               double startAngle) const {
    if (m_has_global)
        return {m_global_origin, m_global_orientation};
    return {startPoint, startAngle};
}
