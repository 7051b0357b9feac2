/*
 * Builds a small project tree over a QStandardItemModel and checks how the TreeViewTriStateManager
 * functions set, spread, count and remove tri-state check boxes. Each TriStateTree test starts
 * from a fresh, wholly unchecked tree. It then changes single items with setStateItem, which
 * leaves the other items alone, or goes through userSets, which pushes a state down to the
 * children and then recomputes the parents. The ListContains cases and the edge test build their
 * own tiny trees instead.
 */
#include "commonkit/TreeViewTriStateManager.h"
#include "commonkit/widgets/QtTreeCtrl.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

namespace tsm = TreeViewTriStateManager;

namespace {

// project
//   line1 (folder)
//     a.iab, b.iab, c.iab
//   line2 (folder)
//     d.vmn
class TriStateTree : public testing::Test {
protected:
    void SetUp() override {
        // Parents go in before their children because insertItem needs the parent's handle.
        // Everything starts unchecked, so any other state a test finds comes from its own calls.
        project = tsm::insertItem(tree, "project", TVI_ROOT, StateCheckbox::unchecked);
        line1 = tsm::insertItem(tree, "line1", project, StateCheckbox::unchecked);
        for (const char* name : {"a.iab", "b.iab", "c.iab"}) {
            files.push_back(tsm::insertItem(tree, name, line1, StateCheckbox::unchecked));
        }
        line2 = tsm::insertItem(tree, "line2", project, StateCheckbox::unchecked);
        d = tsm::insertItem(tree, "d.vmn", line2, StateCheckbox::unchecked);
    }
    StateCheckbox state(HTREEITEM item) const { return tsm::getStateItem(tree, item); }
    // What the user does: toggles one item, then the parents follow.
    void userSets(HTREEITEM item, StateCheckbox value) {
        // The order matters: updateParentStateItem derives the ancestors from the states stored
        // below them, so checkItems must have written the new ones first.
        tsm::checkItems(tree, item, value);
        tsm::updateParentStateItem(tree, item);
    }

    // Declared before tree, which is built on it: members are destroyed in reverse order, so the
    // model is still alive when tree goes.
    QStandardItemModel model;
    QtTreeCtrl tree{model};
    HTREEITEM project = nullptr;
    HTREEITEM line1 = nullptr;
    HTREEITEM line2 = nullptr;
    HTREEITEM d = nullptr;
    std::vector<HTREEITEM> files;
};

}  // namespace

