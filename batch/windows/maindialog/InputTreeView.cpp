/*
 * Mirrors an InputTree in a tree widget. The tree's events create, delete and re-check the view's
 * items, which m_items finds by id; the user's clicks, menu choices and drops go the other way, as
 * calls on the tree. Qt reports a changed check state whoever set it, so m_mirroring marks the
 * changes that come from the tree and keeps them from going back as clicks. Until bindTree has
 * been called, clicks, drops and the context menu do nothing.
 */
#include "batch/windows/maindialog/InputTreeView.h"

#include "batch/windows/maindialog/FileDrops.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

namespace {

Qt::CheckState checkStateOf(StateCheckbox state) {
    switch (state) {
    case StateCheckbox::checked:
        return Qt::Checked;
    case StateCheckbox::unchecked:
        return Qt::Unchecked;
    case StateCheckbox::notDefined:
        return Qt::PartiallyChecked;
    }
    // Reached only by a value outside the enumerators, which then shows as unchecked.
    return Qt::Unchecked;
}

// The view's state changes made by the program, not by the user.
class Mirroring {
public:
    // Keeps the former value instead of assuming false, so the end of a nested guard leaves the
    // flag set for the outer one.
    explicit Mirroring(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~Mirroring() { m_flag = m_previous; }

private:
    bool& m_flag;
    bool m_previous;
};

// Offers the link effect for the files the tree takes from a drag.
template <class Event> void offerLink(Event* event) {
    // The drag's source must allow a link: a drag that offers only copy or move is ignored even
    // when its files fit.
    if ((event->possibleActions() & Qt::LinkAction) &&
        treeTakesDrag(droppedLocalFiles(*event->mimeData()))) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace

InputTreeView::InputTreeView(QWidget* parent) : QTreeWidget(parent) {
    setObjectName("inputTree");
    setHeaderHidden(true);
    setColumnCount(1);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    // The signal also comes for changes of text, data and flags; onItemChanged sorts out the check
    // states.
    connect(this, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int) { onItemChanged(item); });
}

// The callbacks hold this view, so it must outlive every call the tree makes through them.
InputTreeEvents InputTreeView::events(
    std::function<void(unsigned int current, unsigned int voltage)> countsChanged) {
    return {
        .inserted = [this](const InputItem& item) { insert(item); },
        .removed = [this](InputItemId id) { remove(id); },
        .stateChanged = [this](InputItemId id, StateCheckbox state) { showState(id, state); },
        .countsChanged = std::move(countsChanged),
    };
}

QTreeWidgetItem* InputTreeView::viewItem(InputItemId id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

void InputTreeView::insert(const InputItem& item) {
    // The new item is in the widget from its construction, so each setter below can emit
    // itemChanged; the guard must stand before them.
    const Mirroring mirroring(m_mirroring);
    // A parent id without a view item puts the new item at the top level, so a parent has to be
    // announced before its children.
    QTreeWidgetItem* parent = viewItem(item.parent);
    auto* shown = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    shown->setText(0, QString::fromStdString(item.text));
    shown->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(item.id));
    shown->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    shown->setCheckState(0, checkStateOf(item.state));
    m_items[item.id] = shown;
}

void InputTreeView::remove(InputItemId id) {
    QTreeWidgetItem* item = viewItem(id);
    if (!item)
        return;
    // The map entries go first: forget walks the children and reads their ids, and the delete
    // destroys the whole branch.
    forget(item);
    delete item;
}

void InputTreeView::forget(QTreeWidgetItem* item) {
    for (int child = 0; child < item->childCount(); ++child)
        forget(item->child(child));
    m_items.erase(idOf(item));
}

void InputTreeView::showState(InputItemId id, StateCheckbox state) {
    if (QTreeWidgetItem* item = viewItem(id)) {
        const Mirroring mirroring(m_mirroring);
        item->setCheckState(0, checkStateOf(state));
    }
}

// A check state that the program did not set is the user's click; the tree
// then sets the states, this item's included.
void InputTreeView::onItemChanged(QTreeWidgetItem* item) {
    if (m_mirroring || !m_tree)
        return;
    const InputItem* treeItem = m_tree->items().find(idOf(item));
    // The box has already changed when the signal comes, so a difference from the tree's state
    // marks a click. If the tree holds checked and the user clears the box, Unchecked meets
    // Checked and click is called; equal states mean that something else changed.
    if (treeItem && item->checkState(0) != checkStateOf(treeItem->state))
        m_tree->click(treeItem->id);
}

InputItemId InputTreeView::idOf(const QTreeWidgetItem* item) {
    return item->data(0, Qt::UserRole).toULongLong();
}

void InputTreeView::dragEnterEvent(QDragEnterEvent* event) {
    offerLink(event);
}

void InputTreeView::dragMoveEvent(QDragMoveEvent* event) {
    offerLink(event);
}

void InputTreeView::dropEvent(QDropEvent* event) {
    const std::vector<std::string> files = droppedLocalFiles(*event->mimeData());
    if (!m_tree || !(event->possibleActions() & Qt::LinkAction) || !treeTakesDrag(files)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::LinkAction);
    event->accept();
    for (const std::string& file : files)
        m_tree->addPath(file);
}

void InputTreeView::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_tree)
        return;
    QMenu menu(this);
    menu.addAction("Remove all uncheck elements", [this] { m_tree->removeUnchecked(); });
    menu.addSeparator();
    menu.addAction("Check all elements", [this] { m_tree->checkAll(); });
    menu.exec(event->globalPos());
}
