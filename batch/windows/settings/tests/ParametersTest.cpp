/*
 * Drives the settings dialog offscreen, through its real buttons and fields, against configuration
 * files in a temporary folder. The fixture stores two configurations and opens the dialog on one
 * of them; tests then click, type and compare the files, the edited setup and the stored
 * preferences. Windows that open during a click are answered by a timer that was started
 * beforehand. The last tests check the layout by geometry, matching each control to the group box
 * that surrounds its centre, and save a picture.
 */
#include "batch/windows/settings/Parameters.h"

#include "batch/windows/settings/SettingsPreferences.h"
#include "commonkit/tests/JournalCapture.h"
#include "setupdialogs/widgets/controls/AdjustedEditValueCtrl.h"
#include "setupdialogs/widgets/dialogs/FiltersDialog.h"
#include "setupdialogs/widgets/dialogs/IPTime.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/widgets/OffscreenApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Until stopped, handles the first visible window of the kind that shows:
// records a message box's text and presses its button, or runs the action on
// another dialog.
template <class Window> class WindowAnswer {
public:
    // The answer must exist before the click that opens the window. That click does not return
    // until the window closes, so only a timer served by the window's own event loop can act in
    // between.
    explicit WindowAnswer(std::function<void(Window&)> action) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, action] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
                    // Stopping before the action limits each answer to one window, even if the
                    // action itself lets events run. A second window would stay unanswered, so a
                    // test that expects two needs two answers.
                    m_timer.stop();
                    ++count;
                    action(*window);
                    return;
                }
            }
        });
        m_timer.start();
    }
    int count = 0;

private:
    QTimer m_timer;
};

// Records the box before pressing the button, since the click closes it. The callback writes
// members that are initialised after the base class; this works because the timer fires only once
// events are processed, when construction is over.
struct MessageAnswer : WindowAnswer<QMessageBox> {
    explicit MessageAnswer(QMessageBox::StandardButton button)
        : WindowAnswer<QMessageBox>([this, button](QMessageBox& box) {
              text = box.text().toStdString();
              defaultButton = box.defaultButton() ? box.standardButton(box.defaultButton())
                                                  : QMessageBox::NoButton;
              box.button(button)->click();
          }) {}
    std::string text;
    // The button that Return presses.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Reads in binary so that comparisons before and after an action are byte for byte. A file that
// cannot be opened reads as an empty string.
std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class ParametersTest : public testing::Test {
protected:
    // Leaves four configurations in the folder: the two defaults, "beta" with logarithmic windows,
    // and "Alpha" with arithmetic windows and anti-spikes on. The differences let a test tell
    // which of the two was loaded. The application object comes first because widgets cannot be
    // made without it.
    void SetUp() override {
        offscreenApplication();
        ProcessingSetup::createAllDefaultConfig();
        // Unlike both defaults, so that Save and Delete apply to it.
        m_setup.setSkippedData(ProjectProcessorOptions::Existing::SkipNonInteractive);
        m_setup.setIpWindowing(InjectionPeriodData::IPWindowing::Logarithmic);
        m_setup.saveConfig("beta");
        ProcessingSetup alpha = m_setup;
        alpha.setAntiSpike(true);
        alpha.setIpWindowing(InjectionPeriodData::IPWindowing::Arithmetic);
        alpha.saveConfig("Alpha");
        // Saving "Alpha" went through a copy; loading "beta" makes it the configuration that the
        // dialog edits in each test.
        m_setup.loadConfig("beta");
    }
    void TearDown() override { drainJournal(); }

    fs::path folder() const { return ProcessingSetup::getPathFolderConfig(); }

    // Sorted because a directory iterator returns entries in no fixed order. Only names directly
    // in the folder are listed, so changes inside a subfolder need a check of their own.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<std::string> comboTexts() const {
        std::vector<std::string> texts;
        for (int index = 0; index < m_dialog->getConfigCombo()->count(); ++index) {
            texts.push_back(m_dialog->getConfigCombo()->itemText(index).toStdString());
        }
        return texts;
    }

