/*
 * Checks the ribbon from the outside: each test builds a complete bar from command-line arguments
 * on an offscreen application and then looks up its elements by command id. One group of tests
 * compares the widgets with the description they were built from, by writing both as text
 * outlines. The others perform user gestures or change actions and watch the effect on signals,
 * check states, enabled states, pages and tooltips. The parameterized fixtures hold no state of
 * their own, so each case starts from a new bar.
 */
#include "viewer/shell/windows/ribbon/RibbonBar.h"

#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/core/commandline/OMCommandLineInfo.h"
#include "viewer/shell/core/ribbon/PolarizationComputeCombo.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/ribbon/RibbonIcons.h"
#include "viewer/shell/core/ribbon/ViewerRibbon.h"
#include "viewer/shell/core/ribbon/tests/RibbonOutline.h"
#include "viewer/shell/core/startup/CommandLineResults.h"
#include "viewer/shell/windows/iconfont/IconCodePoints.h"
#include "viewer/shell/windows/ribbon/RibbonComboElement.h"
#include "viewer/shell/windows/ribbon/RibbonElementWidgets.h"
#include "viewer/shell/windows/ribbon/RibbonPanelWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace RibbonCommand;

// Runs the arguments through the parser and the application state to the description, so the tests
// choose a mode by its command-line key instead of setting flags. The arguments must be parsed
// before they are applied.
RibbonDescription ribbonStartedWith(const std::vector<std::string>& arguments) {
    OMCommandLineInfo commandLine;
    commandLine.parse(arguments);
    ApplicationState app;
    applyCommandLine(app, commandLine);
    return buildViewerRibbon(app);
}

// The application object has to exist before the first widget is made, hence the call at the
// start. The bar has no parent, so the returned pointer is its sole owner.
std::unique_ptr<RibbonBar> barStartedWith(const std::vector<std::string>& arguments) {
    offscreenApplication();
    return std::make_unique<RibbonBar>(ribbonStartedWith(arguments), "Project");
}

// Joins the entries with " | " and writes a separator as "-", for example "Settings | - | Check
// update". Label entries appear too, because their actions carry the label's text.
std::string menuOutline(const QMenu& menu) {
    std::string text;
    for (const QAction* action : menu.actions()) {
        text += (text.empty() ? "" : " | ") +
                (action->isSeparator() ? std::string("-") : action->text().toStdString());
    }
    return text;
}

// What a widget of a panel shows, as the model's outline writes it.
std::string shownText(const QWidget* widget) {
    if (const auto* combo = qobject_cast<const RibbonComboElement*>(widget)) {
        return combo->text().toStdString();
    }
    // A menu button is written with its entries in brackets, as in "Export [first | second]"; a
    // button without a menu gives just its text.
    if (const auto* button = qobject_cast<const QToolButton*>(widget)) {
        const std::string text = button->text().toStdString();
        return button->menu() == nullptr ? text : text + " [" + menuOutline(*button->menu()) + "]";
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        return box->text().toStdString();
    }
    // The shape has to be checked as well, because other widgets, QLabel among them, are also
    // QFrames. Whatever is not recognized becomes "?".
    const auto* line = qobject_cast<const QFrame*>(widget);
    return line != nullptr && line->frameShape() == QFrame::VLine ? "-" : "?";
}

// Writes one line per panel, such as "Export / Caption: first | second | -". The tab index is used
// directly as the category index for panels(), so the outline also depends on tabs and panel lists
// being in the same order.
std::vector<std::string> pageOutline(const RibbonBar& bar) {
    std::vector<std::string> lines;
    for (int category = 0; category < bar.tabBar()->count(); ++category) {
        for (const RibbonPanelWidget* panel : bar.panels(category)) {
            std::string line = bar.tabBar()->tabText(category).toStdString() + " / " +
                               panel->caption().toStdString() + ":";
            // The first element follows the colon after a space; from the second on, the bar is
            // put between elements.
            const char* joint = " ";
            for (const QWidget* widget : panel->elementWidgets()) {
                line += joint + shownText(widget);
                joint = " | ";
            }
            lines.push_back(line);
        }
    }
    return lines;
}

