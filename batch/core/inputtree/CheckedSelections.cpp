/*
 * Turns the checked leaves of one branch into selections grouped by file path. collectInto walks
 * down from the branch root, and for each checked leaf selectionOf climbs back up through the
 * parents, fillFromItem adding what each level knows. A number too large for its field throws
 * std::out_of_range, which collectInto catches per leaf, so the other leaves are still collected.
 */
#include "batch/core/inputtree/CheckedSelections.h"

#include "journal/Journal.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// The bound itself is refused because s_no_id is the value kept for "no id". The test precedes the
// cast, which would turn 4294967296 into 0, a valid-looking id.
std::uint32_t checkedRecordId(std::uint64_t id) {
    if (id >= Paths::s_no_id) {
        throw std::out_of_range("its record id " + std::to_string(id) + " does not fit in 32 bits");
    }
    return static_cast<std::uint32_t>(id);
}

std::int32_t checkedIndex(std::uint64_t index) {
    if (index > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::out_of_range("its index " + std::to_string(index) + " does not fit in 32 bits");
    }
    return static_cast<std::int32_t>(index);
}

// Takes what one item of the leaf's line tells of the selection.
void fillFromItem(Paths& selection, const InputItem& item) {
    switch (item.kind) {
    case InputItemKind::file:
        selection.setFilePath(item.text);
        break;
    case InputItemKind::device:
        selection.setName(item.text);
        break;
    case InputItemKind::start:
        selection.setStart(checkedIndex(item.index));
        selection.setIdStatus(checkedRecordId(item.recordId));
        break;
    case InputItemKind::channel:
        selection.setNumChannel(checkedIndex(item.index));
        selection.setIdChannel(checkedRecordId(item.recordId));
        break;
    case InputItemKind::branch:
        break;
    }
}

// Needs a branch item above the leaf, since the climb has no other end. The loop stops on that
// branch, whose text then serves as the name for results.
Paths selectionOf(const InputTreeItems& items, const InputItem& leaf, InputBranch branch) {
    Paths selection;
    const InputItem* item = &leaf;
    for (; item->kind != InputItemKind::branch; item = items.find(item->parent)) {
        fillFromItem(selection, *item);
    }
    if (branch == InputBranch::Result) {
        selection.setName(item->text);
    }
    return selection;
}

// The texts of the leaf's line below its branch, for a message.
std::string describe(const InputTreeItems& items, const InputItem& leaf) {
    std::string line = leaf.text;
    for (const InputItem* item = items.find(leaf.parent); item->kind != InputItemKind::branch;
         item = items.find(item->parent)) {
        line = item->text + " / " + line;
    }
    return line;
}

void collectInto(FileSelections& selections, const InputTreeItems& items, const InputItem& item,
                 InputBranch branch) {
    // The state is looked at on childless items alone; a parent that is partly checked, or even
    // unchecked, is still descended into.
    if (item.kind != InputItemKind::branch && item.children.empty() &&
        item.state == StateCheckbox::checked) {
        try {
            // Built before the map is touched, so a refused leaf does not leave an empty entry for
            // its file.
            Paths selection = selectionOf(items, item, branch);
            selections[selection.getFilePath()].push_back(std::move(selection));
        } catch (const std::out_of_range& refused) {
            Journal::error() << "not selected: " << describe(items, item) << " : " << refused.what()
                             << std::endl;
        }
    }
    for (const InputItemId child : item.children) {
        collectInto(selections, items, *items.find(child), branch);
    }
}

} // namespace

FileSelections collectCheckedPaths(const InputTreeItems& items, InputItemId branchRoot,
                                   InputBranch branch) {
    FileSelections selections;
    if (const InputItem* root = items.find(branchRoot)) {
        collectInto(selections, items, *root, branch);
    }
    return selections;
}
