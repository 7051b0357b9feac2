/*
 * Checks the functions that take stored file names apart, where slash and backslash both separate
 * levels whatever system the test runs on. One table of names with expected parts is compared with
 * CommonKit and also with Python's ntpath module, so a wrong expectation in the table would show
 * up too. Python receives all names in one run and its answers are matched to the table by
 * position.
 */
#include "commonkit/StoredNames.h"

#include "testsupport/ExternalProgram.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct NameCase {
    std::string name;
    std::string fileName;
    std::string extension;
    std::string withoutExtension;
};

// Only the last extension counts, so x.tar.gz gives .gz and leaves x.tar. Dots that lead a name
// start no extension: .profile has none, while ..a.b has .b. A dot in a folder name is ignored, as
// in a\b.c/d. A name ending in a separator has an empty file name and no extension, even for
// dir/x.iab/.
const std::vector<NameCase> s_names = {
    {"C:\\data\\line1.iab", "line1.iab", ".iab", "C:\\data\\line1"},
    {"dir/sub\\x.vmn", "x.vmn", ".vmn", "dir/sub\\x"},
    {"dir\\sub/x.vmn", "x.vmn", ".vmn", "dir\\sub/x"},
    {"a\\b.c/d", "d", "", "a\\b.c/d"},
    {"a/b.c\\d", "d", "", "a/b.c\\d"},
    {"\\\\server\\share\\r.jnr", "r.jnr", ".jnr", "\\\\server\\share\\r"},
    {"line1", "line1", "", "line1"},
    {"", "", "", ""},
    {"x.tar.gz", "x.tar.gz", ".gz", "x.tar"},
    {"x.", "x.", ".", "x"},
    {".profile", ".profile", "", ".profile"},
    {"C:\\data\\.profile", ".profile", "", "C:\\data\\.profile"},
    {"C:\\data\\.hidden.iab", ".hidden.iab", ".iab", "C:\\data\\.hidden"},
    {"C:\\data\\..a.b", "..a.b", ".b", "C:\\data\\..a"},
    {"C:\\data\\..", "..", "", "C:\\data\\.."},
    {"C:\\data\\.", ".", "", "C:\\data\\."},
    {"C:\\data\\", "", "", "C:\\data\\"},
    {"dir/x.iab/", "", "", "dir/x.iab/"},
    {"dir\\x.iab\\", "", "", "dir\\x.iab\\"},
    {"/", "", "", "/"},
};

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);) {
        fields.push_back(field);
    }
    // For the empty name Python prints just two tabs, from which getline yields two fields;
    // padding restores the third. Without it the comparison would fail on length.
    while (fields.size() < 3) {
        fields.emplace_back(); // getline drops trailing empty fields
    }
    return fields;
}

// Python's Windows path rules split on both separators; one line per name:
// file name, extension and the name without it, separated by tabs.
std::vector<std::vector<std::string>> pythonSplits(const std::vector<NameCase>& cases) {
    std::string input;
    for (const NameCase& c : cases) {
        // Every name ends with a newline, and the script drops only the piece after the last one.
        // The empty name thus still gets a line of its own and the positions stay aligned.
        input += c.name + '\n';
    }
    const std::string output =
        testsupport::runPython("import ntpath, sys\n"
                               "for n in sys.stdin.read().split('\\n')[:-1]:\n"
                               "    root, ext = ntpath.splitext(n)\n"
                               "    print(ntpath.basename(n), ext, root, sep='\\t')\n",
                               input);
    std::vector<std::vector<std::string>> splits;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        splits.push_back(split(line, '\t'));
    }
    return splits;
}

} // namespace

TEST(StoredNames, LastLevelByEitherSeparator) {
    const auto reference = pythonSplits(s_names);
    // This has to stop the test, because the loop indexes the reference with positions of the
    // table.
    ASSERT_EQ(reference.size(), s_names.size());
    for (std::size_t k = 0; k < s_names.size(); ++k) {
        const NameCase& c = s_names[k];
        SCOPED_TRACE("name \"" + c.name + "\"");
        EXPECT_EQ(CommonKit::fileName(c.name), c.fileName);
        EXPECT_EQ(CommonKit::fileExtension(c.name), c.extension);
        EXPECT_EQ(CommonKit::removeExtension(c.name), c.withoutExtension);
        EXPECT_EQ(reference[k],
                  (std::vector<std::string>{c.fileName, c.extension, c.withoutExtension}));
    }
}

// Leading, trailing and doubled separators produce no empty levels, so a name made of a single
// slash has none at all. The levels "." and ".." are kept as they stand and not resolved: ./a/../b
// has four.
TEST(StoredNames, LevelsByEitherSeparator) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"C:\\data\\line1.iab", {"C:", "data", "line1.iab"}},
        {"dir//sub\\\\x/", {"dir", "sub", "x"}},
        {"\\\\server\\share\\r.jnr", {"server", "share", "r.jnr"}},
        {"./a/../b", {".", "a", "..", "b"}},
        {"line1", {"line1"}},
        {"/", {}},
        {"", {}},
    };
    for (const auto& [name, levels] : cases) {
        EXPECT_EQ(CommonKit::nameLevels(name), levels) << "name \"" << name << "\"";
    }
}
