/*
 * Checks the fixed tables of texts, first at compile time for unique ids and lookup by id, then at
 * run time through the string tables. A text is sought in the French data file, then among the
 * built-in texts of the same program, and last in the entry's own default.
 */
#include "commonkit/StringEntry.h"

#include "commonkit/StringTables.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The first entry leaves its last field out, so its default is its ordinary text, "Seven". The
// second has a default of its own, which tells a table hit, "Eight", from a fallback, "Eight
// (default)".
constexpr StringEntry s_texts[] = {
    {7, "IDS_SEVEN", "Seven", {}},
    {8, "IDS_EIGHT", "Eight", "Eight (default)"},
};
// The repeated id 1 stands first and last, so comparing neighbours alone would not find it.
constexpr StringEntry s_repeated[] = {{1, "A", "a", {}}, {2, "B", "b", {}}, {1, "C", "c", {}}};

static_assert(hasUniqueIds(s_texts));
static_assert(!hasUniqueIds(s_repeated));
static_assert(findStringEntry(s_texts, 8).symbol == "IDS_EIGHT");
static_assert(findStringEntry(s_texts, 8).defaultText() == "Eight (default)");
static_assert(findStringEntry(s_texts, 7).defaultText() == "Seven");

// Kept out of s_texts so that it is never registered and its lookup must end at the default.
constexpr StringEntry s_missing{99, "IDS_MISSING", "Missing", "Missing (default)"};

// The tables of one program of the test process, French from a data file.
TEST(StringEntry, BuiltInTextsServeTheirProgramWithTheDefaultForAMissingId) {
    const testsupport::TemporaryDirectory folder;
    StringTables::setFolder(folder.path());
    std::ofstream(folder.path() / "KippelQuoshFRA.json") << R"json({"7": "Sept"})json";
    CommonKit::addBuiltInTexts(SoftwareZelvo::KippelQuosh, s_texts);
    drainJournal();

    using CommonKit::loadText;
    EXPECT_EQ(loadText(AppLanguage::English, SoftwareZelvo::KippelQuosh, s_texts[0]), "Seven");
    EXPECT_EQ(loadText(AppLanguage::French, SoftwareZelvo::KippelQuosh, s_texts[0]), "Sept");
    EXPECT_EQ(loadText(AppLanguage::English, SoftwareZelvo::KippelQuosh, s_texts[1]), "Eight");
    EXPECT_TRUE(drainJournal().empty());
    EXPECT_EQ(loadText(AppLanguage::English, SoftwareZelvo::KippelQuosh, s_missing),
              "Missing (default)");
    EXPECT_EQ(drainJournal(),
              std::vector<std::string>{"symbol: \"IDS_MISSING\" cannot be loaded\n"});
    EXPECT_EQ(loadText(AppLanguage::English, SoftwareZelvo::DornelLauncher, s_texts[0]), "Seven")
        << "another program has no such built-in text and falls back to the default";
}

} // namespace
