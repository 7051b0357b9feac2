/*
 * Checks the translated ribbon from end to end, mostly through buildViewerRibbon. One group
 * compares English texts, descriptions and tooltips. Another writes a French table that lacks a
 * single id and checks both what the ribbon shows in its place and which debug lines appear. The
 * last test translates a small ribbon made by hand, with unknown and empty symbols. The journal is
 * shared between tests, so it is drained before each build whose lines are compared.
 */
#include "viewer/shell/core/ribbon/RibbonTranslation.h"

#include "commonkit/StringTables.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/TemporaryDirectory.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/ribbon/RibbonSymbols.h"
#include "viewer/shell/core/ribbon/ViewerRibbon.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace RibbonCommand;

// Searches depth first: the items of a menu button are tried before the next element of the panel.
// The result points into the given vector, so the ribbon has to outlive it.
const RibbonElement* findElement(const std::vector<RibbonElement>& elements, unsigned int id) {
    for (const RibbonElement& element : elements) {
        if (element.commandId == id) {
            return &element;
        }
        if (const RibbonElement* item = findElement(element.items, id)) {
            return item;
        }
    }
    return nullptr;
}

// Tries the categories first and then the application menu's elements; main-panel buttons and the
// tab row are not searched, so their ids give null.
const RibbonElement* findElement(const RibbonDescription& ribbon, unsigned int id) {
    for (const RibbonCategory& category : ribbon.categories) {
        for (const RibbonPanel& panel : category.panels) {
            if (const RibbonElement* element = findElement(panel.elements, id)) {
                return element;
            }
        }
    }
    return findElement(ribbon.applicationMenu.elements, id);
}

// Uses a default-constructed state; the expectations of the cases below take its language to be
// English.
RibbonDescription englishRibbon() {
    ApplicationState app;
    return buildViewerRibbon(app);
}

struct TextsCase {
    const char* name;
    unsigned int commandId;
    std::string text;
    std::string description;
    std::string tooltip;
};

class TranslatedTexts : public testing::TestWithParam<TextsCase> {};

TEST_P(TranslatedTexts, OfTheElement) {
    // Kept in a local variable because the element found below points into it.
    const RibbonDescription ribbon = englishRibbon();
    const RibbonElement* element = findElement(ribbon, GetParam().commandId);

    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->text, GetParam().text);
    EXPECT_EQ(element->description, GetParam().description);
    EXPECT_EQ(element->tooltip, GetParam().tooltip);
}

// Reset and Get T have entries in ribbonDescriptionIds, so their descriptions differ from their
// labels. The other elements of the categories repeat the label. Save belongs to the application
// menu, where the translation sets the text alone and leaves description and tooltip empty.
INSTANTIATE_TEST_SUITE_P(
    EnglishStrings, TranslatedTexts,
    testing::Values(
        TextsCase{"ResetHasTheLongerDescription", ID_RESET, "Reset", "Reset time min and time max",
                  "Reset"},
        TextsCase{"GetTHasTheLongerDescription", ID_GET_T, "Get T",
                  "Initializes time min and max from zoom on the graph", "Get T"},
        TextsCase{"ButtonDescribedByItsLabel", ID_COMPUTE, "Compute", "Compute", "Compute"},
        TextsCase{"ComboLabel", ID_COMBO_AVERAGE_MEDIAN, "Statistics", "Statistics", "Statistics"},
        TextsCase{"ExportMenuItem", ID_EXPORT_RAW_ALL_CHANNEL, "Export raw data for all channel",
                  "Export raw data for all channel", "Export raw data for all channel"},
        TextsCase{"ExportMenuLabel", IDC_IMAGE_ACTIVE_CHANNEL, "Image active channel",
                  "Image active channel", "Image active channel"},
        TextsCase{"ApplicationMenuItemGetsItsTextOnly", ID_FILE_SAVE, "Save", "", ""}),
    [](const testing::TestParamInfo<TextsCase>& info) { return info.param.name; });

// The viewer in French, with a language table of every ribbon string but one.
class FrenchTableWithout : public testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early. The folder is a static setting that
    // outlives the fixture, so it is put back for the tests that follow, and leftover journal
    // lines are discarded.
    void TearDown() override {
        StringTables::setFolder(m_previousFolder);
        drainJournal();
    }

    // The French ribbon over a table that lacks the id (0: no table at all).
    RibbonDescription frenchRibbonWithout(unsigned int missingId) {
        StringTables::setFolder(m_tables.path());
        if (missingId != 0) {
            writeTableWithout(missingId);
        }
        // Discards lines written before the build, so that a test sees those of its own ribbon.
        drainJournal();
        ApplicationState app;
        app.language = AppLanguage::French;
        return buildViewerRibbon(app);
    }

