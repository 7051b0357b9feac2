/*
 * Adds paths to an InputTree one at a time and checks which of them stay listed under the
 * branches. One parameterised test runs a table of cases, each giving the paths in the order of
 * adding, the branch to look at and the exact texts expected there. The paths serve as names only,
 * as nothing here writes them to disk. Two plain tests build their own tree and check the order of
 * the branches and that files of different branches do not displace each other.
 */
#include "batch/core/inputtree/InputTree.h"
#include "batch/core/inputtree/tests/InputTreeFakes.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using inputtreetests::childTexts;

// One sequence of additions and its outcome. The order of added matters, because a raw file pushes
// out an earlier file of the same name, while the same pair added the other way round drops the
// later one. listed is compared in order, so it fixes the positions of the remaining files too.
struct DuplicateCase {
    const char* name;
    std::vector<std::string> added;
    InputBranch branch;
    std::vector<std::string> listed;
};

// googletest finds this overload through the namespace of the argument and prints the case name in
// a failure instead of the bytes of the struct.
void PrintTo(const DuplicateCase& c, std::ostream* os) {
    *os << c.name;
}

class DuplicateRule : public testing::TestWithParam<DuplicateCase> {
protected:
    inputtreetests::RecordingPrompt m_prompt;
    // Holds no listings here, so a path sent to its reader would raise the read count and then
    // throw.
    inputtreetests::FakeProjects m_projects;
    // Declared last because it is built from the two members above, and the reader keeps a pointer
    // to m_projects. Members are destroyed in reverse order, so the tree goes before what it
    // refers to.
    InputTree m_tree{AppLanguage::English, m_prompt, {}, m_projects.reader()};
};

TEST_P(DuplicateRule, KeepsOneItemPerFile) {
    for (const std::string& path : GetParam().added) {
        m_tree.addPath(path);
    }
    // If the branch were absent, branchRoot would give s_no_item and childTexts the top-level
    // texts, so the comparison would fail instead of following a missing item.
    EXPECT_EQ(childTexts(m_tree.items(), m_tree.branchRoot(GetParam().branch)), GetParam().listed);
    // Plain files must be placed by their path alone, without a call to the project reader.
    EXPECT_EQ(m_projects.reads, 0);
}

