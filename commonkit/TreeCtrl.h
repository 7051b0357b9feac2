#pragma once

#include <optional>
#include <string>

// An item of a tree control; null is no item.
struct TreeItem;
using HTREEITEM = TreeItem*;

// The invisible root above the top-level items.
extern HTREEITEM const TVI_ROOT;

// What the tri-state check boxes need of a tree control. The user-interface
// toolkit's binding implements it over its own tree model; the state image
// of an item is 1 unchecked, 2 checked, 3 not defined (0 or anything else:
// no valid check box).
class CTreeCtrl {
public:
    CTreeCtrl() = default;
    CTreeCtrl(const CTreeCtrl&) = delete;
    CTreeCtrl& operator=(const CTreeCtrl&) = delete;
    virtual ~CTreeCtrl() = default;

    // A new last child of the parent (TVI_ROOT: a top-level item).
    virtual HTREEITEM InsertItem(const std::string& text, HTREEITEM parent) = 0;
    // Deletes the item with its subtree (TVI_ROOT: every item).
    virtual bool DeleteItem(HTREEITEM item) = 0;

    // The first child (of TVI_ROOT: the first top-level item), the next
    // sibling and the parent (null for a top-level item).
    virtual HTREEITEM GetChildItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetNextSiblingItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetParentItem(HTREEITEM item) const = 0;
    virtual bool ItemHasChildren(HTREEITEM item) const = 0;

    // The item's text (UTF-8); nothing when the item's data cannot be read.
    virtual std::optional<std::string> GetItemText(HTREEITEM item) const = 0;

    virtual unsigned int GetStateImage(HTREEITEM item) const = 0;
    virtual void SetStateImage(HTREEITEM item, unsigned int image) = 0;
};
