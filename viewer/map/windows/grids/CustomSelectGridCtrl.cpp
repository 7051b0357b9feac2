/*
 * Holds the selection as a set of row numbers and draws that set as the view's selection, which
 * the view itself is barred from changing. The methods that change the set end in showSelection,
 * which rebuilds the view's selection from it. Left clicks and double clicks go to the subclass
 * hooks, and this class changes nothing in the set on its own. A flag set by the double click
 * swallows the release that follows it.
 */
#include "viewer/map/windows/grids/CustomSelectGridCtrl.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

CustomSelectGridCtrl::CustomSelectGridCtrl(QWidget* parent) : QTableView(parent) {
    // The rows are selected by the grid's own rule, never by the view's.
    setSelectionMode(NoSelection);
    setSelectionBehavior(SelectRows);
}

bool CustomSelectGridCtrl::isSelectedRow(int row) const {
    return m_selectedRows.count(row) != 0;
}

void CustomSelectGridCtrl::selectRow(int row, bool selected) {
    if (selected)
        m_selectedRows.insert(row);
    else
        m_selectedRows.erase(row);
    showSelection();
}

void CustomSelectGridCtrl::unselectedRow(int row) {
    selectRow(row, false);
}

void CustomSelectGridCtrl::unselectedRow(const std::set<int>& rows) {
    for (const int row : rows)
        m_selectedRows.erase(row);
    showSelection();
}

void CustomSelectGridCtrl::unselectAll() {
    // Passes a copy, because the loop there erases from m_selectedRows and would lose its iterator
    // if it walked that same set.
    unselectedRow(std::set<int>(m_selectedRows));
}

void CustomSelectGridCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const bool endsDoubleClick = m_endingDoubleClick;
    m_endingDoubleClick = false;
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid() && !endsDoubleClick)
        rowClicked(index.row());
}

void CustomSelectGridCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) {
        // Set before the hook runs, so a release delivered while the hook is still busy is already
        // swallowed.
        m_endingDoubleClick = true;
        rowDoubleClicked(index.row());
    }
    QTableView::mouseDoubleClickEvent(event);
}

void CustomSelectGridCtrl::showSelection() {
    QItemSelectionModel* selection = selectionModel();
    if (selection == nullptr || model() == nullptr)
        return;
    QItemSelection rows;
    const int lastColumn = model()->columnCount() - 1;
    for (const int row : m_selectedRows) {
        // Numbers outside the current model stay in the set and are just not drawn.
        if (row >= 0 && row < model()->rowCount())
            rows.select(model()->index(row, 0), model()->index(row, lastColumn));
    }
    selection->select(rows, QItemSelectionModel::ClearAndSelect);
}