    void openDialog(bool extended = false) {
        // The session is set before the dialog is made, as it is handed over in the constructor.
        // The dialog works on the fixture's setup through a pointer, so tests see its changes
        // directly in m_setup.
        m_session.advancedOptions = extended;
        m_dialog = std::make_unique<Parameters>(&m_setup, m_session);
    }

    // Sets the text in one step. QLineEdit emits textChanged for this but not textEdited, so tests
    // that depend on typing send key clicks instead.
    void type(const std::string& name) {
        m_dialog->getConfigCombo()->lineEdit()->setText(QString::fromStdString(name));
    }

    // The order of these members matters. The folder must exist before the variable that points to
    // it, and the variable must be set before the first ProcessingSetup is made, so that the
    // user's own configurations are not touched. The dialog comes last and is therefore destroyed
    // first, while the setup it points to still exists.
    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_environment{"XDG_CONFIG_HOME", m_home.path().string()};
    ProcessingSetup m_setup{ProcessingSetup::getNameDefaultConfig()};
    BatchSession m_session;
    std::unique_ptr<Parameters> m_dialog;
};

TEST_F(ParametersTest, ComboListsTheStoredNamesSortedAndSelectsTheEditedOne) {
    openDialog();
    // "Alpha" before "beta" would hold in byte order too; the test that adds "Gamma" shows that
    // case is ignored.
    EXPECT_EQ(comboTexts(),
              (std::vector<std::string>{"Alpha", "beta", "default", "default_device"}));
    EXPECT_EQ(m_dialog->getConfigCombo()->currentText(), "beta");
}

TEST_F(ParametersTest, SavingUnderANewNameAddsAndSelectsItAndRemembersIt) {
    openDialog();
    type("Gamma");
    m_dialog->getSaveButton()->click();
    EXPECT_TRUE(fs::is_regular_file(folder() / "Gamma"));
    // "Gamma" comes last, whereas byte order would place its capital G before "beta".
    EXPECT_EQ(comboTexts(),
              (std::vector<std::string>{"Alpha", "beta", "default", "default_device", "Gamma"}));
    EXPECT_EQ(m_dialog->getConfigCombo()->currentText(), "Gamma");
    EXPECT_EQ(SettingsPreferences::configName(), "Gamma");
    EXPECT_EQ(m_setup.getName(), "Gamma");
}

TEST_F(ParametersTest, SavingOverAStoredNameAsksFirst) {
    openDialog();
    // Changes the form without saving, so that an overwrite of "Alpha" can be recognised by its
    // windowing.
    m_dialog->getWindowButton(InjectionPeriodData::IPWindowing::ColeCole)->setChecked(true);
    const std::string before = contentsOf(folder() / "Alpha");
    type("Alpha");
    {
        const MessageAnswer no(QMessageBox::No);
        m_dialog->getSaveButton()->click();
        EXPECT_EQ(no.text, "This configuration already exist.\nWould you like erase it?");
        EXPECT_EQ(no.defaultButton, QMessageBox::No) << "Return keeps the stored one";
    }
    EXPECT_EQ(contentsOf(folder() / "Alpha"), before);
    // Refusing must also leave the edited setup alone: it still has the logarithmic windows of
    // "beta", although Cole-Cole is checked in the form.
    EXPECT_EQ(m_setup.getProcess().getIpWindowing(), InjectionPeriodData::IPWindowing::Logarithmic);
    {
        const MessageAnswer yes(QMessageBox::Yes);
        m_dialog->getSaveButton()->click();
        EXPECT_EQ(yes.count, 1);
    }
    // Read back from the file by a new object, so the check does not depend on what the dialog
    // holds in memory.
    ProcessingSetup stored{"Alpha"};
    EXPECT_EQ(stored.getProcess().getIpWindowing(), InjectionPeriodData::IPWindowing::ColeCole);
    // Still the four entries from the start: overwriting must not list "Alpha" twice.
    EXPECT_EQ(comboTexts().size(), 4U);
    EXPECT_EQ(m_dialog->getConfigCombo()->currentText(), "Alpha");
}

