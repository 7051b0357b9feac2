#pragma once

#include <QTreeWidget>

class StartCheckTree;

// The tree view of a StartCheckTree: a group item per channel kind, its
// project item, the devices and their starts, each with a check box that
// shows the model's check. A click on a box goes to the model, which decides
// the checks of the item, of the items below it and of its parents; the
// view then shows them all again. The items keep what identifies them in
// their data, never in their texts.
class StartCheckTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    // The item's channel kind, on every item.
    static constexpr int kindRole = Qt::UserRole;
    // The item's row in its group's rows; none on group and project items.
    static constexpr int rowRole = Qt::UserRole + 1;
    // The status id of a start item.
    static constexpr int statusIdRole = Qt::UserRole + 2;

    explicit StartCheckTreeWidget(QWidget* parent = nullptr);

    // Shows the model, which must outlive the view, and follows its checks.
    void setStartTree(StartCheckTree& tree);

private:
    void addGroupItems();
    void onItemChanged(QTreeWidgetItem* item);
    void showChecks();
    Qt::CheckState modelCheck(const QTreeWidgetItem& item) const;

    StartCheckTree* m_tree = nullptr;
    bool m_updating = false; // set while the view itself changes the checks
};
