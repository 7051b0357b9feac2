/*
 * Adapts a StartListModel to Qt's table interface. It keeps no copy of the rows: data reads them
 * through a borrowed pointer on each call, and setData hands a clicked Keep box to them, then
 * announces the whole grid and emits checksClicked. A new set of rows comes in through showRows
 * with a model reset, while refresh only announces new contents for the rows already shown.
 */
#include "viewer/document/windows/split/StartListTableModel.h"

#include "viewer/document/startlist/StartListModel.h"

#include <QApplication>
#include <QStyle>

namespace {

Qt::CheckState checkStateOf(int check) {
    switch (check) {
    case StartListModel::checked:
        return Qt::Checked;
    case StartListModel::mixed:
        return Qt::PartiallyChecked;
    // A value that is neither checked nor mixed shows an empty box.
    default:
        return Qt::Unchecked;
    }
}

// The style's standard icons: a drive for a recorder model, a link for the
// virtual device made of two, a question mark for an unknown model.
QIcon deviceTypeIcon(DeviceType_t type) {
    const QStyle* style = QApplication::style();
    switch (type) {
    case DeviceType_t::Unknown:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case DeviceType_t::Virtual:
        return style->standardIcon(QStyle::SP_DirLinkIcon);
    default:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    }
}

} // namespace

StartListTableModel::StartListTableModel(AppLanguage language, QObject* parent)
    : QAbstractTableModel(parent), m_language(language) {}

// The rows are not owned here, so they must stay alive until other rows or a null pointer replace
// them. The reset makes the views drop their indexes into the former rows.
void StartListTableModel::showRows(StartListModel* rows) {
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void StartListTableModel::refresh() {
    // An empty grid has no last cell to name. The signal covers changed contents only; a changed
    // number of rows needs the reset in showRows.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int StartListTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so a valid parent, which would be a cell, has no children.
    return parent.isValid() || !m_rows ? 0 : static_cast<int>(m_rows->rowCount());
}

int StartListTableModel::columnCount(const QModelIndex& parent) const {
    // The column count does not depend on the rows, so the headings stay when there are none.
    return parent.isValid() ? 0 : 4;
}

QVariant StartListTableModel::data(const QModelIndex& index, int role) const {
    if (!m_rows || !index.isValid())
        return {};
    const StartListModel::Row& row = m_rows->row(index.row());
    switch (index.column()) {
    case keepColumn:
        return role == Qt::CheckStateRole ? QVariant(checkStateOf(row.check)) : QVariant();
    case typeColumn:
        if (role == Qt::DecorationRole)
            return deviceTypeIcon(row.type);
        if (role == Qt::ToolTipRole) {
            const auto hint = StartListModel::deviceTypeHint(row.type);
            return hint ? QVariant(QString::fromStdString(*hint)) : QVariant();
        }
        return {};
    case deviceColumn:
        return role == Qt::DisplayRole ? QVariant(QString::fromStdString(row.deviceName))
                                       : QVariant();
    default:
        return role == Qt::DisplayRole ? QVariant(QString::fromStdString(row.startLabel))
                                       : QVariant();
    }
}

bool StartListTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!m_rows || !index.isValid() || index.column() != keepColumn || role != Qt::CheckStateRole)
        return false;
    const long row = index.row();
    // A device box ignores the offered value, since the view's toggle knows only on and off, and
    // steps from the stored state instead: 0 to 1, 1 to 2, and 2 wraps to 0. A start box takes the
    // offered value.
    const int check =
        m_rows->isDeviceRow(row)
            ? (m_rows->row(row).check + 1) % 3
            : (value.toInt() == Qt::Checked ? StartListModel::checked : StartListModel::unchecked);
    m_rows->clickCheck(row, check);
    // One click can change other rows too, so all cells are announced, and before the signal goes
    // out.
    refresh();
    emit checksClicked();
    return true;
}

Qt::ItemFlags StartListTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags itemFlags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == keepColumn)
        itemFlags |= Qt::ItemIsUserCheckable;
    return itemFlags;
}

QVariant StartListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The range check keeps at() below from throwing for a section without a heading.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return QString::fromStdString(
        StartListModel::headings(m_language).at(static_cast<std::size_t>(section)));
}
