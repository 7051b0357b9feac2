/*
 * Keeps the three-branch tree of input files: it lists paths and projects, tracks the tri-state
 * check boxes and hands out the checked selections. A path goes by its kind either straight under
 * a branch as a file item or, for a project, through the project reader into device, start and
 * channel items. m_roots holds the id of each branch's root, or s_no_item while the branch does
 * not exist; whatever removes items has to bring it up to date before the counts are taken. The
 * operations that change items or states end in countsChanged, which reports to the listener.
 */
#include "batch/core/inputtree/InputTree.h"

#include "batch/core/inputtree/DuplicateRule.h"
#include "batch/core/inputtree/FolderScan.h"
#include "batch/core/inputtree/InputTreeStrings.h"
#include "commonkit/TreeViewTriStateManager.h"
#include "journal/Journal.h"
#include "setupdialogs/selection/AssociatedJnr.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <utility>

namespace tsm = TreeViewTriStateManager;

namespace {

constexpr std::array<InputBranch, 3> s_branches{InputBranch::Current, InputBranch::Voltage,
                                                InputBranch::Result};

// The enum value is the index into m_roots and m_branchTexts: Current 0, Voltage 1, Result 2.
// Reordering the enum means reordering the texts in the constructor.
std::size_t slot(InputBranch branch) {
    return static_cast<std::size_t>(branch);
}

// What the children of an item say of it: checked when all are, unchecked
// when all are, else not defined.
StateCheckbox stateOfChildren(const InputTreeItems& items, const InputItem& parent) {
    const auto childState = [&](InputItemId child) { return items.find(child)->state; };
    const auto all = [&](StateCheckbox state) {
        return std::all_of(parent.children.begin(), parent.children.end(),
                           [&](InputItemId child) { return childState(child) == state; });
    };
    if (all(StateCheckbox::checked)) {
        return StateCheckbox::checked;
    }
    return all(StateCheckbox::unchecked) ? StateCheckbox::unchecked : StateCheckbox::notDefined;
}

} // namespace

// The branch texts are loaded in slot order, Current, Voltage, Result. The start label ends inside
// an open parenthesis, which startText closes after the number.
InputTree::InputTree(AppLanguage language, UserPrompt& prompt, InputTreeEvents events,
                     ProjectReader readProject)
    : m_prompt(prompt), m_readProject(std::move(readProject)),
      m_items(std::move(events)), m_branchTexts{loadInputTreeText(language, inputTreeEntry(35)),
                                                loadInputTreeText(language, inputTreeEntry(34)),
                                                loadInputTreeText(language, inputTreeEntry(122))},
      m_startLabel(loadInputTreeText(language, inputTreeEntry(32)) + " (" +
                   loadInputTreeText(language, inputTreeEntry(22))),
      m_channelLabel(loadInputTreeText(language, inputTreeEntry(33)) + " ") {}

// The branch is created before the duplicate check, and a replaced file may leave it empty for a
// moment; the new file then fills it. Pruning therefore waits until the end.
void InputTree::addPath(const std::string& path) {
    const InputFileKind kind = inputFileKind(path);
    if (kind == InputFileKind::Project) {
        addProject(path);
    } else if (kind != InputFileKind::Ignored) {
        const InputItemId root = branchCreated(branchOf(kind));
        if (!listsAlready(m_items, root, path)) {
            m_items.add(root, InputItemKind::file, path);
        }
    }
    removeEmptyBranches();
    countsChanged();
}

std::vector<std::string> InputTree::addFolder(const std::string& folder) {
    FolderScan scan = scanFolder(folder);
    // The byte order of the set matters to the duplicate rule: "a.iab" comes before "a.irw" and is
    // replaced by it, while "a.jnr" comes before "a.vmn" and keeps its place, so the latter is not
    // listed.
    for (const std::string& file : scan.files) {
        addPath(file);
    }
    return std::move(scan.problems);
}

