/*
 * Checks how a program's texts are found for a language: a library name is derived from language
 * and program, that name leads to a JSON file in a set folder, and built-in tables serve what the
 * file lacks. The folder and the built-in tables are shared by the whole process, so the fixture
 * points the folder at a fresh directory and empties the journal before each test. Lookups that
 * end at the default text leave one journal message, and falling back to a built-in text leaves
 * none. Guard objects select the current table for a scope and restore the previous one when they
 * end.
 */
#include "commonkit/CEXTDLLState.h"
#include "commonkit/Language.h"
#include "commonkit/StringLookup.h"
#include "commonkit/StringTables.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(Language, LibraryNames) {
    struct Case {
        int software;
        std::string english;
        std::string french;
    };
    // An empty English name beside a French one means that the program has no separate English
    // library. The programs numbered 0, 12 and 99 have none in either language.
    for (const Case& c : std::vector<Case>{{3, "", "Ombrel2FRA.dll"},
                                           {8, "SetupDialogs.dll", "SetupDialogsFRA.dll"},
                                           {9, "", "BatchFRA.dll"},
                                           {10, "", "KippelQuoshFRA.dll"},
                                           {11, "DockableJournal.dll", "DockableJournalFRA.dll"},
                                           {14, "", "DornelLauncherFRA.dll"},
                                           {0, "", ""},
                                           {12, "", ""},
                                           {99, "", ""}}) {
        const auto software = static_cast<SoftwareZelvo>(c.software);
        EXPECT_EQ(app_language::getNameDLL(AppLanguage::English, software), c.english) << c.software;
        EXPECT_EQ(app_language::getNameDLL(AppLanguage::French, software), c.french) << c.software;
        EXPECT_EQ(app_language::getNameDLL(static_cast<AppLanguage>(2), software), "") << c.software;
    }
}

TEST(Language, DisplayNames) {
    // The literal is split because a hex escape takes in every hex digit that follows: the a of
    // "ais" would otherwise become part of \xA7. The two bytes are the UTF-8 form of the c with
    // cedilla.
    EXPECT_EQ(app_language::getName(AppLanguage::French), "Fran\xC3\xA7" "ais");
    EXPECT_EQ(app_language::getName(AppLanguage::English), "English");
    // An unknown language is displayed as English, whereas getNameDLL gives an empty name for one.
    EXPECT_EQ(app_language::getName(static_cast<AppLanguage>(7)), "English");
}

namespace {

// The language files live in a folder of the test; the built-in chains hold
// one English table of the viewer and one of Duvid, which numbers its texts
// independently, for the whole test program.
class StringLookup : public testing::Test {
protected:
    // Runs once for the suite because the built-in tables last for the whole process; adding them
    // before each test would register them again and again.
    static void SetUpTestSuite() {
        StringTables::addBuiltIn(SoftwareZelvo::Ombrel2, std::make_shared<const StringTable>(
            std::map<unsigned int, std::string>{{100, "Channel"}, {101, "Device"}}));
        // Id 100 exists in both programs with different texts, so a lookup that strays into the
        // other program's table shows up as the wrong word.
        StringTables::addBuiltIn(SoftwareZelvo::Duvid, std::make_shared<const StringTable>(
            std::map<unsigned int, std::string>{{100, "Current"}}));
    }
    void SetUp() override {
        StringTables::setFolder(m_folder.path());
        // Discards messages left by earlier tests, since the tests below compare the journal's
        // whole content.
        drainJournal();
    }
    void writeTable(const std::string& file, const std::string& json) {
        std::ofstream(m_folder.path() / file) << json;
    }
    std::string lookUp(AppLanguage language, unsigned int id) {
        return CommonKit::loadStringFromTable(language, SoftwareZelvo::Ombrel2, "default text", id, "IDS_TEST");
    }

    testsupport::TemporaryDirectory m_folder;
};

}  // namespace

TEST_F(StringLookup, FrenchComesFromTheDataFileBesideTheProgram) {
    EXPECT_EQ(StringTables::dataFile("Ombrel2FRA.dll"), m_folder.path() / "Ombrel2FRA.json");
    writeTable("Ombrel2FRA.json", "{\"100\": \"Canal\", \"200\": \"\\u00c9lectrode\"}");
    EXPECT_EQ(lookUp(AppLanguage::French, 100), "Canal");
    EXPECT_EQ(lookUp(AppLanguage::French, 200), "\xC3\x89lectrode");
    EXPECT_EQ(lookUp(AppLanguage::French, 101), "Device");  // the chain serves what French lacks
    EXPECT_EQ(lookUp(AppLanguage::English, 100), "Channel");
    EXPECT_TRUE(drainJournal().empty());
    EXPECT_EQ(CEXTDLLState::current(), nullptr);  // the guard of each lookup is gone
}

