#pragma once

#include "commonkit/Language.h"

#include <QTableView>

class RollAlongTableModel;
class ViewerPrompt;

// The grid of the roll-along dialog: the file name with a "..." button that
// picks the file, X and Y (or the offset and its orientation), Z, and a
// "Delete" button that removes the row. A key typed on an editable cell
// starts editing it with that key.
class RollAlongFilesCtrl : public QTableView {
    Q_OBJECT

public:
    RollAlongFilesCtrl(RollAlongTableModel& table, AppLanguage language, ViewerPrompt& prompt,
                       QWidget* parent = nullptr);

private:
    // Asks for the file of the cell; the path chosen becomes its text.
    void chooseFile(const QModelIndex& index);
    void deleteRow(const QModelIndex& index);

    RollAlongTableModel& m_table;
    AppLanguage m_language;
    ViewerPrompt& m_prompt;
};