TEST_F(TriStateTree, StatesMapToQtCheckStates) {
    tsm::setStateItem(tree, files[0], StateCheckbox::checked);
    tsm::setStateItem(tree, files[1], StateCheckbox::notDefined);
    EXPECT_EQ(tree.standardItem(files[0])->checkState(), Qt::Checked);
    EXPECT_EQ(tree.standardItem(files[1])->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(tree.standardItem(files[2])->checkState(), Qt::Unchecked);
    // Only a full check counts as checked here; a notDefined item gives false.
    EXPECT_TRUE(tsm::isItemCheck(tree, files[0]));
    EXPECT_FALSE(tsm::isItemCheck(tree, files[1]));
    EXPECT_EQ(state(files[1]), StateCheckbox::notDefined);
}

TEST_F(TriStateTree, CountsCheckedLeavesOnly) {
    tsm::setStateItem(tree, files[0], StateCheckbox::checked);
    tsm::setStateItem(tree, files[2], StateCheckbox::checked);
    tsm::setStateItem(tree, line1, StateCheckbox::checked);  // a folder is never counted itself
    // The answer is 2 and not 3: checking line1 through setStateItem did not reach files[1]. A
    // null parent simply counts as 0, whereas getStateItem throws on null.
    EXPECT_EQ(tsm::getNbCheckItems(tree, line1), 2U);
    EXPECT_EQ(tsm::getNbCheckItems(tree, project), 2U);
    EXPECT_EQ(tsm::getNbCheckItems(tree, TVI_ROOT), 2U);
    EXPECT_EQ(tsm::getNbCheckItems(tree, nullptr), 0U);
}

// With a and b checked and c not, line1 becomes notDefined. The project then sees one notDefined
// and one unchecked folder, so it is notDefined too. The user's action never alters siblings such
// as c or line2.
TEST_F(TriStateTree, DisagreeingChildrenMakeEveryAncestorNotDefined) {
    userSets(files[0], StateCheckbox::checked);
    userSets(files[1], StateCheckbox::checked);
    EXPECT_EQ(state(line1), StateCheckbox::notDefined);
    EXPECT_EQ(state(project), StateCheckbox::notDefined);
    EXPECT_EQ(state(files[2]), StateCheckbox::unchecked);
    EXPECT_EQ(state(line2), StateCheckbox::unchecked);
}

TEST_F(TriStateTree, LastFileCheckedChecksTheFolderAndGoesUpWhileLevelsAgree) {
    for (HTREEITEM file : files) {
        userSets(file, StateCheckbox::checked);
    }
    EXPECT_EQ(state(line1), StateCheckbox::checked);
    EXPECT_EQ(state(project), StateCheckbox::notDefined);  // line2 is still unchecked
    userSets(d, StateCheckbox::checked);
    EXPECT_EQ(state(line2), StateCheckbox::checked);
    EXPECT_EQ(state(project), StateCheckbox::checked);
    // Taking back one file is enough to undo the agreement on both levels above it.
    userSets(files[1], StateCheckbox::unchecked);
    EXPECT_EQ(state(line1), StateCheckbox::notDefined);
    EXPECT_EQ(state(project), StateCheckbox::notDefined);
}

// The state travels down two levels. The count of 4 is the three files of line1 plus d, without
// the folders.
TEST_F(TriStateTree, CheckingTheTopFolderReachesEveryFile) {
    userSets(project, StateCheckbox::checked);
    EXPECT_EQ(tsm::getNbCheckItems(tree, project), 4U);
    userSets(project, StateCheckbox::unchecked);
    EXPECT_EQ(tsm::getNbCheckItems(tree, project), 0U);
    EXPECT_EQ(state(d), StateCheckbox::unchecked);
}

TEST_F(TriStateTree, NotDefinedClimbsToTheTop) {
    // One call marks the item and its ancestors, with no separate updateParentStateItem; the
    // neighbouring branch keeps its state.
    tsm::setNotDefinedCheckItem(tree, files[0]);
    EXPECT_EQ(state(files[0]), StateCheckbox::notDefined);
    EXPECT_EQ(state(line1), StateCheckbox::notDefined);
    EXPECT_EQ(state(project), StateCheckbox::notDefined);
    EXPECT_EQ(state(line2), StateCheckbox::unchecked);
}

TEST_F(TriStateTree, InvalidStatesAndNullItemsThrow) {
    // An item that was never given a check state holds no Qt::CheckStateRole data, and the manager
    // rejects it instead of reading it as unchecked. appendRow hands its ownership to line1's
    // item.
    auto* bare = new QStandardItem("no check box");
    tree.standardItem(line1)->appendRow(bare);
    const HTREEITEM item = QtTreeCtrl::handle(bare);
    // The first two calls read the bare item directly, getNbCheckItems meets it as a child of
    // line1, and updateParentStateItem meets it as a sibling of files[0].
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { tsm::getStateItem(tree, item); }, [&] { tsm::isItemCheck(tree, item); },
             [&] { tsm::getNbCheckItems(tree, line1); }, [&] { tsm::updateParentStateItem(tree, files[0]); }}) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), "Not valid state");
        }
    }
    try {
        tsm::getStateItem(tree, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "item is null");
    }
    // Walking up from no item is allowed and does nothing, unlike reading the state of no item.
    EXPECT_NO_THROW(tsm::updateParentStateItem(tree, nullptr));
}

TEST_F(TriStateTree, RemovingFromTheRootKeepsTheRoot) {
    // A second top-level item shows that removing TVI_ROOT clears every top-level entry, not just
    // the first. TVI_ROOT itself can still be queried afterwards.
    tsm::insertItem(tree, "second", TVI_ROOT, StateCheckbox::checked);
    tsm::removeItems(tree, line1);
    EXPECT_EQ(tsm::getNbCheckItems(tree, project), 0U);
    EXPECT_EQ(tree.standardItem(project)->rowCount(), 1);
    tsm::removeItems(tree, TVI_ROOT);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(tree.GetChildItem(TVI_ROOT), nullptr);
}