TEST_F(StringLookup, EachProgramReadsOnlyItsOwnBuiltInTexts) {
    EXPECT_EQ(lookUp(AppLanguage::English, 100), "Channel");
    EXPECT_EQ(CommonKit::loadStringFromTable(AppLanguage::English, SoftwareZelvo::Duvid, "d", 100, "IDS_CURRENT"),
              "Current");
    // Id 101 exists only in the other program's table, so this lookup ends at the default "d" and
    // is logged under its symbol.
    EXPECT_EQ(CommonKit::loadStringFromTable(AppLanguage::English, SoftwareZelvo::Duvid, "d", 101, "IDS_DEVICE"),
              "d");
    EXPECT_EQ(drainJournal(), std::vector<std::string>{"symbol: \"IDS_DEVICE\" cannot be loaded\n"});
}

TEST_F(StringLookup, MissingIdGivesTheDefaultAndOneMessage) {
    EXPECT_EQ(lookUp(AppLanguage::English, 999), "default text");
    EXPECT_EQ(drainJournal(), std::vector<std::string>{"symbol: \"IDS_TEST\" cannot be loaded\n"});
}

TEST_F(StringLookup, UnreadableTablesAreSkippedSilently) {
    // In order: text that is no JSON, a key that is not wholly a number, an object where a text
    // belongs, an array without keys, and nesting far too deep. Each makes the French table
    // unusable, and the built-in English text serves instead.
    for (const std::string& bad : {std::string("not json"), std::string("{\"12x\": \"a\"}"),
                                   std::string("{\"100\": {\"nested\": 1}}"), std::string("[\"a\"]"),
                                   std::string(200'000, '[')}) {
        // A new folder for each case keeps a table read for one case from answering the next.
        const testsupport::TemporaryDirectory folder;
        StringTables::setFolder(folder.path());
        std::ofstream(folder.path() / "Ombrel2FRA.json") << bad;
        EXPECT_EQ(lookUp(AppLanguage::French, 100), "Channel") << bad;
        EXPECT_TRUE(drainJournal().empty()) << bad;
    }
}

TEST_F(StringLookup, MissingFrenchFileFallsBack) {
    EXPECT_EQ(lookUp(AppLanguage::French, 100), "Channel");
    EXPECT_EQ(lookUp(AppLanguage::French, 555), "default text");
    // Only id 555 is logged, since it is in no table; id 100 was found in the built-in one.
    EXPECT_EQ(drainJournal().size(), 1U);
}

// Each guard makes its table current and puts the previous one back when it is destroyed, so
// guards must end in the reverse order of their creation, as block scope ensures.
TEST_F(StringLookup, GuardsNestAndRestore) {
    writeTable("SetupDialogsFRA.json", "{\"1\": \"un\"}");
    writeTable("Ombrel2FRA.json", "{\"1\": \"one\"}");
    {
        const CEXTDLLState outer("SetupDialogsFRA.dll");
        const StringTable* setup = CEXTDLLState::current();
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(*setup->find(1), "un");
        {
            const CEXTDLLState inner("Ombrel2FRA.dll");
            EXPECT_EQ(*CEXTDLLState::current()->find(1), "one");
            // An empty library name leaves the current table in place instead of clearing it,
            // which matters because several programs have no English library.
            const CEXTDLLState none("");
            EXPECT_EQ(*CEXTDLLState::current()->find(1), "one");
        }
        EXPECT_EQ(CEXTDLLState::current(), setup);
    }
    EXPECT_EQ(CEXTDLLState::current(), nullptr);
}

// The guard keeps its table alive and current after the folder changes, while new loads already
// look in the new folder. Back in the first folder, load returns the very same table object, as
// the pointer comparison shows, and not a second copy.
TEST_F(StringLookup, AGuardOutlivesAChangeOfFolder) {
    writeTable("Ombrel2FRA.json", "{\"1\": \"one\"}");
    const CEXTDLLState guard("Ombrel2FRA.dll");
    const testsupport::TemporaryDirectory other;
    StringTables::setFolder(other.path());
    EXPECT_EQ(StringTables::load("Ombrel2FRA.dll"), nullptr);  // none in the new folder
    ASSERT_NE(CEXTDLLState::current(), nullptr);
    EXPECT_EQ(*CEXTDLLState::current()->find(1), "one");
    StringTables::setFolder(m_folder.path());
    EXPECT_EQ(StringTables::load("Ombrel2FRA.dll").get(), CEXTDLLState::current());
}

// A relative folder is a caller's error and throws, while a library name containing a folder part
// just gives no table. This keeps lookups inside the set folder.
TEST_F(StringLookup, OnlyAbsoluteFoldersAndPlainNames) {
    EXPECT_THROW(StringTables::setFolder("relative/folder"), std::invalid_argument);
    EXPECT_EQ(StringTables::load("../Ombrel2FRA.dll"), nullptr);
    EXPECT_EQ(StringTables::load("sub/Ombrel2FRA.dll"), nullptr);
}
