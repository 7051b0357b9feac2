#include "commonkit/TreeViewTriStateManager.h"

#include "commonkit/StoredNames.h"
#include "commonkit/TextUtilities.h"

#include <stdexcept>

namespace TreeViewTriStateManager {
namespace {

constexpr unsigned int s_image_unchecked = 1;
constexpr unsigned int s_image_checked = 2;
constexpr unsigned int s_image_not_defined = 3;

// The children of an item whose data can be read, in order, with their texts.
std::vector<std::pair<HTREEITEM, std::string>> readableChildren(const CTreeCtrl& tree,
                                                                HTREEITEM item) {
    std::vector<std::pair<HTREEITEM, std::string>> children;
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr;
         child = tree.GetNextSiblingItem(child)) {
        if (std::optional<std::string> text = tree.GetItemText(child)) {
            children.emplace_back(child, std::move(*text));
        }
    }
    return children;
}

void requireItem(HTREEITEM item) {
    if (item == nullptr) {
        throw std::runtime_error("item is null");
    }
}

// The text holds the base followed by an extension or by nothing: "line1"
// is found in "line1.iab" but not in "line10.iab".
bool holdsBase(const std::string& text, const std::string& base) {
    if (base.empty()) {
        return true;
    }
    for (std::size_t at = text.find(base); at != std::string::npos; at = text.find(base, at + 1)) {
        const std::size_t end = at + base.size();
        if (end == text.size() || text[end] == '.') {
            return true;
        }
    }
    return false;
}

} // namespace

HTREEITEM insertItem(CTreeCtrl& tree, const std::string& text, HTREEITEM parent,
                     StateCheckbox state) {
    HTREEITEM item = tree.InsertItem(text, parent);
    setStateItem(tree, item, state);
    return item;
}

void removeItems(CTreeCtrl& tree, HTREEITEM item) {
    if (item == nullptr) {
        return;
    }
    for (const auto& [child, text] : readableChildren(tree, item)) {
        tree.DeleteItem(child);
    }
    if (item != TVI_ROOT) {
        tree.DeleteItem(item);
    }
}

void removeUncheckItems(CTreeCtrl& tree, HTREEITEM item, std::vector<HTREEITEM>& handles,
                        const std::vector<std::string>& texts) {
    if (item == nullptr || handles.size() != texts.size()) {
        return;
    }
    for (const auto& [child, text] : readableChildren(tree, item)) {
        removeUncheckItems(tree, child, handles, texts);
        if (getStateItem(tree, child) != StateCheckbox::unchecked || handles.empty()) {
            continue;
        }
        tree.DeleteItem(child);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            if (texts[k] == text) {
                handles[k] = nullptr;
            }
        }
    }
}

void checkItems(CTreeCtrl& tree, HTREEITEM item, StateCheckbox state) {
    if (item == nullptr) {
        return;
    }
    setStateItem(tree, item, state);
    for (const auto& [child, text] : readableChildren(tree, item)) {
        checkItems(tree, child, state);
    }
}

unsigned int getNbCheckItems(const CTreeCtrl& tree, HTREEITEM item) {
    if (item == nullptr) {
        return 0;
    }
    unsigned int count =
        item != TVI_ROOT && !tree.ItemHasChildren(item) && isItemCheck(tree, item) ? 1 : 0;
    for (const auto& [child, text] : readableChildren(tree, item)) {
        count += getNbCheckItems(tree, child);
    }
    return count;
}

void setNotDefinedCheckItem(CTreeCtrl& tree, HTREEITEM item) {
    for (; item != nullptr && item != TVI_ROOT; item = tree.GetParentItem(item)) {
        setStateItem(tree, item, StateCheckbox::notDefined);
    }
}

void updateParentStateItem(CTreeCtrl& tree, HTREEITEM item) {
    if (item == nullptr) {
        return;
    }
    for (HTREEITEM current = item;;) {
        HTREEITEM parent = tree.GetParentItem(current);
        if (parent == nullptr) {
            return;
        }
        requireItem(tree.GetChildItem(parent));
        const bool firstChecked = isItemCheck(tree, tree.GetChildItem(parent));
        for (const auto& [child, text] : readableChildren(tree, parent)) {
            if (isItemCheck(tree, child) != firstChecked) {
                setNotDefinedCheckItem(tree, parent);
                return;
            }
        }
        checkItems(tree, parent, getStateItem(tree, current));
        current = parent;
    }
}

StateCheckbox getStateItem(const CTreeCtrl& tree, HTREEITEM item) {
    requireItem(item);
    switch (tree.GetStateImage(item)) {
    case s_image_unchecked:
        return StateCheckbox::unchecked;
    case s_image_checked:
        return StateCheckbox::checked;
    case s_image_not_defined:
        return StateCheckbox::notDefined;
    default:
        throw std::runtime_error("Not valid state");
    }
}

bool isItemCheck(const CTreeCtrl& tree, HTREEITEM item) {
    return getStateItem(tree, item) == StateCheckbox::checked;
}

void setStateItem(CTreeCtrl& tree, HTREEITEM item, StateCheckbox state) {
    switch (state) {
    case StateCheckbox::checked:
        tree.SetStateImage(item, s_image_checked);
        break;
    case StateCheckbox::unchecked:
        tree.SetStateImage(item, s_image_unchecked);
        break;
    case StateCheckbox::notDefined:
        tree.SetStateImage(item, s_image_not_defined);
        break;
    }
}

bool listContainsString(CTreeCtrl& tree, const std::string& filePath, HTREEITEM parent) {
    if (parent == nullptr || !tree.ItemHasChildren(parent)) {
        return false;
    }
    const std::string base = CommonKit::removeExtension(filePath);
    const std::string extension = CommonKit::tolower(CommonKit::fileExtension(filePath));
    for (const auto& [child, text] : readableChildren(tree, parent)) {
        if (!holdsBase(text, base)) {
            continue;
        }
        const std::string listed = CommonKit::tolower(text);
        const bool replaced = (extension == ".irw" && listed.find(".iab") != std::string::npos) ||
                              (extension == ".vrw" && (listed.find(".vmn") != std::string::npos ||
                                                       listed.find(".jnr") != std::string::npos)) ||
                              (extension == ".h5" && listed.find(".h5") != std::string::npos);
        if (replaced) {
            tree.DeleteItem(child);
            return false;
        }
        return true;
    }
    return false;
}

} // namespace TreeViewTriStateManager