// The arguments select the mode, the name becomes the suffix of the test's name, and the menu is
// the outline expected for that mode.
struct ModeCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string applicationMenu;
};

const char* const s_standardMenu =
    "Create new project | Create roll along project | - | Open project... | Add files | "
    "Add files from folder | Save | Download | - | Close project | Close all projects | - | "
    "Settings | - | Check update | - | About";
// Differs from the standard menu by one entry, "Add JNR as I Wave", directly before "Add files".
const char* const s_extendedMenu =
    "Create new project | Create roll along project | - | Open project... | Add JNR as I Wave | "
    "Add files | Add files from folder | Save | Download | - | Close project | "
    "Close all projects | - | Settings | - | Check update | - | About";

// Shared by the two tests that have to hold in all modes; each of them runs once per ModeCase.
class RibbonBarByMode : public testing::TestWithParam<ModeCase> {};

// The description and the bar are built separately from the same arguments, so the widgets are
// compared with a model they do not share.
TEST_P(RibbonBarByMode, ShowsTheCategoriesPanelsAndElementsOfTheMode) {
    const RibbonDescription ribbon = ribbonStartedWith(GetParam().arguments);
    const std::unique_ptr<RibbonBar> bar = barStartedWith(GetParam().arguments);

    std::vector<std::string> tabs;
    for (int index = 0; index < bar->tabBar()->count(); ++index) {
        tabs.push_back(bar->tabBar()->tabText(index).toStdString());
    }
    EXPECT_EQ(tabs, (std::vector<std::string>{"Manual process", "Auto process", "Export",
                                              "Positions", "Options", "Windows"}));
    // One page for each of the six tabs above.
    EXPECT_EQ(bar->pages()->count(), 6);
    std::vector<std::string> modelPanels = outlineOf(ribbon);
    // The model's outline begins with a line that has no counterpart in pageOutline(), which
    // writes panels only. The application menu is compared on its own below.
    modelPanels.erase(modelPanels.begin());
    EXPECT_EQ(pageOutline(*bar), modelPanels);
    EXPECT_EQ(menuOutline(*bar->applicationMenu()), GetParam().applicationMenu);
    EXPECT_EQ(bar->applicationButton()->text(), "Project");
    EXPECT_EQ(bar->applicationButton()->menu(), bar->applicationMenu());
}

// Without a key and with -l the application menu is the standard one; only -e brings the extended
// menu.
INSTANTIATE_TEST_SUITE_P(CommandLines, RibbonBarByMode,
                         testing::Values(ModeCase{"NoKey", {}, s_standardMenu},
                                         ModeCase{"KeyL", {"-l"}, s_standardMenu},
                                         ModeCase{"KeyE", {"-e"}, s_extendedMenu}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return info.param.name;
                         });

// The buttons of a description, menus' items included: what shows an icon.
void collectButtons(const std::vector<RibbonElement>& elements,
                    std::vector<const RibbonElement*>& buttons) {
    for (const RibbonElement& element : elements) {
        if (element.kind == RibbonElementKind::button ||
            element.kind == RibbonElementKind::toggleButton ||
            element.kind == RibbonElementKind::menuButton)
            buttons.push_back(&element);
        // Called for each kind of element, not just for menu buttons; an element without items
        // ends the recursion. A menu button is listed before its own entries.
        collectButtons(element.items, buttons);
    }
}

// The result points into the given description, which therefore has to outlive it and stay
// unmodified. Callers must pass a named object, not a temporary.
std::vector<const RibbonElement*> buttonsOf(const RibbonDescription& ribbon) {
    std::vector<const RibbonElement*> buttons;
    collectButtons(ribbon.applicationMenu.elements, buttons);
    collectButtons(ribbon.applicationMenu.mainPanelButtons, buttons);
    for (const RibbonCategory& category : ribbon.categories)
        for (const RibbonPanel& panel : category.panels)
            collectButtons(panel.elements, buttons);
    collectButtons(ribbon.tabElements, buttons);
    return buttons;
}

