/*
 * Puts a SplitRowModel behind Qt's table interface: reads go straight to the rows, while edits,
 * ticks, spins and deletions are passed on to them and then announced to the view. What a column
 * means depends on m_dateTimeMode, from which the cell count, the end columns and the headings all
 * follow. The rows are held by plain pointer and never freed here; with none set the grid has no
 * rows. Start cells are shown but cannot be edited.
 */
#include "viewer/document/windows/split/SplitRowTableModel.h"

#include "viewer/document/splitrows/SplitDateTimeRowModel.h"
#include "viewer/document/windows/grids/SpinButtonDelegate.h"
#include "viewer/document/windows/split/SplitGridTexts.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <string>

namespace {

constexpr std::size_t s_dateCell = static_cast<std::size_t>(DateTimeCell::Date);

std::vector<std::string> dateTimeHeadings(AppLanguage language) {
    const std::string date = splitGridHeading<357>(language);
    const std::string hours = splitGridHeading<202>(language);
    const std::string minutes = splitGridHeading<280>(language);
    const std::string seconds = splitGridHeading<61252>(language);
    // One heading per column, in column order: Keep, four start cells, four end cells and Delete
    // make the 10 columns that columnCount() gives as 2 + 2 * 4. headerData() picks by position,
    // so a change of columns must be made in both places.
    return {splitGridHeading<278>(language),
            date,
            hours,
            minutes,
            seconds,
            date,
            hours,
            minutes,
            seconds,
            splitGridHeading<177>(language)};
}

std::vector<std::string> secondsHeadings(AppLanguage language) {
    return {splitGridHeading<278>(language), splitGridHeading<285>(language),
            splitGridHeading<286>(language), splitGridHeading<177>(language)};
}

} // namespace

SplitRowTableModel::SplitRowTableModel(AppLanguage language, ViewerPrompt& prompt, QObject* parent)
    : QAbstractTableModel(parent), m_language(language), m_prompt(prompt) {}

void SplitRowTableModel::showRows(SplitRowModel* rows, bool dateTimeMode) {
    // The kind changes the number of columns as well as the rows, so both members are replaced
    // inside one model reset. The rows must stay alive until another call replaces them.
    beginResetModel();
    m_rows = rows;
    m_dateTimeMode = dateTimeMode;
    endResetModel();
}

void SplitRowTableModel::refresh() {
    beginResetModel();
    endResetModel();
}

std::optional<std::size_t> SplitRowTableModel::endCellOf(int column) const {
    // In the date-time kind the end cells are columns 5 to 8, so column 7 gives cell 2 and column
    // 9, Delete, gives none. In the seconds kind column 2 alone is an end cell and gives cell 0.
    if (column < firstEndColumn() || column >= deleteColumn())
        return std::nullopt;
    return static_cast<std::size_t>(column - firstEndColumn());
}

std::vector<HeadingGroup> SplitRowTableModel::headingGroups() const {
    if (!m_dateTimeMode)
        return {};
    return {{1, 4, QString::fromStdString(splitGridHeading<96>(m_language))},
            {5, 8, QString::fromStdString(splitGridHeading<279>(m_language))}};
}

void SplitRowTableModel::deleteRow(int row) {
    if (!m_rows || row < 0 || row >= rowCount())
        return;
    // Qt needs this announcement before the rows change and endRemoveRows() after it; otherwise
    // the view's indexes no longer match the rows.
    beginRemoveRows({}, row, row);
    m_rows->deleteRow(static_cast<std::size_t>(row));
    endRemoveRows();
    rowsChanged();
}

void SplitRowTableModel::spin(const QModelIndex& index, bool up) {
    // The cast gives null for rows of another kind and for no rows at all, so spinning does
    // nothing in either case.
    auto* rows = dynamic_cast<SplitDateTimeRowModel*>(m_rows);
    const std::optional<std::size_t> cell = endCellOf(index.column());
    if (!rows || !cell || !hasEndControl(index.row(), index.column()) || *cell == s_dateCell)
        return;
    rows->spinEnd(static_cast<std::size_t>(index.row()), static_cast<DateTimeCell>(*cell), up);
    rowsChanged();
}

