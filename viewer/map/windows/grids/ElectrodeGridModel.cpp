/*
 * Keeps a row as five cell texts plus an at-infinity flag and treats those texts as the grid's
 * values. fill reads the electrodes from the project; after that, spin, finishEdit and the check
 * box change a stored row, signal the view and call report, which parses the texts again and hands
 * the whole row to the callback. The signal goes out before the report, so the callback meets a
 * model that already holds the new value. Rows without an electrode keep their place but refuse
 * changes.
 */
#include "viewer/map/windows/grids/ElectrodeGridModel.h"

#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "viewer/document/windows/grids/SpinButtonDelegate.h"
#include "viewer/map/windows/grids/GridNumberText.h"
#include "viewer/map/windows/grids/PositionGridTexts.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <QVariant>
#include <cmath>
#include <exception>
#include <utility>

namespace {

bool isNumberCell(int column) {
    return column >= ElectrodeGridModel::numberColumn && column <= ElectrodeGridModel::depthColumn;
}

int decimalsOf(int column) {
    // A spun number goes from "3" to "4", a spun x from "1.50" to "2.50".
    return column == ElectrodeGridModel::numberColumn ? 0 : 2;
}

// The whole part of a typed electrode number, when it is one from 0 up.
bool electrodeNumberOf(double value, int& number) {
    // The upper bound is 2^31, so the cast stays within int: 2147483647.9 passes and gives
    // 2147483647. The sign is tested before the fraction is cut, so -0.5 is refused and does not
    // become 0.
    if (value < 0.0 || value >= 2147483648.0)
        return false;
    number = static_cast<int>(std::trunc(value));
    return true;
}

} // namespace

ElectrodeGridModel::ElectrodeGridModel(std::shared_ptr<ProjectFile> project,
                                       ElectrodeChanged onElectrodeChanged, ViewerPrompt& prompt,
                                       AppLanguage language, QObject* parent)
    : QAbstractTableModel(parent), m_project(std::move(project)),
      m_onElectrodeChanged(std::move(onElectrodeChanged)), m_prompt(prompt), m_language(language) {}

void ElectrodeGridModel::fill(const std::set<std::uint64_t>& ids) {
    if (!m_project)
        return;
    TimerChrono timer;
    timer.start();
    beginResetModel();
    m_rows.clear();
    for (const std::uint64_t id : ids) {
        try {
            m_rows.push_back(readRow(id));
        } catch (const std::exception& error) {
            // Caught per electrode, so an unreadable id costs one empty row, the rows after it are
            // still read, and endResetModel is reached to close the reset.
            m_rows.emplace_back();
            Journal::error() << "CElectrodeListCtrl::fillGrid"
                             << " : " << error.what() << std::endl;
        }
    }
    endResetModel();
    timer.stop();
    Journal::timer() << "CElectrodeListCtrl::fillGrid"
                     << " : " << timer.toString() << std::endl;
}

ElectrodeGridModel::Row ElectrodeGridModel::readRow(std::uint64_t id) const {
    const std::shared_ptr<ProjectElectrode> electrode = m_project->getProjectElectrode(id);
    Row row;
    row.id = id;
    row.cells[numberColumn] = QString::number(electrode->getNum());
    const std::array<double, 4>& raw = electrode->getRawPosition();
    // The raw position holds x, y, z and depth in column order, so columns 1 to 4 take entries 0
    // to 3.
    for (int column = xColumn; column <= depthColumn; ++column)
        row.cells[column] = fixedNumberText(raw[column - xColumn], 2);
    row.atInfinity = electrode->isAtInfinity();
    return row;
}

std::uint64_t ElectrodeGridModel::electrodeId(int row) const {
    // A row out of range and an empty row give the same answer, so a single test of the result
    // also guards the m_rows[row] access in spin and finishEdit.
    if (row < 0 || row >= rowCount())
        return s_no_electrode;
    return m_rows[row].id;
}

int ElectrodeGridModel::rowOfElectrode(std::uint64_t id) const {
    for (int row = 0; row < rowCount(); ++row) {
        // Looking for s_no_electrode would find the first empty row.
        if (m_rows[row].id == id)
            return row;
    }
    return -1;
}

double ElectrodeGridModel::cellValue(const Row& row, int column) const {
    double value = 0.0;
    if (!readNumberText(row.cells[column], value))
        return 0.0;
    return value;
}