private:
    // Writes one JSON object that maps ids to the English texts with "fr " in front, for example
    // "101": "fr Compute". The prefix lets a test tell a string of the table from the built-in
    // English one.
    void writeTableWithout(unsigned int missingId) const {
        // The stream is closed when the function returns, so the table is complete before the
        // ribbon is built.
        std::ofstream file(m_tables.path() / "Ombrel2FRA.json");
        file << "{";
        // Empty until a pair has been written, then ", ". Leaving out the first entry therefore
        // leaves no stray comma at the start.
        const char* comma = "";
        for (const std::span<const StringEntry> table :
             {std::span<const StringEntry>(ribbonTextIds),
              std::span<const StringEntry>(ribbonDescriptionIds)}) {
            for (const StringEntry& entry : table) {
                if (entry.id != missingId) {
                    file << comma << "\"" << entry.id << "\": \"fr " << entry.englishText << "\"";
                    comma = ", ";
                }
            }
        }
        file << "}";
    }

    // Initialized while the fixture is constructed, before a test body changes the folder, so it
    // holds the value to restore.
    std::filesystem::path m_previousFolder = StringTables::folder();
    testsupport::TemporaryDirectory m_tables;
};

// Gives the expected line as many times as the symbol is looked up; the final newline comes from
// the std::endl in report().
std::vector<std::string> cannotBeLoaded(const char* symbol, std::size_t times = 1) {
    return std::vector<std::string>(times,
                                    std::string("symbol: \"") + symbol + "\" cannot be loaded\n");
}

// Without its label the element keeps the symbol as text and gets neither description nor tooltip,
// because all three are set together. ID_SHOW_PPS, from the same panel, shows that one failure
// does not stop the rest.
TEST_F(FrenchTableWithout, AnElementStringShowsItsSymbolWithOneDebugLine) {
    const RibbonDescription ribbon = frenchRibbonWithout(46);

    const RibbonElement* showSp = findElement(ribbon, ID_SHOW_SP);
    ASSERT_NE(showSp, nullptr);
    EXPECT_EQ(showSp->text, "IDS_SHOW_SP");
    EXPECT_EQ(showSp->description, "");
    EXPECT_EQ(showSp->tooltip, "");
    EXPECT_EQ(findElement(ribbon, ID_SHOW_PPS)->text, "fr Show PPS");
    EXPECT_EQ(drainJournal(Journal::Severity::debug), cannotBeLoaded("IDS_SHOW_SP"));
}

// Index 0 is the manual process category and index 1 the auto process category, whose name is
// still translated.
TEST_F(FrenchTableWithout, ACategoryStringKeepsTheSymbolAsItsName) {
    const RibbonDescription ribbon = frenchRibbonWithout(127);

    EXPECT_EQ(ribbon.categories[0].name, "IDS_MANUAL_PROCESS");
    EXPECT_EQ(ribbon.categories[1].name, "fr Auto process");
    EXPECT_EQ(drainJournal(Journal::Severity::debug), cannotBeLoaded("IDS_MANUAL_PROCESS"));
}

// Category 4 is options() and its panel 1 is IDS_GRAPHS, as ordered in the layout.
TEST_F(FrenchTableWithout, APanelStringKeepsTheSymbolAsItsName) {
    const RibbonDescription ribbon = frenchRibbonWithout(61235);

    EXPECT_EQ(ribbon.categories[4].panels[1].name, "IDS_GRAPHS");
    EXPECT_EQ(drainJournal(Journal::Severity::debug), cannotBeLoaded("IDS_GRAPHS"));
}

// Lookups are not remembered: IDS_TIMES names panel 5 of the first category and panel 1 of the
// second, so the same missing string is reported twice.
TEST_F(FrenchTableWithout, ASymbolOfTwoPanelsWritesALineForEach) {
    const RibbonDescription ribbon = frenchRibbonWithout(132);

    EXPECT_EQ(ribbon.categories[0].panels[5].name, "IDS_TIMES");
    EXPECT_EQ(ribbon.categories[1].panels[1].name, "IDS_TIMES");
    EXPECT_EQ(drainJournal(Journal::Severity::debug), cannotBeLoaded("IDS_TIMES", 2));
}

