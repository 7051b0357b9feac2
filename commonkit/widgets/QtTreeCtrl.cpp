#include "commonkit/widgets/QtTreeCtrl.h"

#include <QStandardItemModel>

QtTreeCtrl::QtTreeCtrl(QStandardItemModel& model) : m_model(model) {}

HTREEITEM QtTreeCtrl::handle(QStandardItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}

QStandardItem* QtTreeCtrl::standardItem(HTREEITEM item) const {
    return item == TVI_ROOT ? m_model.invisibleRootItem() : reinterpret_cast<QStandardItem*>(item);
}

HTREEITEM QtTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent) {
    auto* item = new QStandardItem(QString::fromStdString(text));
    item->setEditable(false);
    standardItem(parent)->appendRow(item);
    return handle(item);
}

bool QtTreeCtrl::DeleteItem(HTREEITEM item) {
    if (item == nullptr) {
        return false;
    }
    if (item == TVI_ROOT) {
        m_model.removeRows(0, m_model.rowCount());
        return true;
    }
    QStandardItem* target = standardItem(item);
    QStandardItem* parent = target->parent() == nullptr ? m_model.invisibleRootItem() : target->parent();
    parent->removeRow(target->row());
    return true;
}

HTREEITEM QtTreeCtrl::GetChildItem(HTREEITEM item) const {
    QStandardItem* parent = item == nullptr ? nullptr : standardItem(item);
    return parent == nullptr || parent->rowCount() == 0 ? nullptr : handle(parent->child(0));
}

HTREEITEM QtTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    if (item == nullptr || item == TVI_ROOT) {
        return nullptr;
    }
    QStandardItem* current = standardItem(item);
    QStandardItem* parent = current->parent() == nullptr ? m_model.invisibleRootItem() : current->parent();
    const int next = current->row() + 1;
    return next < parent->rowCount() ? handle(parent->child(next)) : nullptr;
}

HTREEITEM QtTreeCtrl::GetParentItem(HTREEITEM item) const {
    if (item == nullptr || item == TVI_ROOT) {
        return nullptr;
    }
    return handle(standardItem(item)->parent());
}

bool QtTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    return item != nullptr && standardItem(item)->hasChildren();
}

std::optional<std::string> QtTreeCtrl::GetItemText(HTREEITEM item) const {
    if (item == nullptr || item == TVI_ROOT) {
        return std::nullopt;
    }
    return standardItem(item)->text().toStdString();
}

unsigned int QtTreeCtrl::GetStateImage(HTREEITEM item) const {
    if (item == nullptr || item == TVI_ROOT) {
        return 0;
    }
    const QVariant state = standardItem(item)->data(Qt::CheckStateRole);
    if (!state.isValid()) {
        return 0;
    }
    switch (state.value<Qt::CheckState>()) {
    case Qt::Unchecked:
        return 1;
    case Qt::Checked:
        return 2;
    case Qt::PartiallyChecked:
        return 3;
    }
    return 0;
}

void QtTreeCtrl::SetStateImage(HTREEITEM item, unsigned int image) {
    if (item == nullptr || item == TVI_ROOT || image < 1 || image > 3) {
        return;
    }
    static constexpr Qt::CheckState s_states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    QStandardItem* target = standardItem(item);
    target->setCheckable(true);
    target->setCheckState(s_states[image - 1]);
}
