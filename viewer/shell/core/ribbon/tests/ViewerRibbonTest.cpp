/*
 * Turns command-line arguments into a ribbon and checks its texts, command ids and counts.
 * Arguments go through the parser and applyCommandLine into a new ApplicationState, from which
 * buildViewerRibbon makes the description. The mode tests flatten that description with outlineOf
 * and compare it with the tables below; the id tests gather command ids in a multiset, where
 * duplicates stay visible. Tables and counts describe the same ribbon, so a command added to it
 * needs a change in both.
 */
#include "viewer/shell/core/ribbon/ViewerRibbon.h"

#include "commonkit/tests/JournalCapture.h"
#include "viewer/shell/core/commandline/OMCommandLineInfo.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/ribbon/tests/RibbonOutline.h"
#include "viewer/shell/core/startup/CommandLineResults.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace RibbonCommand;

// A new state for every call matters because applyCommandLine only switches modes on: a reused
// state would carry key e into the next ribbon. The stored language is not loaded, so the state
// keeps its default, English.
RibbonDescription ribbonStartedWith(const std::vector<std::string>& arguments) {
    OMCommandLineInfo commandLine;
    commandLine.parse(arguments);
    ApplicationState app;
    applyCommandLine(app, commandLine);
    return buildViewerRibbon(app);
}

// Expected without key e, and so also with key l alone, which changes the panels but not this
// menu.
const std::string s_standardMenu =
    "menu: Create new project | Create roll along project | - | Open project... | Add files | "
    "Add files from folder | Save | Download | - | Close project | Close all projects | - | "
    "Settings | - | Check update || About";
const std::string s_extendedMenu =
    "menu: Create new project | Create roll along project | - | Open project... | "
    "Add JNR as I Wave | Add files | Add files from folder | Save | Download | - | Close project | "
    "Close all projects | - | Settings | - | Check update || About";

const std::vector<std::string> s_standardPanels = {
    "Manual process / Compute: Compute | - | Reset | Get T | Next | - | Fit Cole Cole | "
    "Reject stack mode",
    "Manual process / Type of process: Resynchronization | Rising IP correction",
    "Manual process / Filters: SP Extractor | Front detector | Statistics | Anti spikes",
    "Manual process / Process: Absolute ρ value | Reverse polarity of transmitter",
    "Manual process / Chargeability windows: Arithmetic | Semi logarithmic | Logarithmic | "
    "Cole-Cole | Programmable Windows...",
    "Manual process / Times: Change I date | Change V date",
    "Manual process / Split start: Split start V | Split start I",
    "Manual process / Traited configuration: Configuration | Save configuration | "
    "Delete configuration",
    "Auto process / Duvid: Duvid",
    "Auto process / Times: Duvid change GMT offset | Duvid change time",
    "Auto process / File: Remove all data don't match",
    "Export / Export: Export [Export raw data for all channel | Image active channel | Raw data | "
    "Stack | Chargeability decay | Chargeability rising | FFT | - | Export electrodes (kml)] | "
    "Export to Matlab",
    "Positions / Coordinates: Import position | - | UTM | Latitude longitude | - | "
    "Calculated relative positions | Relatives positions",
    "Positions / View: View on Google Earth",
    "Positions / Options: Apply A and B positions from I",
    "Options / Options: Show only V match with I | Zoom auto on T min/max | Auto synchronisation",
    "Options / Graphs: Show PPS | Show fit Cole Cole | Show details on graph | - | Show SP | "
    "Show only overlap | Type of legend | Type zoom | Show filter data",
    "Windows / Graphics: Chargeability decay curve | Chargeability rising curve | Stack | FFT",
    "Windows / Informations: Chargeability decay windows | Chargeability rising windows | "
    "Positions | Map | Values | Actives options",
};

