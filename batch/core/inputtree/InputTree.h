#pragma once

#include "batch/core/UserPrompt.h"
#include "batch/core/inputtree/CheckedSelections.h"
#include "batch/core/inputtree/InputFileKind.h"
#include "batch/core/inputtree/InputTreeItems.h"
#include "batch/core/inputtree/ProjectListing.h"
#include "commonkit/Language.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// Duvid's tree of input files without its window. Every file is filed by
// its extension under the branch "Current", "Voltage" or "Result" (created
// on demand, in the order their first files come); a project is shown as
// its devices, starts and channels. Items come checked; the check boxes
// are tri-state and decide what the generation takes. The view mirrors the
// items through the events and sends the user's clicks to click().
class InputTree {
public:
    using ProjectReader = std::function<ProjectListing(const std::string& path)>;

    // The branch texts are looked up once, in the language.
    InputTree(AppLanguage language, UserPrompt& prompt, InputTreeEvents events = {},
              ProjectReader readProject = readProjectListing);

    // Files the path (given exactly as it will be shown) under its branch,
    // unless the branch lists it already (see listsAlready). A project is
    // read without being changed; one that cannot be read is written to
    // the error stream and shown through the prompt, and nothing of it is
    // added. A path of another extension is ignored. Existence is not
    // tested for plain files.
    void addPath(const std::string& path);
    // Adds every accepted file below the folder, in byte order of the
    // paths; the folders that could not be listed are returned (and
    // written to the error stream), the files found elsewhere are added.
    std::vector<std::string> addFolder(const std::string& folder);
    // Adds the JNR files that belong to the TMQ file (those that
    // om_utils::listAssociatedJnr marks true), from the TMQ file's folder,
    // in name order. A folder that cannot be listed is returned as a
    // problem (and written to the error stream).
    std::vector<std::string> addAssociatedJnr(const std::string& tmqPath);

    // The user's click on the item's check box: an unchecked item becomes
    // checked with its subtree; a checked or not-defined one unchecked with
    // its subtree. Every ancestor then follows its children: all checked
    // gives checked, all unchecked unchecked, anything else not defined.
    void click(InputItemId item);
    // Removes the branch with everything under it.
    void removeBranch(InputBranch branch);
    // Removes every unchecked item (a not-defined item stays, its unchecked
    // children go), then checks every item left.
    void removeUnchecked();
    void checkAll();
    // Unchecks the branch with everything under it (nothing without one).
    void uncheckBranch(InputBranch branch);

    // The checked leaves of the branch; 0 without one.
    unsigned int checkedCount(InputBranch branch) const;
    // The selections of the branch's checked leaves.
    FileSelections selections(InputBranch branch) const;

    // The branch's root item, s_no_item while the branch does not exist.
    InputItemId branchRoot(InputBranch branch) const;
    const InputTreeItems& items() const { return m_items; }

private:
    void addProject(const std::string& path);
    void addProjectDevices(InputBranch branch, const std::string& path,
                           const std::vector<ListedDevice>& devices);
    std::string startText(const ListedStart& start) const;
    InputItemId branchCreated(InputBranch branch);
    void updateAncestors(InputItemId item);
    void dropBranch(InputBranch branch);
    void forgetRemovedBranches();
    void removeEmptyBranches();
    void countsChanged() const;

    UserPrompt& m_prompt;
    ProjectReader m_readProject;
    InputTreeItems m_items;
    std::array<std::string, 3> m_branchTexts;
    std::string m_startLabel;   // "Start (n°" in English
    std::string m_channelLabel; // "Channel " in English
    std::array<InputItemId, 3> m_roots{s_no_item, s_no_item, s_no_item};
};
