/*
 * Presents the filter chain to Qt views and passes edits back to it. Reads go through data, which
 * checks the index and then takes names, scales, hints and choices from the chain; edits come in
 * through setData, which signals a change only when the chain accepted it. Added rows are
 * announced as insertions, while moves and removals reset the whole model. The arrow and remove
 * cells are plain symbols here: acting on a click is left to the view.
 */
#include "setupdialogs/widgets/dialogs/FilterChainTableModel.h"

#include "commonkit/StringLookup.h"

#include <QColor>

namespace {

const QString s_upArrow = QString(QChar(0x25B2));
const QString s_downArrow = QString(QChar(0x25BC));
const QString s_removeMark = QStringLiteral("-");
const QColor s_removeColour(255, 0, 0);

QString heading(AppLanguage language, const char* defaultText, unsigned int id,
                const char* symbol) {
    return QString::fromStdString(CommonKit::loadStringFromTable(
        language, SoftwareZelvo::SetupDialogs, defaultText, id, symbol));
}

// The columns that act on a click.
bool isButton(const QModelIndex& index) {
    // Used for centring the symbols; the column numbers are those of the Column enum.
    const int column = index.column();
    return column == FilterChainTableModel::MoveUp || column == FilterChainTableModel::MoveDown ||
           column == FilterChainTableModel::Remove;
}

QStringList toQStrings(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list.push_back(QString::fromStdString(text));
    }
    return list;
}

} // namespace

// The headings are listed in the order of the Column enum, because headerData picks them by
// section number. A column added or moved in the enum needs the same change here.
FilterChainTableModel::FilterChainTableModel(AppLanguage language, QObject* parent)
    : QAbstractTableModel(parent),
      m_chain(language), m_headings{s_upArrow, s_downArrow,
                                    heading(language, "Filters", 30, "IDS_FILTERS"),
                                    heading(language, "Scale", 31, "IDS_SCALE"),
                                    heading(language, "Remove", 32, "IDS_REMOVE")} {}

template <typename Change> void FilterChainTableModel::changeRows(Change change) {
    // A reset makes attached views drop their selection, current cell and open editors, so none of
    // them keeps pointing at a row that moved or went. It is sent even when the chain refuses the
    // change, for example moving the top row up.
    beginResetModel();
    change();
    endResetModel();
}

void FilterChainTableModel::addRow(const std::string& typeName, std::uint64_t scale) {
    // The count before the insertion is the index of the new last row. Qt takes an inclusive
    // range, so the same number twice announces one row, and the announcement has to come before
    // the chain grows.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_chain.addRow(typeName, scale);
    endInsertRows();
}

void FilterChainTableModel::addDefaultRow() {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_chain.addDefaultRow();
    endInsertRows();
}

void FilterChainTableModel::moveUp(int row) {
    changeRows([&] { m_chain.moveUp(static_cast<std::size_t>(row)); });
}

void FilterChainTableModel::moveDown(int row) {
    changeRows([&] { m_chain.moveDown(static_cast<std::size_t>(row)); });
}

void FilterChainTableModel::remove(int row) {
    changeRows([&] { m_chain.remove(static_cast<std::size_t>(row)); });
}

int FilterChainTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children: Qt expects 0 for a valid parent in a table, and the real count only
    // for the root.
    return parent.isValid() ? 0 : static_cast<int>(m_chain.rowCount());
}

int FilterChainTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FilterChainTableModel::display(const QModelIndex& index) const {
    const auto row = static_cast<std::size_t>(index.row());
    switch (index.column()) {
    case MoveUp:
        return s_upArrow;
    case MoveDown:
        return s_downArrow;
    case Type:
        return QString::fromStdString(m_chain.getRow(row).shownName);
    case Scale:
        return QString::fromStdString(m_chain.getScaleText(row));
    default:
        // Reached for the Remove column, since data has already refused an index outside the
        // table.
        return s_removeMark;
    }
}

QVariant FilterChainTableModel::data(const QModelIndex& index, int role) const {
    // Refuses an empty index, one of another model and one past the current rows, so that getRow
    // is not asked for a row that would make it throw.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return display(index);
    case Qt::ToolTipRole: {
        if (index.column() != Scale) {
            return {};
        }
        const std::string hint = m_chain.getScaleHint(static_cast<std::size_t>(index.row()));
        // An invalid QVariant tells the view there is no tooltip; an empty string is not passed on
        // as one.
        return hint.empty() ? QVariant() : QVariant(QString::fromStdString(hint));
    }
    case Qt::ForegroundRole:
        return index.column() == Remove ? QVariant(s_removeColour) : QVariant();
    case Qt::TextAlignmentRole:
        return isButton(index) ? QVariant(Qt::AlignCenter) : QVariant();
    // The choices do not depend on the row or column, so the delegate may ask through whichever
    // index it is editing.
    case s_choicesRole:
        return toQStrings(m_chain.getChoices());
    default:
        return {};
    }
}

bool FilterChainTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole) {
        return false;
    }
    const auto row = static_cast<std::size_t>(index.row());
    const std::string text = value.toString().toStdString();
    // Text that is refused, such as letters for a scale, leaves the row alone and returns false
    // without a signal. The button columns take no value.
    const bool changed = index.column() == Type    ? m_chain.setShownName(row, text)
                         : index.column() == Scale ? m_chain.setScaleText(row, text)
                                                   : false;
    if (changed) {
        // Both cells are signalled whichever was edited, because the scale's tooltip follows from
        // the type shown beside it. Type and Scale are neighbours in the enum, so the range covers
        // just these two.
        emit dataChanged(this->index(index.row(), Type), this->index(index.row(), Scale));
    }
    return changed;
}

Qt::ItemFlags FilterChainTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Without this flag a view opens no editor, which keeps the arrows and the remove mark from
    // being edited.
    if (index.column() == Type || index.column() == Scale) {
        return flags | Qt::ItemIsEditable;
    }
    return flags;
}

QVariant FilterChainTableModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    // Vertical headers, other roles and sections out of range fall through to Qt's own answer.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headings.size()) {
        return m_headings[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