TEST_F(TriStateTree, UncheckedItemsGoWithTheirHandles) {
    tsm::setStateItem(tree, files[1], StateCheckbox::checked);
    // The folders are set by hand because setStateItem does not update parents.
    tsm::setStateItem(tree, line1, StateCheckbox::notDefined);
    tsm::setStateItem(tree, project, StateCheckbox::notDefined);
    // handles and texts are parallel lists: entry i of both describes the same file, which is why
    // lists of different sizes are refused.
    std::vector<HTREEITEM> handles = {files[0], files[1], d};
    const std::vector<std::string> texts = {"a.iab", "b.iab", "d.vmn"};
    std::vector<HTREEITEM> none;
    tsm::removeUncheckItems(tree, TVI_ROOT, none, {});  // empty lists delete nothing
    EXPECT_EQ(tree.standardItem(line1)->rowCount(), 3);
    std::vector<HTREEITEM> shorter = {files[0]};
    tsm::removeUncheckItems(tree, TVI_ROOT, shorter, texts);  // sizes differ: nothing
    EXPECT_EQ(tree.standardItem(line1)->rowCount(), 3);

    tsm::removeUncheckItems(tree, TVI_ROOT, handles, texts);
    // Handles of deleted items become null in place, so the indexes still match texts. The
    // fixture's files list is not updated, so of its entries only files[1] may still be used.
    // c.iab was in neither list and is gone as well.
    EXPECT_EQ(handles, (std::vector<HTREEITEM>{nullptr, files[1], nullptr}));
    ASSERT_EQ(tree.standardItem(project)->rowCount(), 1);  // line2 went once empty of checked files
    EXPECT_EQ(tree.standardItem(line1)->rowCount(), 1);
    EXPECT_EQ(tree.standardItem(line1)->child(0)->text(), "b.iab");
}

namespace {

// One lookup: the path already in the tree, the path asked for, the expected answer, and whether
// the listed entry is still there afterwards. The last two are separate because a lookup can
// answer false and also delete the entry.
struct ListedCase {
    std::string listed;
    std::string added;
    bool contains;
    bool entryKept;
};

class ListContains : public testing::TestWithParam<ListedCase> {};

}  // namespace

TEST_P(ListContains, FindsTheFileOrItsConvertedForm) {
    QStandardItemModel model;
    QtTreeCtrl tree(model);
    const HTREEITEM folder = tsm::insertItem(tree, "C:\\data", TVI_ROOT, StateCheckbox::checked);
    tsm::insertItem(tree, GetParam().listed, folder, StateCheckbox::checked);
    EXPECT_EQ(tsm::listContainsString(tree, GetParam().added, folder), GetParam().contains);
    // The folder has a single child, so having children means that the listed entry was kept.
    EXPECT_EQ(tree.ItemHasChildren(folder), GetParam().entryKept);
}

// For equal names the pair of extensions decides. A listed .iab gives way to an added .irw, but
// stays and answers true for an added .vmn. Upper-case extensions behave the same way. A listed
// .h5 gives way even to its own path.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListContains,
    testing::Values(ListedCase{"C:\\data\\line1.iab", "C:\\data\\line1.irw", false, false},
                    ListedCase{"C:\\data\\line1.iab", "C:\\data\\line1.vmn", true, true},
                    ListedCase{"C:\\data\\line1.IAB", "C:\\data\\line1.IRW", false, false},
                    ListedCase{"C:\\data\\line1.vmn", "C:\\data\\line1.vrw", false, false},
                    ListedCase{"C:\\data\\line1.jnr", "C:\\data\\line1.vrw", false, false},
                    ListedCase{"C:\\data\\line1.h5", "C:\\data\\line1.h5", false, false},
                    ListedCase{"/data/line1.iab", "/data/line1.iab", true, true},
                    // a longer name that begins with the same text is another file
                    ListedCase{"C:\\data\\line10.iab", "C:\\data\\line1.irw", false, true},
                    ListedCase{"C:\\data\\line10.iab", "C:\\data\\line1.iab", false, true},
                    ListedCase{"C:\\data\\line2.iab", "C:\\data\\line1.iab", false, true}));

// Neither a null parent nor a folder without children is an error; both mean that the file is not
// listed.
TEST(ListContainsEdges, NullOrEmptyParent) {
    QStandardItemModel model;
    QtTreeCtrl tree(model);
    EXPECT_FALSE(tsm::listContainsString(tree, "x.iab", nullptr));
    const HTREEITEM folder = tsm::insertItem(tree, "empty", TVI_ROOT, StateCheckbox::checked);
    EXPECT_FALSE(tsm::listContainsString(tree, "x.iab", folder));
}
