#pragma once

#include "commonkit/TreeCtrl.h"
#include "commonkit/TreeViewTriStateManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The id of an item of the input tree; ids are never reused.
using InputItemId = std::uint64_t;
// No item; as a parent, the invisible root above the branches.
inline constexpr InputItemId s_no_item = 0;

enum class InputItemKind { branch, file, device, start, channel };

// One item as the view shows it. A project's device, start and channel
// items keep the record id of their device, status or channel, and a start
// or channel its index within its device or start.
struct InputItem {
    InputItemId id = s_no_item;
    InputItemId parent = s_no_item;
    InputItemKind kind = InputItemKind::file;
    std::string text;
    std::uint64_t recordId = 0;
    std::uint64_t index = 0;
    StateCheckbox state = StateCheckbox::checked;
    std::vector<InputItemId> children;
};

// What the view hears of each change, in the order of the changes. An item
// is announced once it has its text, data and state; a removal is
// announced for the top item of the removed subtree only.
struct InputTreeEvents {
    std::function<void(const InputItem&)> inserted;
    std::function<void(InputItemId)> removed;
    std::function<void(InputItemId, StateCheckbox)> stateChanged;
    std::function<void(unsigned int current, unsigned int voltage)> countsChanged;
};

// The items of the input tree, without windows: the tree control over which
// TreeViewTriStateManager's rules run. Handles point to the items; the
// invisible root is TVI_ROOT.
class InputTreeItems : public CTreeCtrl {
public:
    explicit InputTreeItems(InputTreeEvents events);

    // Inserts a checked last child of the parent and announces it.
    InputItemId add(InputItemId parent, InputItemKind kind, const std::string& text,
                    std::uint64_t recordId = 0, std::uint64_t index = 0);
    // The item, or null when there is none of that id.
    const InputItem* find(InputItemId id) const;
    // The top-level items (the branches), in tree order.
    const std::vector<InputItemId>& topLevel() const { return m_root.item.children; }

    HTREEITEM handle(InputItemId id) const;
    InputItemId idOf(HTREEITEM item) const;
    const InputTreeEvents& events() const { return m_events; }

    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent) override;
    bool DeleteItem(HTREEITEM item) override;
    HTREEITEM GetChildItem(HTREEITEM item) const override;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetParentItem(HTREEITEM item) const override;
    bool ItemHasChildren(HTREEITEM item) const override;
    std::optional<std::string> GetItemText(HTREEITEM item) const override;
    unsigned int GetStateImage(HTREEITEM item) const override;
    void SetStateImage(HTREEITEM item, unsigned int image) override;

private:
    struct Node {
        InputItem item;
        std::size_t row = 0;         // position among the parent's children
        unsigned int stateImage = 0; // 0 until the state is set
        bool announced = false;
    };

    Node* node(HTREEITEM item) const;
    Node& nodeOf(InputItemId id) const;
    void erase(InputItemId id);

    InputTreeEvents m_events;
    mutable Node m_root;
    std::unordered_map<InputItemId, std::unique_ptr<Node>> m_nodes;
    InputItemId m_lastId = s_no_item;
};