// Differs from the standard panels in five places: "Rising IP correction" is gone, while
// "Filters", "Vp computation", "Show filter data I" and the panel "Windows / Log" are added. These
// are the one and the four that CountsOfCommandsPerMode adds to the common commands.
const std::vector<std::string> s_extendedPanels = {
    "Manual process / Compute: Compute | - | Reset | Get T | Next | - | Fit Cole Cole | "
    "Reject stack mode",
    "Manual process / Type of process: Resynchronization",
    "Manual process / Filters: SP Extractor | Front detector | Statistics | Anti spikes | Filters",
    "Manual process / Process: Absolute ρ value | Reverse polarity of transmitter",
    "Manual process / Chargeability windows: Arithmetic | Semi logarithmic | Logarithmic | "
    "Cole-Cole | Programmable Windows...",
    "Manual process / Times: Change I date | Change V date",
    "Manual process / Split start: Split start V | Split start I",
    "Manual process / Traited configuration: Configuration | Save configuration | "
    "Delete configuration",
    "Auto process / Duvid: Duvid",
    "Auto process / Times: Duvid change GMT offset | Duvid change time",
    "Auto process / File: Remove all data don't match",
    "Export / Export: Export [Export raw data for all channel | Image active channel | Raw data | "
    "Stack | Chargeability decay | Chargeability rising | FFT | - | Export electrodes (kml)] | "
    "Export to Matlab",
    "Positions / Coordinates: Import position | - | UTM | Latitude longitude | - | "
    "Calculated relative positions | Relatives positions",
    "Positions / View: View on Google Earth",
    "Positions / Options: Apply A and B positions from I",
    "Options / Options: Show only V match with I | Zoom auto on T min/max | "
    "Auto synchronisation | Vp computation",
    "Options / Graphs: Show PPS | Show fit Cole Cole | Show details on graph | - | Show SP | "
    "Show only overlap | Type of legend | Type zoom | Show filter data | Show filter data I",
    "Windows / Graphics: Chargeability decay curve | Chargeability rising curve | Stack | FFT",
    "Windows / Informations: Chargeability decay windows | Chargeability rising windows | "
    "Positions | Map | Values | Actives options",
    "Windows / Log: Log",
};

// Puts the menu line before the panel lines; the comparison is of whole vectors, so order counts
// as well as text.
std::vector<std::string> outline(const std::string& menu, const std::vector<std::string>& panels) {
    std::vector<std::string> lines{menu};
    lines.insert(lines.end(), panels.begin(), panels.end());
    return lines;
}

// The name becomes part of the test's name, so GoogleTest needs it unique and made of letters and
// digits, without blanks or dashes.
struct ModeCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> expected;
};

class ViewerRibbonByMode : public testing::TestWithParam<ModeCase> {};

TEST_P(ViewerRibbonByMode, ShowsTheEnglishTextsOfTheMode) {
    // Empties the journal first, so that messages from earlier tests are not taken for messages of
    // this ribbon.
    drainJournal();
    const RibbonDescription ribbon = ribbonStartedWith(GetParam().arguments);

    EXPECT_EQ(outlineOf(ribbon), GetParam().expected);
    EXPECT_EQ(drainJournal(Journal::Severity::debug), std::vector<std::string>{})
        << "separators, the help button and every symbol of the mode translate silently";
}

