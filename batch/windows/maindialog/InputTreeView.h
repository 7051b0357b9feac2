#pragma once

#include "batch/core/inputtree/InputTree.h"

#include <QTreeWidget>
#include <functional>
#include <unordered_map>

// The window of Duvid's input tree: it shows the items of an InputTree as
// the tree announces them, and hands the user's acts back to it. A click on
// a check box is passed to InputTree::click, which decides every state (the
// view never derives a state itself); the context menu removes the
// unchecked items or checks all; files dropped on the view are added when
// at least one of them is a file the tree takes from a drag.
class InputTreeView : public QTreeWidget {
public:
    explicit InputTreeView(QWidget* parent = nullptr);

    // What the tree must announce to the view; the counts go to the given
    // function.
    InputTreeEvents
    events(std::function<void(unsigned int current, unsigned int voltage)> countsChanged);
    // The tree whose items the view shows; set before the first click.
    void bindTree(InputTree& tree) { m_tree = &tree; }

    // The view's item of a tree item, null when it has none.
    QTreeWidgetItem* viewItem(InputItemId id) const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void insert(const InputItem& item);
    void remove(InputItemId id);
    void forget(QTreeWidgetItem* item);
    void showState(InputItemId id, StateCheckbox state);
    void onItemChanged(QTreeWidgetItem* item);
    static InputItemId idOf(const QTreeWidgetItem* item);

    InputTree* m_tree = nullptr;
    std::unordered_map<InputItemId, QTreeWidgetItem*> m_items;
    bool m_mirroring = false;
};