TEST_F(ParametersTest, DeletingSelectsAndLoadsTheFirstRemainingEntry) {
    openDialog();
    type("beta");
    {
        const MessageAnswer yes(QMessageBox::Yes);
        m_dialog->getDeleteButton()->click();
        EXPECT_EQ(yes.text, "Would you like erase this configuration ?");
        EXPECT_EQ(yes.defaultButton, QMessageBox::No) << "Return keeps it";
    }
    EXPECT_FALSE(fs::exists(folder() / "beta"));
    EXPECT_EQ(comboTexts(), (std::vector<std::string>{"Alpha", "default", "default_device"}));
    EXPECT_EQ(m_dialog->getConfigCombo()->currentText(), "Alpha");
    // Selecting the next entry is not enough, it has to be loaded as well. Anti-spikes is on only
    // in "Alpha", so that flag proves the values came along with the name.
    EXPECT_EQ(m_setup.getName(), "Alpha");
    EXPECT_TRUE(m_setup.getOptions().isAntiSpikes());
    EXPECT_EQ(SettingsPreferences::configName(), "Alpha");
}

TEST_F(ParametersTest, DefaultsCanBeChosenButNeitherSavedNorDeleted) {
    openDialog();
    EXPECT_TRUE(m_dialog->getSaveButton()->isEnabled());
    // Index 2 is "default" in the sorted list. Setting the index from code does not emit
    // activated, which Qt reserves for a choice by the user, so the signal is emitted by hand.
    m_dialog->getConfigCombo()->setCurrentIndex(2);
    emit m_dialog->getConfigCombo()->activated(2);
    EXPECT_EQ(m_setup.getName(), "default");
    EXPECT_FALSE(m_dialog->getSaveButton()->isEnabled());
    EXPECT_FALSE(m_dialog->getDeleteButton()->isEnabled());

    const std::vector<std::string> before = listing();
    const std::string stored = contentsOf(folder() / "default");
    // Here the names are put in the field instead of being chosen from the list. Whether a button
    // is disabled, in which case click does nothing, or its handler refuses, the files must stay
    // the same.
    for (const char* name : {"default", "default_device"}) {
        type(name);
        m_dialog->getSaveButton()->click();
        m_dialog->getDeleteButton()->click();
    }
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(contentsOf(folder() / "default"), stored);
}

TEST_F(ParametersTest, TypingDisablesDeleteAndADefaultNameDisablesSave) {
    openDialog();
    QComboBox* combo = m_dialog->getConfigCombo();
    // Key clicks go through the same path as a user's typing, one character at a time, so the
    // buttons are updated after every key.
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "default");
    EXPECT_FALSE(m_dialog->getDeleteButton()->isEnabled());
    EXPECT_FALSE(m_dialog->getSaveButton()->isEnabled());
    // The text is now "defaultX", which is no longer a reserved name, so saving is possible again.
    QTest::keyClicks(combo->lineEdit(), "X");
    EXPECT_TRUE(m_dialog->getSaveButton()->isEnabled());
    combo->lineEdit()->clear();
    // Differs from the reserved name in its first letter only: the comparison is case-sensitive,
    // unlike the order of the list.
    QTest::keyClicks(combo->lineEdit(), "Default");
    EXPECT_TRUE(m_dialog->getSaveButton()->isEnabled());
}

// Names that cannot name a file of the configuration folder are refused with
// a message that gives the reason, and nothing is written or deleted.
struct BadNameCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits, unlike the
    // typed text.
    const char* name;
    std::string typed;
    std::string message;
};

const std::string s_badCharacters =
    "A configuration name cannot hold \"/\" or \"\\\", nor be \".\" or \"..\"";
const std::string s_tooLong = "A configuration name can hold at most 255 bytes";

class BadName : public ParametersTest, public testing::WithParamInterface<BadNameCase> {};

