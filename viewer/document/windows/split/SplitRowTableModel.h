#pragma once

#include "commonkit/Language.h"
#include "viewer/document/windows/grids/JoinedHeaderView.h"

#include <QAbstractTableModel>
#include <cstddef>
#include <optional>
#include <vector>

class SplitRowModel;
class ViewerPrompt;

// The rows of a split grid as the columns of its kind. The date-time kind:
// Keep, the start's date, hours, minutes and seconds, the end's, Delete;
// the end's date is picked and its clock cells spun on every row but the
// last. The seconds kind: Keep, start, stop, Delete. The end cells are
// typed on every row; a typed end that the rows refuse is answered with the
// "not valid number" message and changes nothing.
class SplitRowTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int keepColumn = 0;

    SplitRowTableModel(AppLanguage language, ViewerPrompt& prompt, QObject* parent = nullptr);

    // Shows the rows (none: an empty grid) in the columns of the kind.
    void showRows(SplitRowModel* rows, bool dateTimeMode);
    // Shows the rows again after they changed elsewhere.
    void refresh();
    SplitRowModel* rows() const { return m_rows; }
    bool isDateTimeKind() const { return m_dateTimeMode; }

    int firstEndColumn() const { return 1 + cellCount(); }
    int deleteColumn() const { return 1 + 2 * cellCount(); }
    // The end cell that the column shows; none for the other columns.
    std::optional<std::size_t> endCellOf(int column) const;
    // The headings joined above the columns' own.
    std::vector<HeadingGroup> headingGroups() const;

    // The Delete button: the row's span goes to a neighbour.
    void deleteRow(int row);
    // A spin button of an end's clock cell.
    void spin(const QModelIndex& index, bool up);
    // Whether the end cell of the column takes the typed character.
    bool acceptsCharacter(int column, QChar character) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The cells of a start or an end: 4 in the date-time kind, else 1.
    int cellCount() const { return m_dateTimeMode ? 4 : 1; }
    bool isLastRow(int row) const { return row + 1 == rowCount(); }
    // Whether the column's end cell has a picker or spin buttons on the row.
    bool hasEndControl(int row, int column) const;
    QString cellText(int row, int column) const;
    void rowsChanged();

    AppLanguage m_language;
    ViewerPrompt& m_prompt;
    SplitRowModel* m_rows = nullptr;
    bool m_dateTimeMode = false;
};
