/*
 * Gathers the command ids of a ribbon description and checks that the frame's command table
 * contains them. The ids go into a set, so a command offered in several places is checked once.
 * The test runs for three combinations of two switches of the application state.
 */
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/ribbon/ViewerRibbon.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/tests/ProgramTestEnvironment.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

// Every element of the ribbon that the user can choose reaches a command of
// the frame, in every mode.

namespace {

void collectCommands(const std::vector<RibbonElement>& elements, std::set<unsigned int>& ids) {
    for (const RibbonElement& element : elements) {
        // Labels and separators choose nothing and a menu button only opens its items, so their
        // own ids do not count. Their items are still visited by the recursion below.
        const bool chooses = element.kind != RibbonElementKind::label &&
                             element.kind != RibbonElementKind::separator &&
                             element.kind != RibbonElementKind::menuButton;
        if (chooses && element.commandId != 0) {
            ids.insert(element.commandId);
        }
        collectCommands(element.items, ids);
    }
}

std::set<unsigned int> ribbonCommands(const RibbonDescription& ribbon) {
    std::set<unsigned int> ids;
    collectCommands(ribbon.applicationMenu.elements, ids);
    collectCommands(ribbon.applicationMenu.mainPanelButtons, ids);
    collectCommands(ribbon.tabElements, ids);
    for (const RibbonCategory& category : ribbon.categories) {
        for (const RibbonPanel& panel : category.panels) {
            collectCommands(panel.elements, ids);
        }
    }
    return ids;
}

struct ModeCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    bool switchL;
    bool switchE;
};

class RibbonRouting : public testing::TestWithParam<ModeCase> {};

TEST_P(RibbonRouting, EveryElementHasACommand) {
    ProgramTestEnvironment environment;
    // The switches are set before the frame and the ribbon description are made, so that both are
    // made under the same mode.
    environment.app.switchL = GetParam().switchL;
    environment.app.switchE = GetParam().switchE;
    const auto frame = environment.makeFrame();
    const std::set<unsigned int> ids = ribbonCommands(buildViewerRibbon(environment.app));
    // With an empty set the loop below would pass without having checked anything.
    ASSERT_FALSE(ids.empty());
    for (unsigned int id : ids) {
        EXPECT_TRUE(frame->commands().contains(id)) << "command " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RibbonRouting,
                         testing::Values(ModeCase{"Standard", false, false},
                                         ModeCase{"KeyL", true, false},
                                         ModeCase{"KeyE", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