// Every button, of the pages, the menus and the tab row, shows the glyph of
// a known icon of the font; a panel's button shows it beside or under its
// text.
TEST_P(RibbonBarByMode, EveryButtonShowsAnIconOfTheFont) {
    const RibbonDescription ribbon = ribbonStartedWith(GetParam().arguments);
    const std::unique_ptr<RibbonBar> bar = barStartedWith(GetParam().arguments);
    const std::vector<const RibbonElement*> buttons = buttonsOf(ribbon);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(buttons.empty());
    for (const RibbonElement* button : buttons) {
        // Adds the text and id of the current button to any failure message inside the loop.
        SCOPED_TRACE(button->text + " (" + std::to_string(button->commandId) + ")");
        EXPECT_TRUE(getIconCodePoints().contains(ribbonIconName(button->commandId)));
        const QAction* action = bar->action(button->commandId);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->icon().isNull());
        // Menu entries have an action but no widget, so the lookup gives null and the widget
        // checks are skipped for them.
        if (const auto* widget =
                qobject_cast<const QToolButton*>(bar->element(button->commandId))) {
            EXPECT_FALSE(widget->icon().isNull());
            // toolButton() falls back to text only when the action has no icon, so this style
            // would mean that the icon came too late or not at all.
            EXPECT_NE(widget->toolButtonStyle(), Qt::ToolButtonTextOnly);
        }
    }
}

// Compares two bars side by side: an element of the other mode must be absent from the lookup
// altogether, not merely disabled.
TEST(RibbonBar, ModeElementsAreReachableOnlyInTheirMode) {
    const std::unique_ptr<RibbonBar> standard = barStartedWith({});
    const std::unique_ptr<RibbonBar> extended = barStartedWith({"-e"});

    // This element goes the other way round: the standard mode has it and the extended one does
    // not.
    EXPECT_NE(standard->element(ID_RISING_IP_CORRECTION), nullptr);
    EXPECT_EQ(extended->element(ID_RISING_IP_CORRECTION), nullptr);
    for (const unsigned int id :
         {ID_POLARIZATION_COMPUTE, ID_SHOW_LOG, ID_SHOW_FILTER_DATA_I, ID_FILTERS}) {
        EXPECT_EQ(standard->element(id), nullptr) << id;
        EXPECT_NE(extended->element(id), nullptr) << id;
    }
    EXPECT_EQ(standard->action(ID_ADD_JNR_AS_I), nullptr);
    ASSERT_NE(extended->action(ID_ADD_JNR_AS_I), nullptr);
    // Separators count as actions of the menu. Index 4 follows two "Create" entries, a separator
    // and "Open project...", which places the entry directly before "Add files".
    EXPECT_EQ(extended->applicationMenu()->actions().at(4), extended->action(ID_ADD_JNR_AS_I));
}

// A user's gesture on the element of a command.
enum class Gesture { clickWidget, pickComboItem, chooseMenuEntry };

// Pairs a command with the gesture that suits its element; a gesture of the wrong kind would make
// perform() use a null pointer.
struct TriggerCase {
    const char* name;
    unsigned int commandId;
    Gesture gesture;
};

void perform(RibbonBar& bar, const TriggerCase& gesture) {
    switch (gesture.gesture) {
    case Gesture::clickWidget:
        // QAbstractButton covers both tool buttons and check boxes. The cast is not checked, so
        // the command must belong to one of them.
        qobject_cast<QAbstractButton*>(bar.element(gesture.commandId))->click();
        break;
    case Gesture::pickComboItem:
        // Adding an item does not count as a user's choice, so activated is emitted by hand. It is
        // the signal that combo() connects to the action.
        bar.comboBox(gesture.commandId)->addItem("item");
        emit bar.comboBox(gesture.commandId)->activated(0);
        break;
    case Gesture::chooseMenuEntry:
        // A menu entry has no widget of its own to click, so its action is triggered directly.
        bar.action(gesture.commandId)->trigger();
        break;
    }
}

class RibbonBarTrigger : public testing::TestWithParam<TriggerCase> {};

