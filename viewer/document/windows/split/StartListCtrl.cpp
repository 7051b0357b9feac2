/*
 * Turns clicks and menu commands into changes of a StartListModel, then shows the outcome. The row
 * model is reached through the table model, which holds the pointer to it, and it owns the
 * selection; Qt's selection only mirrors it. So showRows, refresh, runMenuCommand and a left click
 * on a row each go through showSelection, which rebuilds that mirror. Changed ticks are reported
 * as keptStartsChanged, whether they come from a Keep box or the menu.
 */
#include "viewer/document/windows/split/StartListCtrl.h"

#include "viewer/document/windows/split/CSelectStartNumberDialog.h"
#include "viewer/document/windows/split/StartListTableModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int s_rowHeight = 32;

std::optional<int> askWithDialog(QWidget* parent) {
    CSelectStartNumberDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.startNumber();
}

} // namespace

StartListCtrl::StartListCtrl(AppLanguage language, QWidget* parent)
    : QTableView(parent), m_language(language), m_table(new StartListTableModel(language, this)),
      m_askStartNumber(askWithDialog) {
    setModel(m_table);
    setEditTriggers(NoEditTriggers);
    // Qt must not select by itself, or its choice would compete with the rows' own. showSelection
    // still works because it writes to the selection model directly.
    setSelectionMode(NoSelection);
    setSelectionBehavior(SelectRows);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(s_rowHeight);
    horizontalHeader()->setStretchLastSection(true);
    connect(m_table, &StartListTableModel::checksClicked, this, &StartListCtrl::keptStartsChanged);
}

void StartListCtrl::showRows(StartListModel* rows) {
    m_table->showRows(rows);
    resizeColumnToContents(StartListTableModel::deviceColumn);
    resizeColumnToContents(StartListTableModel::startColumn);
    // The reset of the table model cleared the view's selection, so the rows' own is put back.
    showSelection();
}

void StartListCtrl::refresh() {
    m_table->refresh();
    showSelection();
}

std::unique_ptr<QMenu> StartListCtrl::makeContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    for (const auto& [command, text] : StartListModel::menuItems(m_language)) {
        // The command is copied into the lambda because the loop's binding is gone by the time the
        // item is triggered.
        connect(menu->addAction(QString::fromStdString(text)), &QAction::triggered, this,
                [this, command = command] { runMenuCommand(command); });
    }
    return menu;
}

void StartListCtrl::runMenuCommand(StartListModel::MenuCommand command) {
    StartListModel* rows = m_table->rows();
    if (!rows)
        return;
    switch (command) {
    case StartListModel::MenuCommand::CheckSelection:
    case StartListModel::MenuCommand::UncheckSelection:
        rows->checkSelection(command == StartListModel::MenuCommand::CheckSelection);
        break;
    case StartListModel::MenuCommand::SelectAll:
        rows->selectAllRow();
        break;
    case StartListModel::MenuCommand::SelectStartNumber:
        // The user counts starts from 1 and the rows count from 0, so an answer of 1 selects index
        // 0.
        if (const std::optional<int> number = m_askStartNumber(this))
            rows->selectStartIndex(static_cast<long long>(*number) - 1);
        break;
    }
    refresh();
    if (command != StartListModel::MenuCommand::SelectAll)
        emit keptStartsChanged();
}

void StartListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first: it passes a click on a Keep box on to setData. The same click
    // then also counts as a click on the row.
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    StartListModel* rows = m_table->rows();
    if (event->button() != Qt::LeftButton || !index.isValid() || !rows)
        return;
    rows->clickRow(index.row(), event->modifiers() & Qt::ShiftModifier,
                   event->modifiers() & Qt::ControlModifier);
    showSelection();
}

void StartListCtrl::contextMenuEvent(QContextMenuEvent* event) {
    // The temporary menu lives until exec returns and is deleted then.
    makeContextMenu()->exec(event->globalPos());
}

void StartListCtrl::showSelection() {
    QItemSelection selection;
    if (StartListModel* rows = m_table->rows()) {
        for (const long row : rows->selectedRows())
            selection.select(m_table->index(static_cast<int>(row), 0),
                             m_table->index(static_cast<int>(row), m_table->columnCount() - 1));
    }
    // An empty selection clears the highlight, which also covers a grid without rows.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}