std::vector<std::string> InputTree::addAssociatedJnr(const std::string& tmqPath) {
    const std::filesystem::path folder = std::filesystem::path(tmqPath).parent_path();
    try {
        for (const auto& [name, belongs] : om_utils::listAssociatedJnr(tmqPath)) {
            if (belongs) {
                // The listing gives names without their folder, so the folder of the result file
                // is put back in front.
                addPath((folder / name).string());
            }
        }
    } catch (const std::filesystem::filesystem_error& failure) {
        std::string problem = "cannot list the JNR files of " + tmqPath + " : " + failure.what();
        Journal::error() << problem << std::endl;
        return {problem};
    }
    return {};
}

void InputTree::click(InputItemId item) {
    const HTREEITEM handle = m_items.handle(item);
    // A partly checked item counts as not unchecked, so a click on it clears it.
    const bool checks = tsm::getStateItem(m_items, handle) == StateCheckbox::unchecked;
    tsm::checkItems(m_items, handle, checks ? StateCheckbox::checked : StateCheckbox::unchecked);
    // Comes after the item's own change, because the ancestors' states are worked out from their
    // children.
    updateAncestors(item);
    countsChanged();
}

void InputTree::removeBranch(InputBranch branch) {
    dropBranch(branch);
    countsChanged();
}

void InputTree::removeUnchecked() {
    // Both vectors skip a missing branch together, so that each text stays at the same position as
    // its root.
    std::vector<HTREEITEM> roots;
    std::vector<std::string> texts;
    for (const InputBranch branch : s_branches) {
        if (m_roots[slot(branch)] != s_no_item) {
            roots.push_back(m_items.handle(m_roots[slot(branch)]));
            texts.push_back(m_branchTexts[slot(branch)]);
        }
    }
    tsm::removeUncheckItems(m_items, TVI_ROOT, roots, texts);
    // Has to precede checkAll, whose count would otherwise ask for the handle of a root that is
    // gone.
    forgetRemovedBranches();
    checkAll();
}

void InputTree::checkAll() {
    tsm::checkItems(m_items, TVI_ROOT, StateCheckbox::checked);
    countsChanged();
}

void InputTree::uncheckBranch(InputBranch branch) {
    if (m_roots[slot(branch)] != s_no_item) {
        tsm::checkItems(m_items, m_items.handle(m_roots[slot(branch)]), StateCheckbox::unchecked);
    }
    countsChanged();
}

unsigned int InputTree::checkedCount(InputBranch branch) const {
    const InputItemId root = m_roots[slot(branch)];
    return root == s_no_item ? 0 : tsm::getNbCheckItems(m_items, m_items.handle(root));
}

FileSelections InputTree::selections(InputBranch branch) const {
    return collectCheckedPaths(m_items, m_roots[slot(branch)], branch);
}

InputItemId InputTree::branchRoot(InputBranch branch) const {
    return m_roots[slot(branch)];
}

// A project that cannot be read adds nothing, and an earlier listing of it
// that the duplicate rule removed stays removed.
void InputTree::addProject(const std::string& path) {
    // Both checks run before the project is read, and use m_roots directly so that no branch is
    // created for them. An old ".h5" entry is deleted here and gives false. A different file of
    // the same base name, such as "run.iab" for "run.h5", gives true and keeps the project's
    // devices out of that branch.
    const bool inVoltage = listsAlready(m_items, m_roots[slot(InputBranch::Voltage)], path);
    const bool inCurrent = listsAlready(m_items, m_roots[slot(InputBranch::Current)], path);
    ProjectListing listing;
    try {
        listing = m_readProject(path);
    } catch (const std::exception& failure) {
        Journal::error() << "CBatchDlg::addStringToList : " << failure.what() << std::endl;
        m_prompt.showMessage("Error open " + path + " : " + failure.what());
        return;
    }
    // The project itself stands as a plain file item under the results, without devices below it.
    if (listing.hasResultsWithoutData) {
        const InputItemId results = branchCreated(InputBranch::Result);
        if (!listsAlready(m_items, results, path)) {
            m_items.add(results, InputItemKind::file, path);
        }
    }
    if (!inCurrent) {
        addProjectDevices(InputBranch::Current, path, listing.current);
    }
    if (!inVoltage) {
        addProjectDevices(InputBranch::Voltage, path, listing.voltage);
    }
}

