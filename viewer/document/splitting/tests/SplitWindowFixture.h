#pragma once

#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/document/splitting/SplitStartWindowModel.h"
#include "viewer/document/splitting/StartLabel.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace splitwindowtests {

// The generated survey's times (SurveyRecordings.h): start k of each device
// begins 120 s after start k - 1, the first I start at 1'700'000'000 s UTC,
// the V starts with it; each lasts 60 s.
inline HighPrecisionTime startTime(std::size_t start) {
    return HighPrecisionTime(1'700'000'000 + 120 * static_cast<std::int64_t>(start), 0);
}

inline HighPrecisionTime seconds(std::int64_t count) {
    return HighPrecisionTime(count, 0);
}

class SplitWindowTest : public surveydocument::SurveyDocumentTest {
protected:
    // The status id of start k of the device of that kind.
    std::uint64_t startOf(Channel_Data_t kind, std::size_t start) {
        const auto devices = project().listChansByStatusByDevice(kind, true);
        auto status = devices.begin()->second.begin();
        std::advance(status, static_cast<std::ptrdiff_t>(start));
        return status->first;
    }

    std::uint64_t deviceOf(Channel_Data_t kind) {
        return project().listChansByStatusByDevice(kind, true).begin()->first;
    }

    // The channel ids of start k of that kind.
    std::set<std::uint64_t> channelsOfStart(Channel_Data_t kind, std::size_t start) {
        return project().listChansByStatus(kind, true).at(startOf(kind, start));
    }

    // The start grid's row of the status: its device's name and its label.
    long rowOf(const StartListModel& grid, std::uint64_t statusId) {
        const auto status = project().getProjectBareStatus(statusId);
        const std::string name =
            project().getProjectDevice(project().getDeviceId(statusId))->getName();
        const std::string label = startLabel(context.app.language, *status);
        for (long row = 0; row < grid.rowCount(); ++row) {
            if (!grid.isDeviceRow(row) && grid.row(row).deviceName == name &&
                grid.row(row).startLabel == label)
                return row;
        }
        return -1;
    }

    // Ticks or unticks the start in the window's start grid, as a click.
    void tick(SplitStartWindowModel& window, std::uint64_t statusId, bool kept) {
        StartListModel& grid = *window.startGrid();
        const long row = rowOf(grid, statusId);
        ASSERT_GE(row, 0) << "no row for status " << statusId;
        grid.clickCheck(row, kept ? StartListModel::checked : StartListModel::unchecked);
    }

    // The document's split list of the V side as time -> keep.
    std::map<HighPrecisionTime, bool> vSplitList() const {
        std::map<HighPrecisionTime, bool> list;
        for (const auto& [key, keep] : document->splitListV)
            list[key.first] = keep;
        return list;
    }
};

} // namespace splitwindowtests
