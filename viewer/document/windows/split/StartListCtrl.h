#pragma once

#include "commonkit/Language.h"
#include "viewer/document/startlist/StartListModel.h"

#include <QTableView>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class StartListTableModel;

// The start grid of the split window: a row per device, then a row per
// start of it, 32 pixels high. The rows keep their own selection: a click
// selects a row (Ctrl adds it, Shift extends to it, a click on a selected
// row unselects it). The context menu checks or unchecks the selection,
// selects all rows or every device's start of a number asked for.
class StartListCtrl : public QTableView {
    Q_OBJECT

public:
    // Asks the user for a start number; none when cancelled.
    using StartNumberAsker = std::function<std::optional<int>(QWidget* parent)>;

    StartListCtrl(AppLanguage language, QWidget* parent = nullptr);

    // Shows the rows (none: an empty grid).
    void showRows(StartListModel* rows);
    // Shows the checks and the selection again after they changed elsewhere.
    void refresh();
    StartListTableModel& table() const { return *m_table; }

    // The start-number dialog unless replaced.
    void setStartNumberAsker(StartNumberAsker asker) { m_askStartNumber = std::move(asker); }
    // The context menu of the grid area, its items in the rows' order.
    std::unique_ptr<QMenu> makeContextMenu();
    void runMenuCommand(StartListModel::MenuCommand command);

signals:
    // The ticks of the starts may have changed.
    void keptStartsChanged();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showSelection();

    AppLanguage m_language;
    StartListTableModel* m_table;
    StartNumberAsker m_askStartNumber;
};
