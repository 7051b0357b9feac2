#pragma once

#include "commonkit/Language.h"

#include <QTableView>

class ButtonDelegate;
class DatePickerDelegate;
class FilteredTextDelegate;
class JoinedHeaderView;
class SpinButtonDelegate;
class SplitRowModel;
class SplitRowTableModel;
class ViewerPrompt;

// The split grid of the split window over the rows of either kind: a check
// box for Keep, the end cells typed (a key typed on a cell starts editing
// it with that key), picked and spun, and a "Delete" button per row. The
// date-time kind shows "Start" and "End" joined over their cells.
class SplitStartListCtrl : public QTableView {
    Q_OBJECT

public:
    SplitStartListCtrl(AppLanguage language, ViewerPrompt& prompt, QWidget* parent = nullptr);

    // Shows the rows (none: an empty grid) in the columns of the kind.
    void showRows(SplitRowModel* rows, bool dateTimeMode);
    // Shows the rows again after they changed elsewhere.
    void refresh();
    SplitRowTableModel& table() const { return *m_table; }

private:
    void useDelegatesOfKind();
    void deleteRow(const QModelIndex& index);
    void spin(const QModelIndex& index, bool up);

    SplitRowTableModel* m_table;
    JoinedHeaderView* m_header;
    ButtonDelegate* m_deleteButton;
    DatePickerDelegate* m_datePicker;
    SpinButtonDelegate* m_spinCell;
    FilteredTextDelegate* m_typedCell;
};
