/*
 * Checks the tables behind the ribbon's texts and the model of the polarization combo. Sample rows
 * pin symbols to ids and English texts, and two further tests cover the size of the tables and the
 * agreement of every entry with the active English strings. The combo is checked once for each
 * type and once for a value that selects nothing.
 */
#include "viewer/shell/core/ribbon/RibbonSymbols.h"

#include "viewer/shell/core/ribbon/PolarizationComputeCombo.h"
#include "viewer/shell/core/ribbon/ResourceStrings.h"

#include <gtest/gtest.h>

namespace {

struct SymbolRow {
    const char* symbol;
    unsigned int id;
    const char* englishText;
};

class RibbonTextIdsRow : public testing::TestWithParam<SymbolRow> {};

// Checks the entry itself and then the string reached through its id. A string that cannot be
// loaded comes back as an empty optional, which equals no text, so that also fails.
TEST_P(RibbonTextIdsRow, MapsTheSymbolToItsStringAndEnglishText) {
    const StringEntry* entry = findRibbonSymbol(ribbonTextIds, GetParam().symbol);

    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->id, GetParam().id);
    EXPECT_EQ(entry->englishText, GetParam().englishText);
    EXPECT_EQ(activeResourceStrings(AppLanguage::English)(entry->id), GetParam().englishText);
}

// IDS_STACK and IDS_SHOW_STACK share the text "Stack" but have the ids 12 and 61239, so the id
// shows which entry was found. The symbols also serve as test names and must therefore be unique.
INSTANTIATE_TEST_SUITE_P(
    Rows, RibbonTextIdsRow,
    testing::Values(SymbolRow{"IDS_COMPUTE", 101, "Compute"},
                    SymbolRow{"IDS_BUTTON_PS_EXTRACTOR", 171, "SP Extractor"},
                    SymbolRow{"IDS_ABS_RHO", 115, "Absolute ρ value"},
                    SymbolRow{"IDS_IMPORT_POSITION", 61216, "Import position"},
                    SymbolRow{"IDS_PERIOD", 157, "Time"},
                    SymbolRow{"IDS_SHOW_PP_RISING_WINDOWS", 32868, "Chargeability rising windows"},
                    SymbolRow{"IDS_STACK", 12, "Stack"},
                    SymbolRow{"IDS_SHOW_STACK", 61239, "Stack"},
                    SymbolRow{"IDS_REMOVE_ALL_DATA_DONT_MATCH", 97, "Remove all data don't match"},
                    SymbolRow{"IDS_RISING_IP_CORRECTION", 316, "Rising IP correction"}),
    [](const testing::TestParamInfo<SymbolRow>& info) { return info.param.symbol; });

TEST(RibbonSymbols, TablesHoldTheirSymbolsOnly) {
    // The exact count makes an added or removed text show up here; update it together with the
    // table.
    EXPECT_EQ(std::size(ribbonTextIds), 115u);
    // IDS_PROJECT is the name of the application menu, which the translation does not visit.
    EXPECT_EQ(findRibbonSymbol(ribbonTextIds, "IDS_PROJECT"), nullptr);
    EXPECT_EQ(findRibbonSymbol(ribbonDescriptionIds, "IDS_PROJECT"), nullptr);
    // Separators rely on this: their empty text must find no entry to remain empty.
    EXPECT_EQ(findRibbonSymbol(ribbonTextIds, ""), nullptr);
    ASSERT_EQ(std::size(ribbonDescriptionIds), 2u);
    EXPECT_EQ(findRibbonSymbol(ribbonDescriptionIds, "IDS_RESET")->id, 251u);
    EXPECT_EQ(findRibbonSymbol(ribbonDescriptionIds, "IDS_GET_T")->id, 252u);
}

// Visits both tables completely and prints the symbol of an entry that differs.
TEST(RibbonSymbols, EveryStringIsTheProgramsEnglishText) {
    const ResourceStrings english = activeResourceStrings(AppLanguage::English);
    for (const StringEntry& entry : ribbonTextIds) {
        EXPECT_EQ(english(entry.id), entry.englishText) << entry.symbol;
    }
    for (const StringEntry& entry : ribbonDescriptionIds) {
        EXPECT_EQ(english(entry.id), entry.englishText) << entry.symbol;
    }
}

struct PolarizationCase {
    const char* name;
    PolarizationComputeType inUse;
    int selected;
};

class PolarizationComputeItems : public testing::TestWithParam<PolarizationCase> {};

// The list is the same for each case; only the selected index follows the type in use, from 0 for
// Standard to 2 for ExpoFit.
TEST_P(PolarizationComputeItems, ListsTheThreeTypesWithTheOneInUseSelected) {
    const ComboModel combo = polarizationComputeItems(AppLanguage::English, GetParam().inUse);

    EXPECT_EQ(combo.items, (std::vector<ComboItem>{{"Vp standard", 0},
                                                   {"Vinfinity - high freq.", 0},
                                                   {"V0 - fit at low freq.", 0}}));
    EXPECT_EQ(combo.selected, GetParam().selected);
}

// The cast value 0 stands for no listed type, and the expected selection is then -1.
INSTANTIATE_TEST_SUITE_P(
    Types, PolarizationComputeItems,
    testing::Values(PolarizationCase{"Standard", PolarizationComputeType::Standard, 0},
                    PolarizationCase{"OhmicDrop", PolarizationComputeType::OhmicDrop, 1},
                    PolarizationCase{"ExpoFit", PolarizationComputeType::ExpoFit, 2},
                    PolarizationCase{"NoType", static_cast<PolarizationComputeType>(0), -1}),
    [](const testing::TestParamInfo<PolarizationCase>& info) { return info.param.name; });

} // namespace