TEST_P(BadName, IsRefusedOnSaveAndDeleteWithTheFolderUnchanged) {
    // Puts real files where "a/b" and "../x" would lead if they were used as paths. A save that
    // followed them would change "kept", and a delete would remove the file.
    fs::create_directories(folder() / "a");
    std::ofstream(folder() / "a" / "b") << "kept";
    std::ofstream(folder().parent_path() / "x") << "kept";
    openDialog();
    const std::vector<std::string> before = listing();
    type(GetParam().typed);
    {
        const MessageAnswer ok(QMessageBox::Ok);
        m_dialog->getSaveButton()->click();
        EXPECT_EQ(ok.text, GetParam().message);
    }
    // The empty name is tried with Save only.
    if (!GetParam().typed.empty()) {
        const MessageAnswer ok(QMessageBox::Ok);
        m_dialog->getDeleteButton()->click();
        EXPECT_EQ(ok.text, GetParam().message);
    }
    EXPECT_EQ(listing(), before);
    // These two files lie outside what the listing covers, so they are compared by content.
    EXPECT_EQ(contentsOf(folder() / "a" / "b"), "kept");
    EXPECT_EQ(contentsOf(folder().parent_path() / "x"), "kept");
    EXPECT_EQ(m_setup.getName(), "beta");
}

// The limit is 255 bytes, so 256 letters are one too many. The last case has a first part of
// exactly 255 letters and breaks both rules at once; it expects the message about length, which
// fixes which reason is given first.
INSTANTIATE_TEST_SUITE_P(
    Table, BadName,
    testing::Values(BadNameCase{"ParentPath", "../x", s_badCharacters},
                    BadNameCase{"Slash", "a/b", s_badCharacters},
                    BadNameCase{"Empty", "", "config name is empty"},
                    BadNameCase{"Dot", ".", s_badCharacters},
                    BadNameCase{"DotDot", "..", s_badCharacters},
                    BadNameCase{"LongerThanAFileName", std::string(256, 'a'), s_tooLong},
                    BadNameCase{"LongAndWithASlash", std::string(255, 'a') + "/b", s_tooLong}),
    [](const testing::TestParamInfo<BadNameCase>& info) { return info.param.name; });

TEST_F(ParametersTest, FiltersButtonEditsTheChainAndOkKeepsIt) {
    // Starts from one filter, so that after Add a chain of two means kept and a chain of three
    // would mean that a cancelled edit got through.
    m_setup.setFilters({{"GaussianFilter", 5}});
    openDialog();
    {
        const WindowAnswer<FiltersDialog> add([](FiltersDialog& dialog) {
            dialog.getAddButton()->click();
            dialog.accept();
        });
        m_dialog->getFiltersButton()->click();
        EXPECT_EQ(add.count, 1);
    }
    ASSERT_EQ(m_setup.getProcess().getFilters().size(), 2U);
    // The form state holds no filter chain, so applying the form on OK must not bring back the
    // single filter from before.
    m_dialog->accept();
    EXPECT_EQ(m_setup.getProcess().getFilters().size(), 2U);
    {
        // Adds a third filter and then cancels, so the chain must stay at two.
        const WindowAnswer<FiltersDialog> cancel([](FiltersDialog& dialog) {
            dialog.getAddButton()->click();
            dialog.reject();
        });
        m_dialog->getFiltersButton()->click();
    }
    EXPECT_EQ(m_setup.getProcess().getFilters().size(), 2U);
}

TEST_F(ParametersTest, ProgrammableWindowsButtonStoresTheWindowsOnOkOnly) {
    m_setup.setUserWindowPP({200, 20, 40, 80});
    openDialog();
    // Changes the second window, since rows count from 0, from 20 to 30. Both parts of the test
    // make the same edit and differ only in how the dialog is closed.
    const auto edit = [](IPTime& dialog) {
        dialog.getRow(1)->findChild<QLineEdit*>()->setText("30");
    };
    {
        const WindowAnswer<IPTime> cancel([&](IPTime& dialog) {
            edit(dialog);
            dialog.reject();
        });
        // The click both checks the radio button and opens the window editor, so the count proves
        // that the editor did appear before it was cancelled.
        m_dialog->getWindowButton(InjectionPeriodData::IPWindowing::Programmable)->click();
        EXPECT_EQ(cancel.count, 1);
    }
    EXPECT_EQ(m_setup.getProcess().getUserWindowsPP(), (ProcessOM::UserWindows{200, 20, 40, 80}));
    {
        const WindowAnswer<IPTime> ok([&](IPTime& dialog) {
            edit(dialog);
            dialog.accept();
        });
        m_dialog->getWindowButton(InjectionPeriodData::IPWindowing::Programmable)->click();
    }
    EXPECT_EQ(m_setup.getProcess().getUserWindowsPP().at(1), 30U);
}

