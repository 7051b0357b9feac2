/*
 * Joins the split row table to the view: it picks a delegate for each column of the current kind
 * and sends button and spin clicks back to the table. Delegates are set by showRows(), not by the
 * constructor, so the grid has no special cells before the first call.
 */
#include "viewer/document/windows/split/SplitStartListCtrl.h"

#include "viewer/document/windows/grids/ButtonDelegate.h"
#include "viewer/document/windows/grids/DatePickerDelegate.h"
#include "viewer/document/windows/grids/JoinedHeaderView.h"
#include "viewer/document/windows/grids/SpinButtonDelegate.h"
#include "viewer/document/windows/split/SplitRowTableModel.h"

#include <QHeaderView>

SplitStartListCtrl::SplitStartListCtrl(AppLanguage language, ViewerPrompt& prompt, QWidget* parent)
    : QTableView(parent), m_table(new SplitRowTableModel(language, prompt, this)),
      m_header(new JoinedHeaderView(this)), m_deleteButton(new ButtonDelegate(this)),
      m_datePicker(new DatePickerDelegate(this)) {
    // Both typing delegates share this filter, which asks the table at each key and so follows the
    // rows and kind shown at that moment.
    const auto typed = [this](const QModelIndex& index, QChar character) {
        return m_table->acceptsCharacter(index.column(), character);
    };
    m_spinCell = new SpinButtonDelegate(typed, this);
    m_typedCell = new FilteredTextDelegate(typed, this);
    setHorizontalHeader(m_header);
    setModel(m_table);
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setSelectionMode(SingleSelection);
    verticalHeader()->hide();
    connect(m_deleteButton, &ButtonDelegate::clicked, this, &SplitStartListCtrl::deleteRow);
    connect(m_spinCell, &SpinButtonDelegate::spinClicked, this, &SplitStartListCtrl::spin);
}

void SplitStartListCtrl::showRows(SplitRowModel* rows, bool dateTimeMode) {
    // Must run before the table changes kind, while columnCount() still covers the old columns.
    // Going from seconds to date-time, the Delete button would otherwise stay on column 3, which
    // then shows a start's minutes.
    for (int column = 0; column < m_table->columnCount(); ++column)
        setItemDelegateForColumn(column, nullptr);
    m_table->showRows(rows, dateTimeMode);
    // The groups and delegates depend on the table's new kind, so they are set after it has
    // switched.
    m_header->setGroups(m_table->headingGroups());
    useDelegatesOfKind();
    resizeColumnsToContents();
}

void SplitStartListCtrl::refresh() {
    // The kind stays the same here, so delegates and heading groups are kept and only the widths
    // are fitted again.
    m_table->refresh();
    resizeColumnsToContents();
}

void SplitStartListCtrl::useDelegatesOfKind() {
    setItemDelegateForColumn(m_table->deleteColumn(), m_deleteButton);
    const int firstEnd = m_table->firstEndColumn();
    if (!m_table->isDateTimeKind()) {
        setItemDelegateForColumn(firstEnd, m_typedCell);
        return;
    }
    setItemDelegateForColumn(firstEnd, m_datePicker);
    // Covers the clock cells, columns 6 to 8, between the end's date at 5 and Delete at 9.
    for (int column = firstEnd + 1; column < m_table->deleteColumn(); ++column)
        setItemDelegateForColumn(column, m_spinCell);
}

void SplitStartListCtrl::deleteRow(const QModelIndex& index) {
    m_table->deleteRow(index.row());
}

void SplitStartListCtrl::spin(const QModelIndex& index, bool up) {
    m_table->spin(index, up);
}