// Two paths are duplicates when folder and name without extension match exactly and both belong to
// one branch. Adding /d/line1.vmn and then /d/line1.vrw leaves only the .vrw, and the reverse
// order gives the same list. The case of the extension does not matter (.VRW replaces .vmn), but
// that of the name does (LINE1 is not line1). /old/d/a.vmn ends with the whole of /d/a.vmn, and ab
// starts with a, so comparing only the end or the start of a path would fail these cases.
INSTANTIATE_TEST_SUITE_P(Files, DuplicateRule,
                         testing::Values(DuplicateCase{"RawVoltageReplacesVmn",
                                                       {"/d/line1.vmn", "/d/line1.vrw"},
                                                       InputBranch::Voltage,
                                                       {"/d/line1.vrw"}},
                                         DuplicateCase{"VmnAfterRawVoltageIsDropped",
                                                       {"/d/line1.vrw", "/d/line1.vmn"},
                                                       InputBranch::Voltage,
                                                       {"/d/line1.vrw"}},
                                         DuplicateCase{"RawVoltageReplacesJnr",
                                                       {"/d/line1.jnr", "/d/line1.vrw"},
                                                       InputBranch::Voltage,
                                                       {"/d/line1.vrw"}},
                                         DuplicateCase{"RawVoltageInUpperCaseReplacesVmn",
                                                       {"/d/line1.vmn", "/d/line1.VRW"},
                                                       InputBranch::Voltage,
                                                       {"/d/line1.VRW"}},
                                         DuplicateCase{"RawCurrentReplacesIab",
                                                       {"/d/line1.iab", "/d/line1.irw"},
                                                       InputBranch::Current,
                                                       {"/d/line1.irw"}},
                                         DuplicateCase{"IabAfterRawCurrentIsDropped",
                                                       {"/d/line1.irw", "/d/line1.iab"},
                                                       InputBranch::Current,
                                                       {"/d/line1.irw"}},
                                         DuplicateCase{"ShorterNameIsAnotherFile",
                                                       {"/d/ab.vmn", "/d/a.vmn"},
                                                       InputBranch::Voltage,
                                                       {"/d/ab.vmn", "/d/a.vmn"}},
                                         DuplicateCase{"LongerNameIsAnotherFile",
                                                       {"/d/a.vmn", "/d/ab.vmn"},
                                                       InputBranch::Voltage,
                                                       {"/d/a.vmn", "/d/ab.vmn"}},
                                         DuplicateCase{"SameNameInAnotherFolderIsAnotherFile",
                                                       {"/old/d/a.vmn", "/d/a.vmn"},
                                                       InputBranch::Voltage,
                                                       {"/old/d/a.vmn", "/d/a.vmn"}},
                                         DuplicateCase{"RawFileOfAnotherFolderReplacesNothing",
                                                       {"/old/d/a.vmn", "/d/a.vrw"},
                                                       InputBranch::Voltage,
                                                       {"/old/d/a.vmn", "/d/a.vrw"}},
                                         DuplicateCase{"SamePathTwice",
                                                       {"/d/line1.iab", "/d/line1.iab"},
                                                       InputBranch::Current,
                                                       {"/d/line1.iab"}},
                                         DuplicateCase{"UpperCaseNameIsAnotherFile",
                                                       {"/d/line1.vmn", "/d/LINE1.vmn"},
                                                       InputBranch::Voltage,
                                                       {"/d/line1.vmn", "/d/LINE1.vmn"}},
                                         DuplicateCase{"BinxBesideBinIsDropped",
                                                       {"/d/line1.bin", "/d/line1.binx"},
                                                       InputBranch::Result,
                                                       {"/d/line1.bin"}},
                                         DuplicateCase{"OtherVoltageFormOfTheSameNameIsDropped",
                                                       {"/d/line1.vmn", "/d/line1.vom"},
                                                       InputBranch::Voltage,
                                                       {"/d/line1.vmn"}}),
                         [](const testing::TestParamInfo<DuplicateCase>& info) {
                             // The case name becomes part of the test name, so it must be unique
                             // within the table and hold no spaces or punctuation.
                             return std::string(info.param.name);
                         });

TEST(DuplicateRuleBranches, FilesGoUnderTheirBranchesInTheOrderOfTheirFirstFiles) {
    inputtreetests::RecordingPrompt prompt;
    InputTree tree(AppLanguage::English, prompt);
    // The .tmq comes first, so Result leads the top level. notes.txt has no accepted extension and
    // must vanish without a branch or a message.
    for (const char* path : {"/d/r.tmq", "/d/line1.vmn", "/d/notes.txt", "/d/line1.iab"}) {
        tree.addPath(path);
    }
    EXPECT_EQ(childTexts(tree.items(), s_no_item),
              (std::vector<std::string>{"Result", "Voltage", "Current"}));
    EXPECT_EQ(childTexts(tree.items(), tree.branchRoot(InputBranch::Current)),
              std::vector<std::string>{"/d/line1.iab"});
    EXPECT_TRUE(prompt.messages.empty());
}

// The two paths differ only in the extension, yet both stay, because duplicates are looked for
// within one branch. The counts of 1 also show that a file is checked as soon as it is added.
TEST(DuplicateRuleBranches, AFileOfAnotherBranchIsNoDuplicate) {
    inputtreetests::RecordingPrompt prompt;
    InputTree tree(AppLanguage::English, prompt);
    tree.addPath("/d/line1.vmn");
    tree.addPath("/d/line1.iab");
    EXPECT_EQ(tree.checkedCount(InputBranch::Voltage), 1U);
    EXPECT_EQ(tree.checkedCount(InputBranch::Current), 1U);
}

} // namespace