// Menu and panels vary separately: key l changes only the panels, key e changes both. The last
// case passes a word after "-e" and expects the same ribbon as "-e" alone.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ViewerRibbonByMode,
    testing::Values(
        ModeCase{"NoKey", {}, outline(s_standardMenu, s_standardPanels)},
        ModeCase{"KeyL", {"-l"}, outline(s_standardMenu, s_extendedPanels)},
        ModeCase{"KeyE", {"-e"}, outline(s_extendedMenu, s_extendedPanels)},
        ModeCase{"KeysLAndE", {"-l", "-e"}, outline(s_extendedMenu, s_extendedPanels)},
        ModeCase{"KeyEValueDropped", {"-e", "plain"}, outline(s_extendedMenu, s_extendedPanels)}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// Compares the descriptions themselves, so a difference that the outline texts do not show can
// also fail here.
TEST(ViewerRibbon, KeyEAloneGivesTheRibbonOfKeysLAndE) {
    EXPECT_EQ(ribbonStartedWith({"-e"}), ribbonStartedWith({"-l", "-e"}));
}

TEST(ViewerRibbon, AddJnrIsTheFifthApplicationMenuItemWithKeyE) {
    const RibbonDescription ribbon = ribbonStartedWith({"-e"});

    // Stops the test before index 4 is read from a shorter menu.
    ASSERT_GE(ribbon.applicationMenu.elements.size(), 5u);
    // Separators take an index too: the two create commands are 0 and 1, the separator 2, "Open
    // project..." 3 and this item 4.
    EXPECT_EQ(ribbon.applicationMenu.elements[4].commandId, ID_ADD_JNR_AS_I);
    EXPECT_EQ(ribbon.applicationMenu.elements[4].text, "Add JNR as I Wave");
}

TEST(ViewerRibbon, ApplicationMenuKeepsItsUntranslatedName) {
    EXPECT_EQ(ribbonStartedWith({}).applicationMenu.name, "IDS_PROJECT");
}

// Adds the ids of the elements and, by recursion, of their nested items. Id 0 marks an element
// without a command and is skipped, but its items are still visited. A menu button with an id of
// its own counts besides its items.
void collectIds(const std::vector<RibbonElement>& elements, std::multiset<unsigned int>& ids) {
    for (const RibbonElement& element : elements) {
        if (element.commandId != 0) {
            ids.insert(element.commandId);
        }
        collectIds(element.items, ids);
    }
}

// Visits the places where the description holds elements: menu, main panel buttons, tab row and
// category panels. Elements kept anywhere else would escape both the uniqueness test and the
// counts.
std::multiset<unsigned int> commandIds(const RibbonDescription& ribbon) {
    std::multiset<unsigned int> ids;
    collectIds(ribbon.applicationMenu.elements, ids);
    collectIds(ribbon.applicationMenu.mainPanelButtons, ids);
    collectIds(ribbon.tabElements, ids);
    for (const RibbonCategory& category : ribbon.categories) {
        for (const RibbonPanel& panel : category.panels) {
            collectIds(panel.elements, ids);
        }
    }
    return ids;
}

// Key l needs no run of its own: its standard menu and extended panels hold only commands that the
// ribbon of key e also has. An id used twice is reported twice, since the loop meets both copies.
TEST(ViewerRibbon, EveryCommandIdNamesOneElementInEveryMode) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"-e"}}) {
        const std::multiset<unsigned int> ids = commandIds(ribbonStartedWith(arguments));
        for (const unsigned int id : ids) {
            EXPECT_EQ(ids.count(id), 1u) << "command " << id;
        }
    }
}

TEST(ViewerRibbon, CountsOfCommandsPerMode) {
    // 12 commands in the application menu, the help button and 67 commands
    // in the categories (the Export menu's items included); the standard
    // mode adds one, the extended mode four and key e one more.
    EXPECT_EQ(commandIds(ribbonStartedWith({})).size(), 12u + 1u + 67u + 1u);
    // The 67 common commands include the Export button itself as well as its eight items. The sum
    // is 84 here, against 81 in standard mode.
    EXPECT_EQ(commandIds(ribbonStartedWith({"-l"})).size(), 12u + 1u + 67u + 4u);
    // "Add JNR as I Wave" raises the menu from 12 to 13, which makes 85.
    EXPECT_EQ(commandIds(ribbonStartedWith({"-e"})).size(), 13u + 1u + 67u + 4u);
}

TEST(ViewerRibbon, TabRowHoldsOnlyTheHelpButtonWithoutText) {
    const RibbonDescription ribbon = ribbonStartedWith({});

    // Must hold before element 0 is read, as indexing an empty vector is undefined.
    ASSERT_EQ(ribbon.tabElements.size(), 1u);
    EXPECT_EQ(ribbon.tabElements[0].commandId, IDHELP);
    EXPECT_EQ(ribbon.tabElements[0].text, "");
}

} // namespace
