/*
 * Shows the start tree as nested check boxes, from group to project, device and start, and passes
 * clicks back to it. The StartCheckTree decides the ticks: a click is forwarded by kind and row,
 * then the boxes are all set again from its state. Data roles on the items hold the kind and row
 * that lead back to the tree's entry.
 */
#include "viewer/document/windows/timecorrection/StartCheckTreeWidget.h"

#include "viewer/document/timecorrection/StartCheckTree.h"

#include <QHeaderView>
#include <QTreeWidgetItemIterator>

namespace {

Qt::CheckState toCheckState(int check) {
    switch (check) {
    case StartListModel::checked:
        return Qt::Checked;
    case StartListModel::mixed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

Channel_Data_t kindOf(const QTreeWidgetItem& item) {
    return static_cast<Channel_Data_t>(item.data(0, StartCheckTreeWidget::kindRole).toInt());
}

QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const std::string& text, Channel_Data_t kind) {
    auto* item = new QTreeWidgetItem(parent, {QString::fromStdString(text)});
    // Without the auto-tristate flag Qt doesn't pass ticks between parents and children, which
    // leaves that to the tree.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setData(0, StartCheckTreeWidget::kindRole, static_cast<int>(kind));
    return item;
}

} // namespace

StartCheckTreeWidget::StartCheckTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    // One column as wide as its longest text, scrolled sideways when needed.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int) { onItemChanged(item); });
}

// Keeps a pointer to the tree, which must outlive its use here.
void StartCheckTreeWidget::setStartTree(StartCheckTree& tree) {
    m_tree = &tree;
    // Writing an item's data also emits itemChanged. A new item has no tick yet, so without this
    // flag it could pass for a click that unticked a checked group.
    m_updating = true;
    clear();
    addGroupItems();
    showChecks();
    expandAll();
    m_updating = false;
}

void StartCheckTreeWidget::addGroupItems() {
    for (const auto& [kind, group] : m_tree->groups()) {
        QTreeWidgetItem* groupItem = addItem(invisibleRootItem(), group.title, kind);
        QTreeWidgetItem* projectItem = addItem(groupItem, group.projectPath, kind);
        // A device row must come before its starts, because they are hung under the last device
        // item made.
        QTreeWidgetItem* deviceItem = nullptr;
        for (long row = 0; row < group.rows.rowCount(); ++row) {
            const StartListModel::Row& shown = group.rows.row(row);
            QTreeWidgetItem* item = nullptr;
            if (group.rows.isDeviceRow(row)) {
                deviceItem = addItem(projectItem, shown.deviceName, kind);
                item = deviceItem;
            } else {
                item = addItem(deviceItem, shown.startLabel, kind);
            }
            item->setData(0, rowRole, static_cast<qlonglong>(row));
            if (const auto start = group.starts.find(row); start != group.starts.end())
                item->setData(0, statusIdRole, static_cast<qulonglong>(start->second.statusId));
        }
    }
}

Qt::CheckState StartCheckTreeWidget::modelCheck(const QTreeWidgetItem& item) const {
    const QVariant row = item.data(0, rowRole);
    // Group and project items carry no row, so both show the check of the whole group.
    if (!row.isValid())
        return toCheckState(m_tree->groupCheck(kindOf(item)));
    return toCheckState(m_tree->groups().at(kindOf(item)).rows.row(row.toLongLong()).check);
}

// A state equal to the model's means that something other than the tick changed, so there is no
// click to forward.
void StartCheckTreeWidget::onItemChanged(QTreeWidgetItem* item) {
    if (m_updating || item->checkState(0) == modelCheck(*item))
        return;
    const QVariant row = item->data(0, rowRole);
    if (row.isValid())
        m_tree->clickRow(kindOf(*item), row.toLongLong());
    else
        m_tree->clickGroup(kindOf(*item));
    // One click can change the boxes above and below it, so the whole tree is refreshed, with the
    // signal handler muted meanwhile.
    m_updating = true;
    showChecks();
    m_updating = false;
}

void StartCheckTreeWidget::showChecks() {
    for (QTreeWidgetItemIterator item(this); *item; ++item)
        (*item)->setCheckState(0, modelCheck(**item));
}
