#pragma once

#include "commonkit/Language.h"
#include "electrodegeometry/DeviceType.h"
#include "projectstore/storage/ChannelRecord.h"
#include "setupdialogs/selection/Paths.h"
#include "viewer/document/startlist/StartListModel.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ProgressCallback;
class ProgressRunner;
class ProjectFile;

// The checked starts of one group, by the path of their project.
using StartsByFile = std::map<std::string, std::vector<Paths>>;

// One start as its tree item shows it and gives it back.
struct StartItem {
    std::uint64_t deviceId = 0;
    std::string deviceName;
    DeviceType_t deviceType = DeviceType_t::Unknown;
    std::uint64_t statusId = 0;
    std::uint64_t startIndex = 0; // stored index within its device, 0 for the first
    std::string label;
};

// The starts of a project as the batch correction dialogs list them: one
// group per channel kind ("Current" before "Voltage"), holding one project
// item, the project's devices and under each device its starts, each start
// once. Every item has a check that follows its children: all checked gives
// checked, none unchecked, otherwise mixed. The project item is its group's
// only child, so the two always share their check. Every start begins
// checked.
class StartCheckTree {
public:
    struct Group {
        std::string title;       // "Current" or "Voltage"
        std::string projectPath; // the project item's text
        // A row per device, each followed by the rows of its starts.
        StartListModel rows{{}, {}};
        std::map<long, StartItem> starts;         // start row -> its start
        std::map<std::uint64_t, long> deviceRows; // device id -> its row
    };

    explicit StartCheckTree(AppLanguage language) : m_language(language) {}

    // The tree of every start of the project, with channels or without
    // samples alike; the progress shows one step per start.
    static StartCheckTree fill(ProjectFile& project, AppLanguage language,
                               ProgressCallback& progress);
    // The same inside a progress window of one bar. A cancel has no effect:
    // the tree is complete in any case.
    static StartCheckTree fillInProgressWindow(ProjectFile& project, AppLanguage language,
                                               ProgressRunner& runner);

    // Appends the start, checked, after the starts added before; its group
    // and its device row are added first when it is their first start.
    void addStart(Channel_Data_t kind, const std::string& projectPath, const StartItem& start);

    const std::map<Channel_Data_t, Group>& groups() const { return m_groups; }
    // The check of the group item and of its project item (StartListModel's
    // values); unchecked for a group that does not exist.
    int groupCheck(Channel_Data_t kind) const;

    // A click on an item's check box: a checked item becomes unchecked, an
    // unchecked or mixed one checked, and so do all the items below it.
    // Clicks on the group item and on the project item are the same.
    void clickGroup(Channel_Data_t kind);
    void clickRow(Channel_Data_t kind, long row);

    // The checked starts of the group, in tree order; empty for a group that
    // does not exist.
    StartsByFile listCheckedStarts(Channel_Data_t kind) const;

private:
    std::string groupTitle(Channel_Data_t kind) const;

    AppLanguage m_language;
    std::map<Channel_Data_t, Group> m_groups;
};