TEST_P(RibbonBarTrigger, TheElementFoundByIdTriggersItsCommand) {
    // The extended mode is needed because ID_SHOW_LOG and ID_ADD_JNR_AS_I, both among the cases,
    // do not exist in the standard one.
    const std::unique_ptr<RibbonBar> bar = barStartedWith({"-e"});
    std::vector<unsigned int> triggered;
    QObject::connect(bar.get(), &RibbonBar::commandTriggered,
                     [&triggered](unsigned int id) { triggered.push_back(id); });
    int actionTriggers = 0;
    // Checked before connecting, since the next statement needs a real action.
    ASSERT_NE(bar->action(GetParam().commandId), nullptr);
    QObject::connect(bar->action(GetParam().commandId), &QAction::triggered,
                     [&actionTriggers] { ++actionTriggers; });

    perform(*bar, GetParam());

    // Exactly one trigger is expected. For a check box this also shows that setting the box from
    // its action does not trigger the command a second time.
    EXPECT_EQ(actionTriggers, 1);
    // Comparing the whole list rules out a wrong id as well as a missing or repeated signal.
    EXPECT_EQ(triggered, std::vector<unsigned int>{GetParam().commandId});
}

// Covers the different routes to a command: tool buttons in panels and in the tab row, check
// boxes, both kinds of combo, and entries of a panel menu and of the application menu.
INSTANTIATE_TEST_SUITE_P(
    Elements, RibbonBarTrigger,
    testing::Values(TriggerCase{"Button", ID_COMPUTE, Gesture::clickWidget},
                    TriggerCase{"ToggleButton", ID_SHOW_PPS, Gesture::clickWidget},
                    TriggerCase{"CheckBox", ID_ZOOM_AUTO, Gesture::clickWidget},
                    TriggerCase{"ModeCheckBox", ID_SHOW_LOG, Gesture::clickWidget},
                    TriggerCase{"HelpButton", IDHELP, Gesture::clickWidget},
                    TriggerCase{"ListCombo", ID_COMBO_AVERAGE_MEDIAN, Gesture::pickComboItem},
                    TriggerCase{"EditCombo", ID_COMBO_CONFIG, Gesture::pickComboItem},
                    TriggerCase{"ExportMenuEntry", ID_EXPORT_FFT_IMG, Gesture::chooseMenuEntry},
                    TriggerCase{"ApplicationMenuEntry", ID_ADD_JNR_AS_I, Gesture::chooseMenuEntry}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

// Compares pointers, not texts. As the menus hold the very actions found by id, disabling or
// checking an action by its id also shows in the menu.
TEST(RibbonBar, MenuEntriesAreTheActionsOfTheirCommands) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});
    const QMenu* exportMenu = qobject_cast<QToolButton*>(bar->element(ID_EXPORT))->menu();

    ASSERT_NE(exportMenu, nullptr);
    EXPECT_TRUE(exportMenu->actions().contains(bar->action(ID_EXPORT_FFT_IMG)));
    EXPECT_TRUE(exportMenu->actions().contains(bar->action(IDC_IMAGE_ACTIVE_CHANNEL)));
    EXPECT_TRUE(bar->applicationMenu()->actions().contains(bar->action(ID_FILE_SAVE)));
    EXPECT_TRUE(bar->applicationMenu()->actions().contains(bar->action(ID_APP_ABOUT)));
}

// With InstantPopup a press opens the menu and does not trigger the default action. That action is
// still the button's source of text, icon and enabled state.
TEST(RibbonBar, ExportButtonOnlyOpensItsMenu) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});
    const auto* button = qobject_cast<QToolButton*>(bar->element(ID_EXPORT));

    EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(button->defaultAction(), bar->action(ID_EXPORT));
}

TEST(RibbonBar, CheckBoxTogglesAndShowsTheCheckStateSetByItsCommand) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});
    auto* box = qobject_cast<QCheckBox*>(bar->element(ID_ZOOM_AUTO));
    QAction* action = bar->action(ID_ZOOM_AUTO);
    ASSERT_NE(box, nullptr);

    // The first half goes from the box to the action. Two clicks are made so that both directions
    // of the toggle are seen to stay in step.
    box->click();
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(box->isChecked());

    // The second half goes from the action to the box, the way code sets a state without a click.
    action->setChecked(true);
    EXPECT_TRUE(box->isChecked());
}

