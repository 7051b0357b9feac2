/*
 * Keeps the input tree's items in memory behind the tree control interface, so the tri-state rules
 * can run on them without a window. Each item lives in a node of its own, owned by a map keyed by
 * id; a handle is simply that node's address. Parents and children refer to each other by id, and
 * a node's row repeats its position in the parent's child list. The events for additions, removals
 * and state changes fire after the items have been updated.
 */
#include "batch/core/inputtree/InputTreeItems.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// The state of a valid state image (1 unchecked, 2 checked, 3 not defined).
std::optional<StateCheckbox> stateOfImage(unsigned int image) {
    switch (image) {
    case 1:
        return StateCheckbox::unchecked;
    case 2:
        return StateCheckbox::checked;
    case 3:
        return StateCheckbox::notDefined;
    default:
        return std::nullopt;
    }
}

} // namespace

InputTreeItems::InputTreeItems(InputTreeEvents events) : m_events(std::move(events)) {}

InputItemId InputTreeItems::add(InputItemId parent, InputItemKind kind, const std::string& text,
                                std::uint64_t recordId, std::uint64_t index) {
    // The reference survives later insertions, because the map owns nodes through pointers and a
    // rehash does not move them. An unknown parent id makes handle() throw std::out_of_range
    // before anything is inserted.
    Node& added = *node(InsertItem(text, handle(parent)));
    added.item.kind = kind;
    added.item.recordId = recordId;
    added.item.index = index;
    // Set while announced is still false, so SetStateImage sends no stateChanged; the inserted
    // event below already carries the final state.
    TreeViewTriStateManager::setStateItem(*this, handle(added.item.id), StateCheckbox::checked);
    added.announced = true;
    if (m_events.inserted) {
        m_events.inserted(added.item);
    }
    return added.item.id;
}

const InputItem* InputTreeItems::find(InputItemId id) const {
    const auto found = m_nodes.find(id);
    return found == m_nodes.end() ? nullptr : &found->second->item;
}

HTREEITEM InputTreeItems::handle(InputItemId id) const {
    return id == s_no_item ? TVI_ROOT : reinterpret_cast<HTREEITEM>(&nodeOf(id));
}

InputItemId InputTreeItems::idOf(HTREEITEM item) const {
    const Node* found = node(item);
    return found == nullptr ? s_no_item : found->item.id;
}

HTREEITEM InputTreeItems::InsertItem(const std::string& text, HTREEITEM parent) {
    Node* parentNode = node(parent);
    // TVI_ROOT passes, since node() maps it to the root node; a null handle is refused.
    if (parentNode == nullptr) {
        throw std::invalid_argument("no parent to insert under");
    }
    auto inserted = std::make_unique<Node>();
    inserted->item.id = ++m_lastId;
    inserted->item.parent = parentNode->item.id;
    inserted->item.text = text;
    // Taken before the push: the first child gets row 0, the third row 2.
    inserted->row = parentNode->item.children.size();
    parentNode->item.children.push_back(inserted->item.id);
    Node* raw = inserted.get();
    m_nodes.emplace(raw->item.id, std::move(inserted));
    return reinterpret_cast<HTREEITEM>(raw);
}

bool InputTreeItems::DeleteItem(HTREEITEM item) {
    if (item == nullptr) {
        return false;
    }
    if (item == TVI_ROOT) {
        // Removing from the back leaves the rows of the remaining branches as they are; each
        // branch gets its own removed event.
        while (!m_root.item.children.empty()) {
            DeleteItem(handle(m_root.item.children.back()));
        }
        return true;
    }
    const InputItemId id = node(item)->item.id;
    std::vector<InputItemId>& siblings = nodeOf(node(item)->item.parent).item.children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), id));
    // Rows must match the positions again, as GetNextSiblingItem relies on them: after row 1 of
    // four goes, rows 2 and 3 become 1 and 2.
    for (std::size_t row = 0; row < siblings.size(); ++row) {
        nodeOf(siblings[row]).row = row;
    }
    erase(id);
    // The subtree is already gone here, so find(id) returns null to the listener.
    if (m_events.removed) {
        m_events.removed(id);
    }
    return true;
}

HTREEITEM InputTreeItems::GetChildItem(HTREEITEM item) const {
    const Node* parent = node(item);
    return parent == nullptr || parent->item.children.empty()
               ? nullptr
               : handle(parent->item.children.front());
}

HTREEITEM InputTreeItems::GetNextSiblingItem(HTREEITEM item) const {
    const Node* current = node(item);
    if (current == nullptr || current == &m_root) {
        return nullptr;
    }
    const std::vector<InputItemId>& siblings = nodeOf(current->item.parent).item.children;
    return current->row + 1 < siblings.size() ? handle(siblings[current->row + 1]) : nullptr;
}

HTREEITEM InputTreeItems::GetParentItem(HTREEITEM item) const {
    const Node* current = node(item);
    // A branch reports no parent, so a walk up the ancestors ends there and does not reach the
    // invisible root.
    if (current == nullptr || current == &m_root || current->item.parent == s_no_item) {
        return nullptr;
    }
    return handle(current->item.parent);
}

bool InputTreeItems::ItemHasChildren(HTREEITEM item) const {
    const Node* current = node(item);
    return current != nullptr && !current->item.children.empty();
}

std::optional<std::string> InputTreeItems::GetItemText(HTREEITEM item) const {
    const Node* current = node(item);
    if (current == nullptr || current == &m_root) {
        return std::nullopt;
    }
    return current->item.text;
}

unsigned int InputTreeItems::GetStateImage(HTREEITEM item) const {
    const Node* current = node(item);
    return current == nullptr || current == &m_root ? 0 : current->stateImage;
}

void InputTreeItems::SetStateImage(HTREEITEM item, unsigned int image) {
    Node* current = node(item);
    // stateImage starts at 0, so the first set to checked gets through even though item.state
    // already defaults to checked.
    if (current == nullptr || current == &m_root || current->stateImage == image) {
        return;
    }
    current->stateImage = image;
    const std::optional<StateCheckbox> state = stateOfImage(image);
    // An image outside 1 to 3 is stored, but item.state keeps its last value and nothing is
    // announced.
    if (!state) {
        return;
    }
    current->item.state = *state;
    if (current->announced && m_events.stateChanged) {
        m_events.stateChanged(current->item.id, *state);
    }
}

InputTreeItems::Node* InputTreeItems::node(HTREEITEM item) const {
    if (item == TVI_ROOT) {
        return &m_root;
    }
    // A null handle stays null. Nothing is looked up, so the handle must belong to an item still
    // in the tree.
    return reinterpret_cast<Node*>(item);
}

InputTreeItems::Node& InputTreeItems::nodeOf(InputItemId id) const {
    if (id == s_no_item) {
        return m_root;
    }
    return *m_nodes.at(id);
}

void InputTreeItems::erase(InputItemId id) {
    // Erasing a child leaves this list untouched, so the loop stays valid; the node itself goes
    // last.
    for (const InputItemId child : nodeOf(id).item.children) {
        erase(child);
    }
    m_nodes.erase(id);
}
