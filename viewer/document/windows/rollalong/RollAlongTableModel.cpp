/*
 * Adapts the roll-along rows to Qt's table interface and announces their changes to the views. It
 * holds no cell data: texts, titles and editability come from RollAlongModel, and each changing
 * method here forwards the call and emits the matching signal. Changing the rows behind its back
 * would leave the grid stale.
 */
#include "viewer/document/windows/rollalong/RollAlongTableModel.h"

RollAlongTableModel::RollAlongTableModel(RollAlongModel& rows, AppLanguage language,
                                         QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows), m_language(language) {}

void RollAlongTableModel::addRow() {
    const int row = m_rows.rowCount();
    // The new row goes to the end, so its index is the old count. Qt needs the begin call before
    // the rows change and the end call after.
    beginInsertRows({}, row, row);
    m_rows.addRow();
    endInsertRows();
}

void RollAlongTableModel::deleteRow(int row) {
    // Checked first because beginRemoveRows needs a valid range.
    if (row < 0 || row >= m_rows.rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_rows.deleteRow(row);
    endRemoveRows();
}

void RollAlongTableModel::setForm(RollAlongForm form) {
    m_rows.setForm(form);
    cellsChanged();
    // The form also decides the column titles, which dataChanged does not cover.
    emit headerDataChanged(Qt::Horizontal, 0, RollAlongModel::columnCount - 1);
}

void RollAlongTableModel::apply() {
    m_rows.apply();
    cellsChanged();
}

RollAlongAcceptance RollAlongTableModel::accept() {
    RollAlongAcceptance acceptance = m_rows.accept(m_language);
    // Sent whether or not the rows were accepted, since the checks may have rewritten cells.
    cellsChanged();
    return acceptance;
}

int RollAlongTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows.rowCount();
}

int RollAlongTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RollAlongModel::columnCount;
}

QVariant RollAlongTableModel::data(const QModelIndex& index, int role) const {
    // Display and edit share one text, so an editor opens with exactly what the cell shows.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return QString::fromStdString(m_rows.text(index.column(), index.row()));
}

bool RollAlongTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The same test as in flags(), so a direct call cannot write to a cell the grid shows as
    // read-only.
    if (!index.isValid() || role != Qt::EditRole ||
        !RollAlongModel::isEditable(index.column(), index.row()))
        return false;
    m_rows.setText(index.column(), index.row(), value.toString().toStdString());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags RollAlongTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags itemFlags = QAbstractTableModel::flags(index);
    if (index.isValid() && RollAlongModel::isEditable(index.column(), index.row()))
        itemFlags |= Qt::ItemIsEditable;
    return itemFlags;
}

QVariant RollAlongTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= RollAlongModel::columnCount)
        return {};
    return QString::fromStdString(m_rows.columnTitle(m_language, section));
}

void RollAlongTableModel::cellsChanged() {
    // Without rows the last index would have row -1 and be invalid, so nothing is sent.
    if (m_rows.rowCount() > 0)
        emit dataChanged(index(0, 0),
                         index(m_rows.rowCount() - 1, RollAlongModel::columnCount - 1));
}