TEST_F(ParametersTest, WithoutAStoredDornelProgramTheFieldShowsNone) {
    openDialog();
    EXPECT_EQ(m_dialog->getDornelPath()->text().toStdString(), "");
}

TEST_F(ParametersTest, OpeningKeepsAntiSpikesAndStoresOnlyAnExecutableDornelPath) {
    m_setup.setAntiSpike(true);
    openDialog();
    EXPECT_TRUE(m_setup.getOptions().isAntiSpikes());
    const fs::path plain = m_home.path() / "plain";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is used. It gets no execute permission, which is why its path must be refused.
    std::ofstream(plain) << "not a program";
    const fs::path program = m_home.path() / "dornel";
    std::ofstream(program) << "#!/bin/sh\n";
    fs::permissions(program, fs::perms::owner_all);
    // One path for each reason to refuse: a file that is not executable, a directory, and a
    // relative path. The last has the file name of the real program, so only its form is at fault.
    for (const fs::path& refused : {plain, m_home.path(), fs::path("dornel")}) {
        m_dialog->getDornelPath()->setText(QString::fromStdString(refused.string()));
        m_dialog->accept();
        EXPECT_NE(SettingsPreferences::dornelPath(), refused.string());
    }
    m_dialog->getDornelPath()->setText(QString::fromStdString(program.string()));
    m_dialog->accept();
    EXPECT_EQ(SettingsPreferences::dornelPath(), program.string());
    EXPECT_TRUE(m_setup.getOptions().isAntiSpikes());
}

// The area of a group box that its title and frame leave to the controls,
// in the dialog's coordinates.
QRect contentsOf(const QGroupBox& box) {
    // The option is filled in by hand because QGroupBox::initStyleOption is protected. Title,
    // alignment and sub-controls must match the box, as the style derives the free area from them.
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    // The style answers in the box's own coordinates. Moving the result by the box's position
    // makes it comparable with the controls, which are children of the dialog and not of the box.
    return box.style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &box)
        .translated(box.pos());
}

std::string describe(const QWidget& widget) {
    const QRect r = widget.geometry();
    // A widget without a text property yields an empty string here, so every control can be
    // described in a failure message.
    return widget.metaObject()->className() + std::string(" \"") +
           widget.property("text").toString().toStdString() + "\" at " + std::to_string(r.x()) +
           "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Returns null when no box has the title, so callers assert on the result before they use it.
const QGroupBox* boxTitled(const QDialog& dialog, const char* title) {
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        if (box->title() == title) {
            return box;
        }
    }
    return nullptr;
}

// The visible controls whose centres lie in the box and in no box inside it.
std::vector<const QWidget*> controlsOf(const QDialog& dialog, const QGroupBox& outer) {
    const QList<QGroupBox*> boxes = dialog.findChildren<QGroupBox*>();
    const auto inInnerBox = [&](const QPoint& point) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const QGroupBox* box) {
            // The outer box contains itself, so without the first test every point would count as
            // lying in an inner box and no control would be found.
            return box != &outer && outer.geometry().contains(box->geometry()) &&
                   box->geometry().contains(point);
        });
    };
    std::vector<const QWidget*> controls;
    // Only direct children are taken: their geometry is in the dialog's coordinates, and the inner
    // parts of a compound control, such as the line edit of a combo box, are not counted on their
    // own. Hidden controls are left out, so the dialog must be shown first.
    for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QPoint centre = control->geometry().center();
        if (control->isVisible() && !qobject_cast<const QGroupBox*>(control) &&
            outer.geometry().contains(centre) && !inInnerBox(centre)) {
            controls.push_back(control);
        }
    }
    return controls;
}

