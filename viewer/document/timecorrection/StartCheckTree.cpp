/*
 * Builds a checkable tree of a project's starts and turns the checks back into records for the
 * batch corrections. fill walks the project by channel kind, device and status, and addStart files
 * each start in its group. A group keeps its rows and their checks in a StartListModel, while two
 * maps tie row numbers to starts and device ids to device rows. Clicks change only the model's
 * checks, and listCheckedStarts reads them from there.
 */
#include "viewer/document/timecorrection/StartCheckTree.h"

#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/document/timecorrection/StartLabel.h"
#include "viewer/document/timecorrection/TimeCorrectionTexts.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/progress/OMVBusyDialogCallback.h"

namespace {

// Walks the same nested maps as fill, so the range equals the number of steps fill makes. A status
// listed under two kinds counts twice, as it gets a row in each group.
int countStarts(
    const std::map<Channel_Data_t, std::map<std::uint64_t, ProjectFile::ChannelsByStatus>>& kinds) {
    int count = 0;
    for (const auto& [kind, devices] : kinds) {
        for (const auto& [device, starts] : devices)
            count += static_cast<int>(starts.size());
    }
    return count;
}

// The check a click leaves on an item that had `check`.
int clickedCheck(int check) {
    return check == StartListModel::checked ? StartListModel::unchecked : StartListModel::checked;
}

} // namespace

StartCheckTree StartCheckTree::fill(ProjectFile& project, AppLanguage language,
                                    ProgressCallback& progress) {
    const auto kinds = project.listChansByStatusByDevice(false);
    progress.SetRange(0, countStarts(kinds), 1);
    progress.SetPos(0);
    progress.SetBarText(timeCorrectionText<98>(language));
    StartCheckTree tree(language);
    const std::string projectPath = project.getName();
    for (const auto& [kind, devices] : kinds) {
        for (const auto& [deviceId, starts] : devices) {
            // Loaded once per device, outside the loop over its starts, which all share its name
            // and type.
            const auto device = project.getProjectDevice(deviceId);
            for (const auto& [statusId, channels] : starts) {
                const auto status = project.getProjectBareStatus(statusId);
                tree.addStart(kind, projectPath,
                              {deviceId, device->getName(), device->getType(), statusId,
                               status->getStart(), startLabel(language, *status)});
                progress.Step();
            }
        }
    }
    return tree;
}

StartCheckTree StartCheckTree::fillInProgressWindow(ProjectFile& project, AppLanguage language,
                                                    ProgressRunner& runner) {
    // An empty tree to begin with; the work below assigns the filled one through a reference to
    // this local, so run must have finished the work when it returns.
    StartCheckTree tree(language);
    const ProgressRequest request{timeCorrectionText<142>(language) + "...", 1,
                                  timeCorrectionText<29>(language)};
    runner.run(request, [&](ProgressWindow& window) {
        OMVBusyDialogCallback progress(&window, 0, language);
        tree = fill(project, language, progress);
        // The cancel state is looked at only after fill has returned, and it decides just the
        // result reported to the window.
        window.OnFinish(window.IsCancelled() ? ProgressWindow::cancelledResult
                                             : ProgressWindow::doneResult);
    });
    return tree;
}

std::string StartCheckTree::groupTitle(Channel_Data_t kind) const {
    return kind == Channel_Data_t::I ? timeCorrectionText<13>(m_language)
                                     : timeCorrectionText<64>(m_language);
}

void StartCheckTree::addStart(Channel_Data_t kind, const std::string& projectPath,
                              const StartItem& start) {
    // An existing group is left as it is, so title and project path come from the group's first
    // start and a later projectPath is not used.
    auto [entry, added] = m_groups.try_emplace(kind);
    Group& group = entry->second;
    if (added) {
        group.title = groupTitle(kind);
        group.projectPath = projectPath;
    }
    auto device = group.deviceRows.find(start.deviceId);
    if (device == group.deviceRows.end()) {
        // The add calls return one more than the index of the new row, hence the - 1 here and
        // below. The maps store these indexes, so they hold only as long as no row is inserted
        // before them or removed.
        const long row =
            group.rows.addDeviceRow(start.deviceId, start.deviceName, start.deviceType) - 1;
        device = group.deviceRows.emplace(start.deviceId, row).first;
    }
    const long row = group.rows.addStartRow(true, start.deviceId, start.deviceName,
                                            start.deviceType, start.statusId, start.label) -
                     1;
    group.starts.emplace(row, start);
    // The new start is checked, which can change what its device row has to show, so the device's
    // check is worked out again after each start.
    group.rows.updateDeviceCheck(device->second);
}

int StartCheckTree::groupCheck(Channel_Data_t kind) const {
    const auto group = m_groups.find(kind);
    if (group == m_groups.end())
        return StartListModel::unchecked;
    // Counts checked starts, not devices: with three starts, 3 kept gives checked, 2 mixed and 0
    // unchecked. Zero is tested first, so a group without starts would not pass as checked.
    const std::size_t kept = group->second.rows.getKeptStatusIds().size();
    if (kept == 0)
        return StartListModel::unchecked;
    return kept == group->second.starts.size() ? StartListModel::checked : StartListModel::mixed;
}

void StartCheckTree::clickGroup(Channel_Data_t kind) {
    // Taken once before the loop, because the first clickCheck may already change the group's
    // check and the remaining devices must get the same value. A mixed group thus becomes wholly
    // checked.
    const int check = clickedCheck(groupCheck(kind));
    Group& group = m_groups.at(kind);
    for (const auto& [device, row] : group.deviceRows)
        group.rows.clickCheck(row, check);
}

void StartCheckTree::clickRow(Channel_Data_t kind, long row) {
    // Serves device rows and start rows alike. Unlike groupCheck, at() throws std::out_of_range
    // for a kind that has no group.
    StartListModel& rows = m_groups.at(kind).rows;
    rows.clickCheck(row, clickedCheck(rows.row(row).check));
}

StartsByFile StartCheckTree::listCheckedStarts(Channel_Data_t kind) const {
    StartsByFile checkedStarts;
    const auto group = m_groups.find(kind);
    if (group == m_groups.end())
        return checkedStarts;
    // The map is ordered by row, which gives the tree order, and it holds start rows only, so
    // device rows never yield a record. All records carry the group's one project path, so the
    // result has at most one key, and none when nothing is checked.
    for (const auto& [row, start] : group->second.starts) {
        if (group->second.rows.row(row).check != StartListModel::checked)
            continue;
        Paths record;
        record.setFilePath(group->second.projectPath);
        record.setName(start.deviceName);
        record.setStart(static_cast<std::int32_t>(start.startIndex));
        record.setIdStatus(static_cast<std::uint32_t>(start.statusId));
        checkedStarts[record.getFilePath()].push_back(record);
    }
    return checkedStarts;
}
