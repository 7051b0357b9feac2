#pragma once

#include "commonkit/TreeCtrl.h"

class QStandardItem;
class QStandardItemModel;

// The tree control of the tri-state check boxes over a Qt item model (shown
// in a QTreeView). Items are the model's QStandardItem objects; the state
// images map to Qt's check states: 1 unchecked, 2 checked, 3 partially
// checked. An item without a check state has no valid state image (0).
class QtTreeCtrl : public CTreeCtrl {
public:
    explicit QtTreeCtrl(QStandardItemModel& model);

    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent) override;
    bool DeleteItem(HTREEITEM item) override;
    HTREEITEM GetChildItem(HTREEITEM item) const override;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetParentItem(HTREEITEM item) const override;
    bool ItemHasChildren(HTREEITEM item) const override;
    std::optional<std::string> GetItemText(HTREEITEM item) const override;
    unsigned int GetStateImage(HTREEITEM item) const override;
    void SetStateImage(HTREEITEM item, unsigned int image) override;

    static HTREEITEM handle(QStandardItem* item);
    QStandardItem* standardItem(HTREEITEM item) const;

private:
    QStandardItemModel& m_model;
};
