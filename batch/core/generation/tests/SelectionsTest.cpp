/*
 * Checks how the current, voltage and result branches of a file selection are merged by path, how
 * their paths are listed, and when a run counts as working on its project in place. The merge
 * tests build small BranchSelections literals and read the order back from map keys and channel
 * ids. The in-place cases share one parameterised test, because the path handed to
 * isProjectInPlace is both its input and a possible output.
 */
#include "batch/core/generation/BranchSelections.h"
#include "batch/core/generation/InPlaceProject.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The channel id serves as a marker: after a merge it tells which selection of which branch stands
// at which position.
Paths channel(const std::string& path, std::int32_t start, std::uint32_t channelId) {
    Paths selection(path, "00012-00301", start, 0);
    selection.setIdChannel(channelId);
    return selection;
}

std::vector<std::uint32_t> channelIds(const std::vector<Paths>& selections) {
    std::vector<std::uint32_t> ids;
    for (const Paths& selection : selections)
        ids.push_back(selection.getChannelId());
    return ids;
}

// --- Merging the branches ---------------------------------------------------

TEST(MergeSelectionsTest, AppendsVoltageThenResultToCurrentPathByPath) {
    // /p/b.h5 occurs in all three branches with ids 1, then 2 and 3, then 4, so the merged list 1,
    // 2, 3, 4 proves both the order of the branches and the order inside one. The other paths
    // occur in one branch each and must survive the merge.
    const BranchSelections branches{
        .current = {{"/p/b.h5", {channel("/p/b.h5", 0, 1)}}, {"/p/c.iab", {Paths("/p/c.iab")}}},
        .voltage = {{"/p/b.h5", {channel("/p/b.h5", 0, 2), channel("/p/b.h5", 1, 3)}},
                    {"/p/a.vmn", {Paths("/p/a.vmn")}}},
        .result = {{"/p/b.h5", {channel("/p/b.h5", 1, 4)}}, {"/p/d.tmq", {Paths("/p/d.tmq")}}}};
    const FileSelections merged = mergeSelections(branches);

    std::vector<std::string> order;
    for (const auto& entry : merged)
        order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<std::string>{"/p/a.vmn", "/p/b.h5", "/p/c.iab", "/p/d.tmq"}));
    EXPECT_EQ(channelIds(merged.at("/p/b.h5")), (std::vector<std::uint32_t>{1, 2, 3, 4}));
}

// Bytes are compared, not letters: 'B' is 66, 'a' is 97 and 'b' is 98, so B.vmn comes before
// a.tmq. An order that ignores case would put a.tmq first.
TEST(MergeSelectionsTest, KeysInByteOrder) {
    const BranchSelections branches{
        .voltage = {{"/p/b.vmn", {Paths("/p/b.vmn")}}, {"/p/B.vmn", {Paths("/p/B.vmn")}}},
        .result = {{"/p/a.tmq", {Paths("/p/a.tmq")}}}};
    std::vector<std::string> order;
    for (const auto& entry : mergeSelections(branches))
        order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<std::string>{"/p/B.vmn", "/p/a.tmq", "/p/b.vmn"}));
}

// Nothing is merged here: /p/z.iab is listed twice, once for current and once for voltage, and
// a.tmq stays last because its branch is last.
TEST(GatheredFilePathsTest, BranchOrderThenKeyOrder) {
    const BranchSelections branches{
        .current = {{"/p/z.iab", {Paths("/p/z.iab")}}},
        .voltage = {{"/p/y.vmn", {Paths("/p/y.vmn")}}, {"/p/z.iab", {Paths("/p/z.iab")}}},
        .result = {{"/p/a.tmq", {Paths("/p/a.tmq")}}}};
    EXPECT_EQ(gatheredFilePaths(branches),
              (std::vector<std::string>{"/p/z.iab", "/p/y.vmn", "/p/z.iab", "/p/a.tmq"}));
}

// --- Working on an existing project in place --------------------------------

struct InPlaceCase {
    const char* name;
    BranchSelections branches;
    std::string projectPath;
    bool inPlace;
    // Differs from projectPath just in the case where an empty path takes over the project's.
    std::string projectPathAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const InPlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class InPlaceProjectTest : public testing::TestWithParam<InPlaceCase> {};

TEST_P(InPlaceProjectTest, DecidesAndSetsThePath) {
    const InPlaceCase& c = GetParam();
    // A copy, since the parameter is const and the call may write to the path.
    std::string projectPath = c.projectPath;
    EXPECT_EQ(isProjectInPlace(c.branches, projectPath), c.inPlace);
    EXPECT_EQ(projectPath, c.projectPathAfter);
}

const FileSelections s_survey{{"/p/survey.h5", {channel("/p/survey.h5", 0, 1)}}};
const FileSelections s_other{{"/p/other.h5", {channel("/p/other.h5", 0, 1)}}};
const FileSelections s_recording{{"/p/line.vmn", {Paths("/p/line.vmn")}}};

// The branches stand in the order current, voltage, result. In place means that the inputs are one
// and the same .h5 file and that the project path is empty or equal to it; a refused case leaves
// the path as it was, even when empty. The extension is compared with its case, so SURVEY.H5 is
// refused although input and project path agree.
INSTANTIATE_TEST_SUITE_P(
    Cases, InPlaceProjectTest,
    testing::Values(
        InPlaceCase{"NoInput", {}, "/p/survey.h5", false, "/p/survey.h5"},
        InPlaceCase{"SameProjectEverywhere",
                    {s_survey, s_survey, s_survey},
                    "/p/survey.h5",
                    true,
                    "/p/survey.h5"},
        InPlaceCase{"EmptyPathTakesTheProject", {{}, s_survey, {}}, "", true, "/p/survey.h5"},
        InPlaceCase{
            "RecordingInput", {s_survey, s_recording, {}}, "/p/survey.h5", false, "/p/survey.h5"},
        InPlaceCase{"TwoProjects", {s_survey, s_other, {}}, "/p/survey.h5", false, "/p/survey.h5"},
        InPlaceCase{"OtherOutputPath", {{}, s_survey, {}}, "/p/out.h5", false, "/p/out.h5"},
        InPlaceCase{"UpperCaseExtensionIsNoProject",
                    {{}, {{"/p/SURVEY.H5", {Paths("/p/SURVEY.H5")}}}, {}},
                    "/p/SURVEY.H5",
                    false,
                    "/p/SURVEY.H5"},
        InPlaceCase{"ResultFileFirst", {{}, {}, s_recording}, "", false, ""}),
    [](const testing::TestParamInfo<InPlaceCase>& info) { return std::string(info.param.name); });

} // namespace
