#pragma once

#include "commonkit/Language.h"
#include "viewer/map/windows/grids/ChannelGridModel.h"
#include "viewer/map/windows/grids/CustomSelectGridCtrl.h"

#include <cstdint>
#include <memory>
#include <set>

class DropListDelegate;
class ProjectFile;

// The channel grid of the channel page: the rows of ChannelGridModel, an
// electrode of a channel picked from a drop list. A released click toggles
// the row's selection and reports the channel (or all bits set once
// unselected). Cells are not typed.
class CChannelListCtrl : public CustomSelectGridCtrl {
    Q_OBJECT

public:
    explicit CChannelListCtrl(AppLanguage language, QWidget* parent = nullptr);

    void setProject(std::shared_ptr<ProjectFile> project);
    void setOnChannelSelected(ChannelGridModel::ChannelSelected onChannelSelected);

    // Rebuilds the rows from the device's channels among the ids; the
    // project's std::out_of_range for a channel missing from its tables.
    void fillGrid(std::uint64_t deviceId, std::set<std::uint64_t> channelIds);
    // The channel of a row; all bits set for row -1, an empty row or
    // without a project.
    std::uint64_t getRowChannelId(int row) const;
    ChannelGridModel& table() const { return *m_table; }

protected:
    void rowClicked(int row) override;
    void rowDoubleClicked(int) override {}

private:
    ChannelGridModel* m_table;
    DropListDelegate* m_electrodeCell;
    ChannelGridModel::ChannelSelected m_onChannelSelected;
};
