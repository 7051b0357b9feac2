/*
 * Sets up the roll-along grid and turns clicks on its two kinds of cell button into changes of the
 * table model. The file column's delegate leads to the file prompt, the delete column's to
 * removing the row. The model, which the grid refers to but does not own, then updates the view
 * through its signals.
 */
#include "viewer/document/windows/rollalong/RollAlongFilesCtrl.h"

#include "viewer/document/windows/grids/ButtonDelegate.h"
#include "viewer/document/windows/grids/EllipsisDelegate.h"
#include "viewer/document/windows/rollalong/RollAlongFileRequest.h"
#include "viewer/document/windows/rollalong/RollAlongTableModel.h"

#include <QHeaderView>

RollAlongFilesCtrl::RollAlongFilesCtrl(RollAlongTableModel& table, AppLanguage language,
                                       ViewerPrompt& prompt, QWidget* parent)
    : QTableView(parent), m_table(table), m_language(language), m_prompt(prompt) {
    setModel(&m_table);
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setSelectionMode(SingleSelection);
    verticalHeader()->hide();
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Must follow the call for all sections, which would overwrite it, and setModel, which creates
    // the sections.
    header->setSectionResizeMode(RollAlongModel::fileColumn, QHeaderView::Stretch);

    auto* ellipsis = new EllipsisDelegate(this);
    connect(ellipsis, &EllipsisDelegate::ellipsisClicked, this, &RollAlongFilesCtrl::chooseFile);
    setItemDelegateForColumn(RollAlongModel::fileColumn, ellipsis);
    auto* button = new ButtonDelegate(this);
    connect(button, &ButtonDelegate::clicked, this, &RollAlongFilesCtrl::deleteRow);
    setItemDelegateForColumn(RollAlongModel::deleteColumn, button);
}

void RollAlongFilesCtrl::chooseFile(const QModelIndex& index) {
    // The persistent index follows its row if rows change while the prompt is open, and turns
    // invalid if the row goes.
    const QPersistentModelIndex cell(index);
    const auto paths = m_prompt.chooseFilesToOpen(rollAlongFileRequest(m_language));
    // No path means cancelled, and the cell keeps its text; of several paths only the first is
    // used.
    if (!paths.empty() && cell.isValid())
        m_table.setData(cell, QString::fromStdString(paths.front().string()), Qt::EditRole);
}

void RollAlongFilesCtrl::deleteRow(const QModelIndex& index) {
    m_table.deleteRow(index.row());
}