void InputTree::addProjectDevices(InputBranch branch, const std::string& path,
                                  const std::vector<ListedDevice>& devices) {
    // Returning early keeps a branch from being created, or a file item from being added, with
    // nothing below it.
    if (devices.empty()) {
        return;
    }
    const InputItemId file = m_items.add(branchCreated(branch), InputItemKind::file, path);
    for (const ListedDevice& device : devices) {
        const InputItemId deviceItem =
            m_items.add(file, InputItemKind::device, device.name, device.id);
        for (const ListedStart& start : device.starts) {
            const InputItemId startItem =
                m_items.add(deviceItem, InputItemKind::start, startText(start), start.statusId,
                            start.startIndex);
            for (const ListedChannel& channel : start.channels) {
                // The label counts from 1 while the item keeps the index from 0, which the
                // selections use: index 0 is shown as 1.
                m_items.add(startItem, InputItemKind::channel,
                            m_channelLabel + std::to_string(channel.index + 1), channel.id,
                            channel.index);
            }
        }
    }
}

std::string InputTree::startText(const ListedStart& start) const {
    return m_startLabel + std::to_string(start.startIndex + 1) + ") " + start.startTime;
}

InputItemId InputTree::branchCreated(InputBranch branch) {
    // A reference, so that the id of a new branch is stored in m_roots and later calls find it.
    InputItemId& root = m_roots[slot(branch)];
    if (root == s_no_item) {
        root = m_items.add(s_no_item, InputItemKind::branch, m_branchTexts[slot(branch)]);
    }
    return root;
}

void InputTree::updateAncestors(InputItemId item) {
    // Goes from the nearest parent up to the root; each level reads the states just set on the
    // level below, so the order cannot be turned round.
    for (InputItemId parent = m_items.find(item)->parent; parent != s_no_item;
         parent = m_items.find(parent)->parent) {
        const InputItem& parentItem = *m_items.find(parent);
        tsm::setStateItem(m_items, m_items.handle(parent), stateOfChildren(m_items, parentItem));
    }
}

void InputTree::dropBranch(InputBranch branch) {
    if (m_roots[slot(branch)] != s_no_item) {
        // The handle is taken from the stored id, so the items go first and the id is reset
        // afterwards.
        tsm::removeItems(m_items, m_items.handle(m_roots[slot(branch)]));
        m_roots[slot(branch)] = s_no_item;
    }
}

// Bulk removal works on the items without touching m_roots, so each stored id is looked up again
// and reset if its item no longer exists.
void InputTree::forgetRemovedBranches() {
    for (InputItemId& root : m_roots) {
        if (root != s_no_item && m_items.find(root) == nullptr) {
            root = s_no_item;
        }
    }
}

// A branch whose last file the duplicate rule took away, with nothing in
// its place (a project reloaded that cannot be read): without files it
// would count as one checked file and select an empty path.
void InputTree::removeEmptyBranches() {
    for (const InputBranch branch : s_branches) {
        const InputItem* root = m_items.find(m_roots[slot(branch)]);
        if (root != nullptr && root->children.empty()) {
            dropBranch(branch);
        }
    }
}

// The listener is optional. It is given the current and voltage counts, not that of the results.
void InputTree::countsChanged() const {
    if (m_items.events().countsChanged) {
        m_items.events().countsChanged(checkedCount(InputBranch::Current),
                                       checkedCount(InputBranch::Voltage));
    }
}
