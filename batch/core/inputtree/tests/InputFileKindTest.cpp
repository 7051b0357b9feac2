/*
 * Checks how a path is sorted into an InputFileKind by its extension alone, and which branch each
 * kind belongs to. A table of paths drives the first check and needs no files on disk, and a plain
 * test covers branchOf, including the kinds for which it throws.
 */
#include "batch/core/inputtree/InputFileKind.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// A path and the kind it must give; name labels the case in the test name and in failures.
struct KindCase {
    const char* name;
    std::string path;
    InputFileKind kind;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtensionTable : public testing::TestWithParam<KindCase> {};

TEST_P(ExtensionTable, FilesThePathByItsExtension) {
    EXPECT_EQ(inputFileKind(GetParam().path), GetParam().kind);
}

// Only the text after the last dot of the file name counts, in either case: line.1.tar.vmn is
// Voltage, while line1.vmn.bak is Ignored. A dot in a folder name does not count, so /d.vmn/line1
// has no extension, and neither has /d/.vmn, where the leading dot begins the name.
INSTANTIATE_TEST_SUITE_P(
    Extensions, ExtensionTable,
    testing::Values(KindCase{"TarkelCurrent", "/d/line1.iab", InputFileKind::Current},
                    KindCase{"TarkelCurrentRaw", "/d/line1.irw", InputFileKind::Current},
                    KindCase{"TarkelVoltage", "/d/line1.vmn", InputFileKind::Voltage},
                    KindCase{"TarkelVoltageRaw", "/d/line1.vrw", InputFileKind::Voltage},
                    KindCase{"Jnr", "/d/line1@1.jnr", InputFileKind::Voltage},
                    KindCase{"Voma", "/d/line1.vom", InputFileKind::Voltage},
                    KindCase{"Tmq", "/d/line1.tmq", InputFileKind::Result},
                    KindCase{"Bin", "/d/line1.bin", InputFileKind::Result},
                    KindCase{"Binx", "/d/line1.binx", InputFileKind::Result},
                    KindCase{"Project", "/d/survey.h5", InputFileKind::Project},
                    KindCase{"UpperCaseExtension", "/d/LINE1.IRW", InputFileKind::Current},
                    KindCase{"MixedCaseProject", "/d/Survey.H5", InputFileKind::Project},
                    KindCase{"LastDotCounts", "/d/line.1.tar.vmn", InputFileKind::Voltage},
                    KindCase{"RelativePath", "line1.iab", InputFileKind::Current},
                    KindCase{"OtherExtension", "/d/notes.txt", InputFileKind::Ignored},
                    KindCase{"ExtensionFollowedByMore", "/d/line1.vmn.bak", InputFileKind::Ignored},
                    KindCase{"NoExtension", "/d/line1", InputFileKind::Ignored},
                    KindCase{"DotInTheFolderOnly", "/d.vmn/line1", InputFileKind::Ignored},
                    KindCase{"HiddenFileWithoutExtension", "/d/.vmn", InputFileKind::Ignored},
                    KindCase{"TrailingDot", "/d/line1.", InputFileKind::Ignored},
                    KindCase{"Empty", "", InputFileKind::Ignored}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(ExtensionTable, BranchesOfThePlainKinds) {
    EXPECT_EQ(branchOf(InputFileKind::Current), InputBranch::Current);
    EXPECT_EQ(branchOf(InputFileKind::Voltage), InputBranch::Voltage);
    EXPECT_EQ(branchOf(InputFileKind::Result), InputBranch::Result);
    // A project can have entries under all three branches and an ignored file has none, so neither
    // kind maps to a single branch and a caller must handle both before asking.
    EXPECT_THROW(branchOf(InputFileKind::Project), std::invalid_argument);
    EXPECT_THROW(branchOf(InputFileKind::Ignored), std::invalid_argument);
}

} // namespace
