/*
 * Builds the channel grid on top of ChannelGridModel and turns clicks on rows into selection
 * reports. The model holds the rows and saves a picked electrode; the view adds the drop list
 * cells, the column widths and the toggling. Both keep the same callback, so a clicked row and a
 * changed electrode reach one listener.
 */
#include "viewer/map/windows/grids/CChannelListCtrl.h"

#include "viewer/map/windows/grids/DropListDelegate.h"

#include <QHeaderView>
#include <algorithm>
#include <utility>

namespace {

// The widths of the columns from the start number on, once filled; a
// column whose heading or texts need more gets what they need.
constexpr int s_column_widths[] = {50, 130, 70, 50, 50, 50, 50};

} // namespace

CChannelListCtrl::CChannelListCtrl(AppLanguage language, QWidget* parent)
    : CustomSelectGridCtrl(parent), m_table(new ChannelGridModel(language, this)),
      m_electrodeCell(new DropListDelegate(this)) {
    setModel(m_table);
    // Without AnyKeyPressed a key typed on a cell opens no editor; the model's flags limit editing
    // to the electrode columns.
    setEditTriggers(SelectedClicked | DoubleClicked);
    verticalHeader()->hide();
    setWordWrap(false);
    for (int column = ChannelGridModel::aColumn; column <= ChannelGridModel::nColumn; ++column)
        setItemDelegateForColumn(column, m_electrodeCell);
}

void CChannelListCtrl::setProject(std::shared_ptr<ProjectFile> project) {
    m_table->setProject(std::move(project));
}

void CChannelListCtrl::setOnChannelSelected(ChannelGridModel::ChannelSelected onChannelSelected) {
    // Copied first and moved second, since the parameter can't be relied on after the move.
    m_onChannelSelected = onChannelSelected;
    m_table->setOnChannelSelected(std::move(onChannelSelected));
}

void CChannelListCtrl::fillGrid(std::uint64_t deviceId, std::set<std::uint64_t> channelIds) {
    m_table->fill(deviceId, std::move(channelIds));
    int column = ChannelGridModel::startColumn;
    // The widths are measured after the fill because the hints depend on the new texts: a date
    // that needs 150 pixels gets 150 instead of 130.
    for (const int width : s_column_widths) {
        setColumnWidth(column, std::max({width, sizeHintForColumn(column),
                                         horizontalHeader()->sectionSizeHint(column)}));
        ++column;
    }
}

std::uint64_t CChannelListCtrl::getRowChannelId(int row) const {
    return m_table->channelId(row);
}

void CChannelListCtrl::rowClicked(int row) {
    // Read before selectRow changes it; the new state decides whether the channel or s_none is
    // reported.
    const bool selected = !isSelectedRow(row);
    selectRow(row, selected);
    if (m_onChannelSelected)
        m_onChannelSelected(selected ? getRowChannelId(row) : ChannelGridModel::s_none);
}