TEST(RibbonBar, ToggleButtonTogglesButAPlainButtonDoesNot) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});
    auto* showPps = qobject_cast<QToolButton*>(bar->element(ID_SHOW_PPS));
    auto* compute = qobject_cast<QToolButton*>(bar->element(ID_COMPUTE));

    // The click toggles the action through the button; unchecking the action afterwards has to
    // reach the button again.
    showPps->click();
    EXPECT_TRUE(bar->action(ID_SHOW_PPS)->isChecked());
    EXPECT_TRUE(showPps->isChecked());
    bar->action(ID_SHOW_PPS)->setChecked(false);
    EXPECT_FALSE(showPps->isChecked());

    // A plain button's action is not checkable, so a click leaves no checked state behind.
    compute->click();
    EXPECT_FALSE(bar->action(ID_COMPUTE)->isCheckable());
    EXPECT_FALSE(compute->isChecked());
}

// The parameter is a command id; the test is the same for tool buttons, menu buttons and combos.
class RibbonBarEnabledState : public testing::TestWithParam<unsigned int> {};

TEST_P(RibbonBarEnabledState, TheElementFollowsItsAction) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});
    // For a combo this is the widget that holds both label and box, so disabling it disables the
    // two together.
    QWidget* element = bar->element(GetParam());
    ASSERT_NE(element, nullptr);

    bar->action(GetParam())->setEnabled(false);
    EXPECT_FALSE(element->isEnabled());
    // Enabling is tested as well as disabling, since a widget that ignored its action would
    // already pass the second check alone.
    bar->action(GetParam())->setEnabled(true);
    EXPECT_TRUE(element->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Elements, RibbonBarEnabledState,
                         testing::Values(ID_RESET, ID_SHOW_SP, ID_SYNCHRO_I_V, ID_TYPE_LEGEND,
                                         ID_BUTTON_FRONT_DETECTOR, ID_EXPORT));

// Describes a combo by its command and by whether its box accepts typed text.
struct ComboCase {
    const char* name;
    unsigned int commandId;
    bool editable;
};

class RibbonBarCombo : public testing::TestWithParam<ComboCase> {};

// Uses the box as the frame does: found by id, filled from outside and read back. The box starts
// without items, so the count afterwards is exactly the two added here.
TEST_P(RibbonBarCombo, CanBeFilledAndReadById) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});
    QComboBox* combo = bar->comboBox(GetParam().commandId);
    ASSERT_NE(combo, nullptr);

    combo->addItems({"first", "second"});
    combo->setCurrentIndex(1);

    EXPECT_EQ(combo->currentText(), "second");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->isEditable(), GetParam().editable);
    // A fixed width applies at once, so it can be read although the bar has not been shown. All
    // six combos listed below are expected to have it.
    EXPECT_EQ(combo->width(), 108);
}

// Three of the boxes are editable and three are plain lists, so both combo kinds are covered.
INSTANTIATE_TEST_SUITE_P(
    FilledByTheFrame, RibbonBarCombo,
    testing::Values(ComboCase{"Configuration", ID_COMBO_CONFIG, true},
                    ComboCase{"Statistics", ID_COMBO_AVERAGE_MEDIAN, false},
                    ComboCase{"FrontDetector", ID_BUTTON_FRONT_DETECTOR, false},
                    ComboCase{"SpExtractor", ID_BUTTON_PS_EXTRACTOR, false},
                    ComboCase{"Legend", ID_TYPE_LEGEND, true},
                    ComboCase{"Zoom", ID_TYPE_ZOOM, true}),
    [](const testing::TestParamInfo<ComboCase>& info) { return info.param.name; });

