/*
 * Takes back a failed import: its results first, then its time series, channels, statuses,
 * electrodes and devices, each kind after the results in an undoStep of its own.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/ImportedRecords.h"
#include "projectstore/project/imports/UndoStep.h"

// An exception leaving this noexcept function would end the program.
void ProjectFile::removeImported(const ImportedRecords& records) noexcept {
    for (const std::uint64_t result : records.results)
        removeUnfinishedResult(result);
    const std::string what = "part of a failed import";
    undoStep(what, [&] {
        // A start without a known time series is passed over.
        for (const std::uint64_t start : records.timeSeries)
            if (m_timeseries_ids.contains(start))
                removeTimeSeries(start);
    });
    undoStep(what, [&] { m_channels->deleteChannel(records.channels); });
    undoStep(what, [&] { m_statuses->deleteStatus(records.statuses); });
    undoStep(what, [&] { m_electrodes->deleteElectrode(records.electrodes); });
    undoStep(what, [&] { m_devices->deleteDevice(records.devices); });
}
