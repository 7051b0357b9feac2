#pragma once

#include "commonkit/TreeCtrl.h"

#include <string>
#include <vector>

// The state of an item's check box.
enum class StateCheckbox : int {
    checked = 0,
    unchecked = 1,
    notDefined = 2,  // some children checked
};

// Tri-state check boxes over a tree: folders show whether all, none or some
// of the files below them are chosen.
namespace TreeViewTriStateManager {

// A new last child of the parent with the state.
HTREEITEM insertItem(CTreeCtrl& tree, const std::string& text, HTREEITEM parent, StateCheckbox state);

// Deletes the item's children and the item (for TVI_ROOT only the top-level
// items).
void removeItems(CTreeCtrl& tree, HTREEITEM item);

// Deletes, depth first, every unchecked item below item when the two
// parallel lists are not empty, and sets to null each handle whose text
// equals a deleted item's text. Nothing when the lists differ in size.
void removeUncheckItems(CTreeCtrl& tree, HTREEITEM item, std::vector<HTREEITEM>& handles,
                        const std::vector<std::string>& texts);

// Gives the item and its whole subtree the state.
void checkItems(CTreeCtrl& tree, HTREEITEM item, StateCheckbox state);

// The checked leaves of the subtree.
unsigned int getNbCheckItems(const CTreeCtrl& tree, HTREEITEM item);

// Makes the item and every ancestor not defined.
void setNotDefinedCheckItem(CTreeCtrl& tree, HTREEITEM item);

// After the user changed the item: each parent whose children agree (checked
// or not) takes the item's state with its subtree, and the walk goes up;
// the first parent whose children disagree becomes, with its ancestors, not
// defined.
void updateParentStateItem(CTreeCtrl& tree, HTREEITEM item);

// Throw std::runtime_error "item is null" for a null item and "Not valid
// state" for an item without a valid state image.
StateCheckbox getStateItem(const CTreeCtrl& tree, HTREEITEM item);
bool isItemCheck(const CTreeCtrl& tree, HTREEITEM item);

void setStateItem(CTreeCtrl& tree, HTREEITEM item, StateCheckbox state);

// Whether the parent already lists the file (an item whose text holds the
// path without its extension, followed by an extension or nothing). A raw
// recording (".irw", ".vrw") or a project (".h5") whose converted or older
// form is listed deletes that item and gives false, so that the caller
// lists the file in its place.
bool listContainsString(CTreeCtrl& tree, const std::string& filePath, HTREEITEM parent);

}  // namespace TreeViewTriStateManager