bool SplitRowTableModel::acceptsCharacter(int column, QChar character) const {
    const std::optional<std::size_t> cell = endCellOf(column);
    // The ASCII test comes before the cast to char, which could otherwise turn a wider character
    // into an unrelated one.
    return m_rows && cell && character.unicode() < 128 &&
           m_rows->acceptsCharacter(*cell, static_cast<char>(character.unicode()));
}

int SplitRowTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() || !m_rows ? 0 : static_cast<int>(m_rows->rowCount());
}

int SplitRowTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2 + 2 * cellCount();
}

bool SplitRowTableModel::hasEndControl(int row, int column) const {
    // With three rows in the date-time kind, rows 0 and 1 have controls on their end cells and row
    // 2 has none.
    return m_dateTimeMode && endCellOf(column) && !isLastRow(row);
}

QString SplitRowTableModel::cellText(int row, int column) const {
    // Callers check m_rows first, as it is used here without a test.
    const SplitRow& cells = m_rows->row(static_cast<std::size_t>(row));
    if (column == deleteColumn())
        return QString::fromStdString(splitGridText<177>(m_language));
    if (const std::optional<std::size_t> cell = endCellOf(column))
        return QString::fromStdString(cells.end.at(*cell));
    // Delete and the end cells are already handled, so what remains right of Keep is a start cell.
    // Keep takes column 0, hence the - 1: column 3 shows start cell 2.
    if (column > keepColumn)
        return QString::fromStdString(cells.start.at(static_cast<std::size_t>(column - 1)));
    return {};
}

QVariant SplitRowTableModel::data(const QModelIndex& index, int role) const {
    if (!m_rows || !index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The Keep column carries no text, only the check state below.
        return column == keepColumn ? QVariant() : cellText(row, column);
    case Qt::CheckStateRole:
        if (column != keepColumn)
            return {};
        return m_rows->isKeep(static_cast<std::size_t>(row)) ? Qt::Checked : Qt::Unchecked;
    case SpinButtonDelegate::spinRole:
        // An empty optional would also compare unequal to the date cell, but hasEndControl() has
        // already ruled out columns that are not end cells.
        return hasEndControl(row, column) && endCellOf(column) != s_dateCell;
    default:
        return {};
    }
}

bool SplitRowTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!m_rows || !index.isValid())
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    // A tick is reported for its own cell alone, while a changed end goes through rowsChanged()
    // because other rows can change with it.
    if (index.column() == keepColumn && role == Qt::CheckStateRole) {
        m_rows->setKeep(row, value.toInt() == Qt::Checked, true);
        emit dataChanged(index, index);
        return true;
    }
    const std::optional<std::size_t> cell = endCellOf(index.column());
    if (!cell || role != Qt::EditRole)
        return false;
    // The rows themselves judge the typed text. On refusal the user is told and false is returned,
    // with no change signalled.
    if (!m_rows->finishEndEdit(row, *cell, value.toString().toStdString())) {
        m_prompt.showMessage(splitGridText<231>(m_language), MessageIcon::Warning);
        return false;
    }
    rowsChanged();
    return true;
}

Qt::ItemFlags SplitRowTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags itemFlags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return itemFlags;
    if (index.column() == keepColumn)
        return itemFlags | Qt::ItemIsUserCheckable;
    const std::optional<std::size_t> cell = endCellOf(index.column());
    // An end's date is only picked, so the last row's stays as it is.
    const bool picked = m_dateTimeMode && cell == s_dateCell;
    // The date-time kind must be part of the date test: the single end cell of the seconds kind is
    // typed on the last row too.
    if (cell && (!picked || hasEndControl(index.row(), index.column())))
        itemFlags |= Qt::ItemIsEditable;
    return itemFlags;
}

QVariant SplitRowTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    const std::vector<std::string> headings =
        m_dateTimeMode ? dateTimeHeadings(m_language) : secondsHeadings(m_language);
    return QString::fromStdString(headings.at(static_cast<std::size_t>(section)));
}

// A change of one cell moves the start of the next row, and a change of the
// row count moves the controls of the last row: every cell is shown again.
void SplitRowTableModel::rowsChanged() {
    // An empty grid has no valid corner cells to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