void ElectrodeGridModel::spin(int row, int column, bool up) {
    if (electrodeId(row) == s_no_electrode || !isNumberCell(column))
        return;
    double value = cellValue(m_rows[row], column) + (up ? 1.0 : -1.0);
    // At number 0 a spin down gives -1, is raised back to 0 and yields the "0" already shown, so
    // the method returns below without a signal or a report.
    if (column == numberColumn && value < 0.0)
        value = 0.0;
    const QString text = fixedNumberText(value, decimalsOf(column));
    if (text == m_rows[row].cells[column])
        return;
    setCell(row, column, text);
    report(row);
}

bool ElectrodeGridModel::acceptsCharacter(QChar character) {
    return character.isDigit() || character == QLatin1Char('.') || character == QLatin1Char('-');
}

bool ElectrodeGridModel::finishEdit(int row, int column, const QString& text) {
    if (electrodeId(row) == s_no_electrode || !isNumberCell(column))
        return false;
    double value = 0.0;
    int number = 0;
    // The range test runs only on a value that was read. A refused text leaves the cell as it was,
    // since setCell is not reached.
    if (!readNumberText(text, value) ||
        (column == numberColumn && !electrodeNumberOf(value, number))) {
        m_prompt.showMessage(text.toStdString() + " is not a valid number", MessageIcon::None);
        return false;
    }
    // A position keeps the text as typed, so "1.5" stays "1.5" until a spin up makes it "2.50"; an
    // electrode number is rewritten from its whole part, "7.9" becoming "7".
    setCell(row, column, column == numberColumn ? QString::number(number) : text);
    report(row);
    return true;
}

void ElectrodeGridModel::setCell(int row, int column, const QString& text) {
    m_rows[row].cells[column] = text;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void ElectrodeGridModel::report(int row) const {
    // The numbers come from the cell texts, not from the project: a raw x of 1.234 shown as "1.23"
    // is reported as 1.23, even when the change was made in another cell.
    const Row& shown = m_rows[row];
    const int number = static_cast<int>(cellValue(shown, numberColumn));
    m_onElectrodeChanged(shown.id, number, cellValue(shown, xColumn), cellValue(shown, yColumn),
                         cellValue(shown, zColumn), cellValue(shown, depthColumn),
                         shown.atInfinity);
}

int ElectrodeGridModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent must count none.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ElectrodeGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : s_column_count;
}

QVariant ElectrodeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Row& row = m_rows[index.row()];
    const bool holdsElectrode = row.id != s_no_electrode;
    if (role == electrodeIdRole)
        return QVariant::fromValue<qulonglong>(row.id);
    // Answered before the switch, because cells has five entries and this column's index is 5, one
    // past their end.
    if (index.column() == infinityColumn) {
        if (role == Qt::CheckStateRole && holdsElectrode)
            return row.atInfinity ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.cells[index.column()];
    case SpinButtonDelegate::spinRole:
        return holdsElectrode;
    default:
        return {};
    }
}

bool ElectrodeGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid())
        return false;
    if (index.column() == infinityColumn && role == Qt::CheckStateRole) {
        if (m_rows[index.row()].id == s_no_electrode)
            return false;
        // Stored before report runs, which takes the flag from the row.
        m_rows[index.row()].atInfinity = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        report(index.row());
        return true;
    }
    // An edit value for the infinity column ends at finishEdit's column test and returns false.
    if (role == Qt::EditRole)
        return finishEdit(index.row(), index.column(), value.toString());
    return false;
}

Qt::ItemFlags ElectrodeGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Neither selectable, editable nor checkable, so the view offers no way to change a row that
    // holds no electrode.
    if (m_rows[index.row()].id == s_no_electrode)
        return Qt::ItemIsEnabled;
    if (index.column() == infinityColumn)
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant ElectrodeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The range test must stay ahead of the row access beside it.
        if (section < 0 || section >= rowCount() || m_rows[section].id == s_no_electrode)
            return {};
        if (role == Qt::DisplayRole)
            return QString::number(m_rows[section].id);
        if (role == electrodeIdRole)
            return QVariant::fromValue<qulonglong>(m_rows[section].id);
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case numberColumn:
        return QString::fromStdString(positionGridText<78>(m_language));
    case xColumn:
        return QStringLiteral("X");
    case yColumn:
        return QStringLiteral("Y");
    case zColumn:
        return QStringLiteral("Z");
    case depthColumn:
        return QString::fromStdString(positionGridText<27>(m_language));
    case infinityColumn:
        return QString::fromStdString(positionGridText<261>(m_language));
    default:
        return {};
    }
}

QString ElectrodeGridModel::cornerTitle() const {
    return QString::fromStdString(positionGridText<208>(m_language));
}