// Expects every control of the box inside the area its title and frame
// leave, with its labels and buttons showing their texts whole; returns the
// number of controls.
int expectControlsInside(const QDialog& dialog, const QGroupBox& box) {
    const QRect contents = contentsOf(box);
    const std::vector<const QWidget*> controls = controlsOf(dialog, box);
    for (const QWidget* control : controls) {
        EXPECT_TRUE(contents.contains(control->geometry()))
            << describe(*control) << " leaves the box \"" << box.title().toStdString()
            << "\", whose controls belong in " << contents.x() << "," << contents.y() << " "
            << contents.width() << "x" << contents.height();
        // A label or button narrower than its size hint would cut its text. Other controls, such
        // as line edits, may be narrower than their hint.
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)) {
            EXPECT_GE(control->width(), control->sizeHint().width()) << describe(*control);
        }
    }
    // Callers compare this number with the expected one; otherwise a box in which no control was
    // found would pass without a single check.
    return static_cast<int>(controls.size());
}

// The controls of the Process box (those of its Chargeability windows box
// aside) lie inside it, below its title, and its labels and buttons show
// their texts whole, in both modes.
class ParametersLayout : public ParametersTest, public testing::WithParamInterface<bool> {};

TEST_P(ParametersLayout, ProcessControlsLieInsideTheirBoxAndShowTheirTexts) {
    openDialog(GetParam());
    m_dialog->show();
    // The layout and the visibility of the controls are settled only once the window is exposed,
    // and the geometry checks depend on both.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    const QGroupBox* process = boxTitled(*m_dialog, "Process");
    ASSERT_NE(process, nullptr);
    ASSERT_NE(boxTitled(*m_dialog, "Chargeability windows"), nullptr);
    // The extended mode adds six controls to the seven of the standard one. The controls of the
    // inner box are not among them, as controlsOf leaves them out.
    EXPECT_EQ(expectControlsInside(*m_dialog, *process), GetParam() ? 13 : 7);
}

INSTANTIATE_TEST_SUITE_P(Modes, ParametersLayout, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Extended" : "Standard";
                         });

struct BoxCase {
    const char* name;
    const char* title;
    bool extended;
    // Whether "Manual time" is ticked, which shows its time and injection
    // type rows.
    bool manualTime;
    // The number of visible controls expected directly in the box; it has to be adapted when a
    // control is added or removed.
    int controls;
};

class BoxRows : public ParametersTest, public testing::WithParamInterface<BoxCase> {};

// Every box's rows, its first one too, lie inside it below its title, and
// show their texts whole.
TEST_P(BoxRows, LieInsideTheBoxBelowItsTitle) {
    openDialog(GetParam().extended);
    // The check box is found by its English text. It is clicked only when its state differs, since
    // a click toggles it, and a click also emits the signals that a user's action would.
    for (QCheckBox* check : m_dialog->findChildren<QCheckBox*>()) {
        if (check->text() == "Manual time" && check->isChecked() != GetParam().manualTime) {
            check->click();
        }
    }
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    const QGroupBox* box = boxTitled(*m_dialog, GetParam().title);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(expectControlsInside(*m_dialog, *box), GetParam().controls);
}

// The two cases for "Options" differ only in the ticked box: the rows it shows bring four more
// controls, from 5 to 9.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxRows,
    testing::Values(BoxCase{"TraitedConfiguration", "Traited configuration", false, false, 3},
                    BoxCase{"ChargeabilityWindows", "Chargeability windows", false, false, 5},
                    BoxCase{"Options", "Options", false, false, 5},
                    BoxCase{"OptionsWithManualTime", "Options", false, true, 9},
                    BoxCase{"Path", "Path", false, false, 3}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(ParametersTest, PictureOfTheExtendedMode) {
    openDialog(true);
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    const fs::path path = fs::path(SETTINGS_PICTURES_DIR) / "SettingsExtended.png";
    // Saving a picture does not create folders, so the target folder is made first; nothing
    // happens if it already exists.
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(m_dialog->grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    // Reading the file back proves that it holds a valid picture of the whole dialog. The sizes
    // agree at a device pixel ratio of 1, as a grab is scaled by that ratio.
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), m_dialog->size());
}

} // namespace