TEST(RibbonBar, VpComputationComboOfTheExtendedModeTakesItsItems) {
    // The key -l is enough for this combo, although the application menu stays the standard one
    // with it.
    const std::unique_ptr<RibbonBar> bar = barStartedWith({"-l"});
    QComboBox* combo = bar->comboBox(ID_POLARIZATION_COMPUTE);
    ASSERT_NE(combo, nullptr);
    const ComboModel items =
        polarizationComputeItems(AppLanguage::English, PolarizationComputeType::ExpoFit);

    // The item's data is stored beside its text, so a handler can read the value of the choice
    // without comparing texts.
    for (const ComboItem& item : items.items) {
        combo->addItem(QString::fromStdString(item.text), item.data);
    }
    // The model also says which item is selected; with ExpoFit it has to be the one whose text is
    // expected below.
    combo->setCurrentIndex(items.selected);

    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), "V0 - fit at low freq.");
    EXPECT_EQ(barStartedWith({})->comboBox(ID_POLARIZATION_COMPUTE), nullptr);
}

// Each lookup must answer null for an id it does not hold, even when another lookup knows that id.
TEST(RibbonBar, UnknownIdsFindNothing) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});

    EXPECT_EQ(bar->action(12345), nullptr);
    EXPECT_EQ(bar->element(12345), nullptr);
    // ID_COMPUTE has an action and a widget, but it is a button and so has no box.
    EXPECT_EQ(bar->comboBox(ID_COMPUTE), nullptr);
    EXPECT_EQ(bar->element(ID_EXPORT_FFT_IMG), nullptr) << "menu entries have no widget";
    // The six categories have the indices 0 to 5, so 6 is the first one out of range.
    EXPECT_TRUE(bar->panels(6).empty());
}

// Reads the tooltip from the widgets and not from the actions, so it covers both ways of passing
// it on: the default action of tool buttons and followAction() for check boxes and combos.
TEST(RibbonBar, TooltipsCarryTheDescriptions) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});

    EXPECT_EQ(bar->element(ID_RESET)->toolTip(), "Reset\nReset time min and time max");
    EXPECT_EQ(bar->element(ID_GET_T)->toolTip(),
              "Get T\nInitializes time min and max from zoom on the graph");
    // One line only: ribbonToolTip() adds no second line when the description is empty or repeats
    // the tooltip.
    EXPECT_EQ(bar->element(ID_COMPUTE)->toolTip(), "Compute");
    EXPECT_EQ(bar->element(ID_ZOOM_AUTO)->toolTip(), "Zoom auto on T min/max");
    EXPECT_EQ(bar->element(ID_TYPE_LEGEND)->toolTip(), "Type of legend");
}

TEST(RibbonBar, TabsSwitchTheCategoryPage) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});

    EXPECT_EQ(bar->pages()->currentIndex(), 0);
    // Index 4 is the "Options" tab, counting from "Manual process" at 0.
    bar->tabBar()->setCurrentIndex(4);
    EXPECT_EQ(bar->pages()->currentIndex(), 4);
    // The index alone would not show that the right page was put there, so an element known to be
    // on that page is looked for inside it.
    EXPECT_TRUE(bar->pages()->currentWidget()->isAncestorOf(bar->element(ID_SHOW_PPS)));
}

// The help element has an empty text, and its button keeps the default icon-only style, so without
// an icon nothing would be visible.
TEST(RibbonBar, HelpButtonShowsAnIconWithoutText) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});
    const auto* help = qobject_cast<QToolButton*>(bar->element(IDHELP));

    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->text().isEmpty());
    EXPECT_FALSE(help->icon().isNull());
}

// Tells the sizes apart by the minimum height, which toolButton() sets to 72 for large buttons and
// leaves at its default of 0 for small ones.
TEST(RibbonBar, LoneButtonsAreLargeAndGroupedOnesSmall) {
    const std::unique_ptr<RibbonBar> bar = barStartedWith({});

    for (const unsigned int id :
         {ID_COMPUTE, ID_BATCH, ID_IMPORT_POSITION, ID_VIEW_ON_GOOGLE_EARTH}) {
        EXPECT_EQ(bar->element(id)->minimumHeight(), ribbonLargeButtonHeight) << id;
    }
    // These share their group with other elements, so they are stacked in small columns; a menu
    // button such as ID_EXPORT is treated like the rest.
    for (const unsigned int id : {ID_RESET, ID_UTM, ID_EXPORT, ID_EXPORT_MATLAB, ID_SHOW_PPS}) {
        EXPECT_LT(bar->element(id)->minimumHeight(), ribbonLargeButtonHeight) << id;
    }
}

} // namespace