// The application menu goes through a translation function of its own, so the fallback is checked
// there as well.
TEST_F(FrenchTableWithout, AnApplicationMenuStringShowsItsSymbol) {
    const RibbonDescription ribbon = frenchRibbonWithout(350);

    EXPECT_EQ(findElement(ribbon, ID_FILE_SAVE)->text, "IDS_FILE_SAVE");
    EXPECT_EQ(findElement(ribbon, ID_FILE_CLOSE)->text, "fr Close project");
    EXPECT_EQ(drainJournal(Journal::Severity::debug), cannotBeLoaded("IDS_FILE_SAVE"));
}

// This element is an item of the export menu and is reached through the recursion of
// translateElement.
TEST_F(FrenchTableWithout, AnExportMenuItemStringShowsItsSymbol) {
    const RibbonDescription ribbon = frenchRibbonWithout(137);

    EXPECT_EQ(findElement(ribbon, ID_EXPORT_RAW_ALL_CHANNEL)->text, "IDS_EXPORT_RAW_ALL_CHANNEL");
    EXPECT_EQ(drainJournal(Journal::Severity::debug), cannotBeLoaded("IDS_EXPORT_RAW_ALL_CHANNEL"));
}

// Id 251 belongs to the description table. The label is still found and takes the place of the
// description, and no debug line is expected.
TEST_F(FrenchTableWithout, AMissingDescriptionFallsBackToTheLabelSilently) {
    const RibbonDescription ribbon = frenchRibbonWithout(251);

    const RibbonElement* reset = findElement(ribbon, ID_RESET);
    EXPECT_EQ(reset->text, "fr Reset");
    EXPECT_EQ(reset->description, "fr Reset");
    EXPECT_EQ(findElement(ribbon, ID_GET_T)->description,
              "fr Initializes time min and max from zoom on the graph");
    EXPECT_EQ(drainJournal(Journal::Severity::debug), std::vector<std::string>{});
}

// Passing 0 writes no file, so the folder set for the tables holds none. The built-in English
// strings are used, and the lookups succeed without a debug line.
TEST_F(FrenchTableWithout, NoReadableTableKeepsTheProgramsEnglishStrings) {
    const RibbonDescription ribbon = frenchRibbonWithout(0);

    EXPECT_EQ(ribbon.categories[0].name, "Manual process");
    EXPECT_EQ(findElement(ribbon, ID_RESET)->description, "Reset time min and time max");
    EXPECT_EQ(drainJournal(Journal::Severity::debug), std::vector<std::string>{});
}

// The command id is 1 for each element, since the translation goes by symbol and does not read the
// id.
RibbonElement element(RibbonElementKind kind, const char* symbol) {
    return ribbonElement(kind, 1, symbol);
}

TEST(RibbonTranslation, SymbolsWithoutAnEntryWriteNotFoundAndStayAsTheyAre) {
    RibbonDescription ribbon;
    // Covers both treatments of an empty symbol: the unnamed panel and the separators write
    // nothing, while the unnamed second category is reported.
    ribbon.categories = {
        {"IDS_NO_CATEGORY",
         {{"", {element(RibbonElementKind::separator, "")}},
          {"IDS_NO_PANEL",
           {element(RibbonElementKind::button, "IDS_NO_ELEMENT"),
            element(RibbonElementKind::button, "IDS_COMPUTE")}}}},
        {"", {}},
    };
    ribbon.applicationMenu.elements = {element(RibbonElementKind::separator, ""),
                                       element(RibbonElementKind::button, "IDS_NO_MENU_ITEM")};
    drainJournal();

    translateRibbon(ribbon, activeResourceStrings(AppLanguage::English));

    // The order is part of the expectation: the category's name, its panel names, its elements,
    // then the next category and finally the application menu. IDS_COMPUTE has an entry and adds
    // no line.
    EXPECT_EQ(drainJournal(Journal::Severity::debug),
              (std::vector<std::string>{
                  "symbol: \"IDS_NO_CATEGORY\" not found\n", "symbol: \"IDS_NO_PANEL\" not found\n",
                  "symbol: \"IDS_NO_ELEMENT\" not found\n", "symbol: \"\" not found\n",
                  "symbol: \"IDS_NO_MENU_ITEM\" not found\n"}));
    EXPECT_EQ(ribbon.categories[0].name, "IDS_NO_CATEGORY");
    EXPECT_EQ(ribbon.categories[0].panels[1].name, "IDS_NO_PANEL");
    // Comparing whole elements also shows that description and tooltip stayed empty.
    EXPECT_EQ(ribbon.categories[0].panels[1].elements[0],
              element(RibbonElementKind::button, "IDS_NO_ELEMENT"));
    EXPECT_EQ(ribbon.categories[0].panels[1].elements[1].text, "Compute");
    EXPECT_EQ(ribbon.applicationMenu.elements[1].text, "IDS_NO_MENU_ITEM");
}

} // namespace
