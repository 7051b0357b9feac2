/*
 * Checks how a file selection classifies its path, which text it gives and which values it starts
 * with. A table of named cases drives the extension check. The other tests build selections
 * directly and read them back through the getters or to_string().
 */
#include "setupdialogs/selection/Paths.h"

#include <gtest/gtest.h>

namespace {

// The name becomes part of the generated test's name, so it must be unique in the table and made
// of letters, digits or underscores.
struct ProjectPathCase {
    const char* name;
    const char* path;
    bool isProject;
};

class PathsProjectPath : public testing::TestWithParam<ProjectPathCase> {};

TEST_P(PathsProjectPath, IsTheLowerCasedExtensionH5) {
    EXPECT_EQ(Paths(GetParam().path).isProjectPath(), GetParam().isProject);
}

// "/survey/h5" has no dot and so no extension, and in "/survey.h5/line1.vmn" only the last
// component counts, so neither is a project. The empty path has an empty extension, which differs
// from ".h5" as well.
INSTANTIATE_TEST_SUITE_P(Extensions, PathsProjectPath,
                         testing::Values(ProjectPathCase{"LowerCase", "/survey/line1.h5", true},
                                         ProjectPathCase{"Capitals", "/survey/LINE1.H5", true},
                                         ProjectPathCase{"MixedCase", "line1.H5", true},
                                         ProjectPathCase{"Hdf5", "/survey/line1.hdf5", false},
                                         ProjectPathCase{"Recording", "/survey/line1.vmn", false},
                                         ProjectPathCase{"NoExtension", "/survey/h5", false},
                                         ProjectPathCase{"FolderNamedLikeAProject",
                                                         "/survey.h5/line1.vmn", false},
                                         ProjectPathCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Paths, DefaultsMeanNoChannel) {
    const Paths none;
    EXPECT_EQ(none.getFilePath(), "");
    EXPECT_EQ(none.getName(), "");
    EXPECT_EQ(none.getStart(), -1);
    EXPECT_EQ(none.getNumChannel(), -1);
    // The value of s_no_id is written out, so a change of that constant shows up here.
    EXPECT_EQ(none.getChannelId(), 0xFFFFFFFFU);
    EXPECT_EQ(none.getStatusId(), 0xFFFFFFFFU);
    // Giving a start and a channel number does not set the record ids, which change only through
    // their setters.
    const Paths located("/p/a.h5", "V-0012-0034", 3, 2);
    EXPECT_EQ(located.getChannelId(), 0xFFFFFFFFU);
    EXPECT_EQ(located.getStatusId(), 0xFFFFFFFFU);
}

TEST(Paths, TextOfAProjectSelectionLocatesTheChannel) {
    EXPECT_EQ(Paths("/p/a.h5", "V-0012-0034", 3, 2).to_string(),
              "/p/a.h5 V-0012-0034 Start : 3 Channel 2");
    // The capital extension still counts as a project, and a start and channel that were never set
    // are printed as -1 rather than left out.
    Paths unlocated("/p/a.H5");
    unlocated.setName("I-0001-0002");
    EXPECT_EQ(unlocated.to_string(), "/p/a.H5 I-0001-0002 Start : -1 Channel -1");
}

TEST(Paths, TextOfAnInputFileIsItsPath) {
    // The name, start and channel are given on purpose: they must not show up for a path that is
    // no project.
    EXPECT_EQ(Paths("/p/a.vmn", "V-0012-0034", 3, 2).to_string(), "/p/a.vmn");
}

TEST(Paths, CopiesKeepEveryField) {
    Paths original("/p/a.h5", "dev", 4, 5);
    original.setIdChannel(17);
    original.setIdStatus(9);
    Paths copy = original;
    // Changing the original after the copy shows that the two do not share the path.
    original.setFilePath("/other.h5");
    EXPECT_EQ(copy.getFilePath(), "/p/a.h5");
    EXPECT_EQ(copy.getName(), "dev");
    EXPECT_EQ(copy.getStart(), 4);
    EXPECT_EQ(copy.getNumChannel(), 5);
    EXPECT_EQ(copy.getChannelId(), 17U);
    EXPECT_EQ(copy.getStatusId(), 9U);
}

} // namespace
