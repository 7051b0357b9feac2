/*
 * Checks, through two tables of file names, how an import picks its reader and which files a
 * folder scan takes. One table runs each path through shellExtension and importFileKind: the first
 * must give back the extension as it is spelled in the path, the second must ignore its case. The
 * other table runs bare file names through isFolderScanFile, which takes fewer extensions than
 * importFileKind knows.
 */
#include "viewer/document/importing/ImportExtension.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct KindCase {
    // Becomes the last part of the test's name, so it must be unique within its table and valid in
    // a GoogleTest name.
    const char* name;
    std::string path;
    // Includes the dot and keeps the case of the path: "/survey/b.Binx" gives ".Binx", not
    // ".binx".
    std::string extension;
    ImportFileKind kind;
};

class ImportFileKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(ImportFileKindTest, ChoosesTheReaderByTheLastExtension) {
    EXPECT_EQ(shellExtension(GetParam().path), GetParam().extension);
    EXPECT_EQ(importFileKind(GetParam().path), GetParam().kind);
}

// The edge rows fix what counts as an extension: a dot in a folder name does not, nor does one
// with a space after it, so "line.vmn copy" has none, while a space before the dot does no harm. A
// trailing dot gives "." and no reader.
INSTANTIATE_TEST_SUITE_P(
    Paths, ImportFileKindTest,
    testing::Values(
        KindCase{"ProjectInCapitals", "/survey/PROJECT.H5", ".H5", ImportFileKind::Project},
        KindCase{"Project", "/survey/line.h5", ".h5", ImportFileKind::Project},
        KindCase{"JnrInCapitals", "/survey/a.JNR", ".JNR", ImportFileKind::JnrRecording},
        KindCase{"BinxMixedCase", "/survey/b.Binx", ".Binx", ImportFileKind::BinxResults},
        KindCase{"Bin", "/survey/b.bin", ".bin", ImportFileKind::BinResults},
        KindCase{"Tmq", "/survey/c.TMQ", ".TMQ", ImportFileKind::TmqResults},
        KindCase{"Vmn", "/survey/a.vmn", ".vmn", ImportFileKind::TarkelRecording},
        KindCase{"Iab", "/survey/a.Iab", ".Iab", ImportFileKind::TarkelRecording},
        KindCase{"Vom", "/survey/a.vom", ".vom", ImportFileKind::VomaRecording},
        KindCase{"Qvt", "/survey/d.qvt", ".qvt", ImportFileKind::QvtRecording},
        KindCase{"TwoDots", "/survey/line1.east.vmn", ".vmn", ImportFileKind::TarkelRecording},
        KindCase{"Unknown", "/survey/c.xyz", ".xyz", ImportFileKind::Unknown},
        KindCase{"NoExtension", "/survey/readme", "", ImportFileKind::Unknown},
        KindCase{"DotOnlyInFolder", "/survey.h5/readme", "", ImportFileKind::Unknown},
        KindCase{"DotBeforeSpace", "/survey/line.vmn copy", "", ImportFileKind::Unknown},
        KindCase{"SpaceBeforeDot", "/survey/line one.vmn", ".vmn", ImportFileKind::TarkelRecording},
        KindCase{"LongerExtension", "/survey/a.h55", ".h55", ImportFileKind::Unknown},
        KindCase{"TrailingDot", "/survey/a.", ".", ImportFileKind::Unknown}),
    [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

struct ScanCase {
    const char* name;
    std::string fileName;
    bool taken;
};

class FolderScanFileTest : public testing::TestWithParam<ScanCase> {};

TEST_P(FolderScanFileTest, TakesOnlyTheFiveRecordingAndProjectExtensions) {
    EXPECT_EQ(isFolderScanFile(GetParam().fileName), GetParam().taken);
}

// Files of the kinds qvt, tmq, bin and binx have a reader but are left out of a scan. A name that
// is nothing but ".vmn" is taken, whereas "vmn" without a dot is not.
INSTANTIATE_TEST_SUITE_P(
    FileNames, FolderScanFileTest,
    testing::Values(ScanCase{"ProjectInCapitals", "PROJECT.H5", true},
                    ScanCase{"Vmn", "a.VMN", true}, ScanCase{"Iab", "b.iab", true},
                    ScanCase{"Jnr", "c.Jnr", true}, ScanCase{"Vom", "d.vom", true},
                    ScanCase{"TwoDots", "line1.east.iab", true},
                    ScanCase{"OnlyAnExtension", ".vmn", true}, ScanCase{"Qvt", "d.qvt", false},
                    ScanCase{"Tmq", "c.tmq", false}, ScanCase{"Bin", "e.bin", false},
                    ScanCase{"Binx", "e.binx", false}, ScanCase{"NoExtension", "vmn", false},
                    ScanCase{"ExtensionNotLast", "a.vmn.txt", false}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

} // namespace
