/*
 * Drives the dialog through its widgets, found by object name, over a survey with four recorded
 * starts. The fixture fills the project before it builds the dialog, because the lists are read in
 * the constructor. Results are checked in the texts of the boxes, in the project after OK, in the
 * prompt's messages and in m_calls, which records the order of the callbacks. Two tests also save
 * pictures, and a parameterized suite measures the number boxes.
 */
#include "viewer/map/windows/globalgrid/CGlobalGridDialog.h"

#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/map/core/templateimport/tests/SurveyPositions.h"
#include "viewer/map/windows/globalgrid/StepTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using surveypositions::SurveyPositions;

class GlobalGridDialog : public testing::Test {
protected:
    void SetUp() override {
        // Widgets can be created only once the application exists.
        offscreenApplication();
        m_survey.setRaw(3, {0.0, 10.0, 0.0, 0.0});
        m_survey.setRaw(4, {0.0, -10.0, 0.0, 0.0});
        // Starts 1 and 2 share a position, and starts 1 and 3 an orientation. Each list in the
        // dialog therefore shows three entries for four starts.
        setStart(1, -120.0, 45.5, 5.25);
        setStart(2, 12.75, 45.5, 5.25);
        setStart(3, -120.0, -33.9, 18.4);
        setStart(4, 45.0, 64.1, -21.9);
        m_dialog = std::make_unique<CGlobalGridDialog>(
            m_survey.shared(), [this] { m_calls.push_back("onApplied"); },
            [this] { m_calls.push_back("afterApplied"); }, m_prompt, AppLanguage::English, nullptr);
        m_dialog->resize(560, 300);
        drainJournal();
    }

    void setStart(std::uint64_t statusId, double orientation, double latitude, double longitude) {
        auto status = m_survey.project().getProjectBareStatus(statusId);
        status->raw_orientation = orientation;
        status->gps_lat = latitude;
        status->gps_long = longitude;
        status->save();
    }

    template <class Widget> Widget& child(const char* name) {
        Widget* widget = m_dialog->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    QString text(const char* name) {
        // Latitude, longitude and orientation are step boxes, while the UTM fields are plain line
        // edits; the two classes are unrelated, so the search tries one and then the other.
        if (auto* box = m_dialog->findChild<StepTextBox*>(name))
            return box->text();
        return child<QLineEdit>(name).text();
    }
    void setOrientation(const QString& text) { child<StepTextBox>("orientation").setText(text); }
    // Shows the dialog and saves its picture beside the build, for the
    // developer to look at.
    void savePicture(const char* fileName) {
        m_dialog->show();
        const std::filesystem::path folder = GLOBALGRID_PICTURES_DIR;
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / fileName;
        ASSERT_TRUE(m_dialog->grab().save(QString::fromStdString(path.string())));
        std::printf("picture: %s\n", path.c_str());
        // Reading the file back checks that it was really written as a picture. The sizes agree at
        // a device pixel ratio of 1, since grab counts device pixels.
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), m_dialog->size());
    }

    SurveyPositions m_survey;
    ScriptedPrompt m_prompt;
    std::vector<std::string> m_calls;
    std::unique_ptr<CGlobalGridDialog> m_dialog;
};

TEST_F(GlobalGridDialog, opensWithTheGridOfTheProjectAndItsStarts) {
    QComboBox& forms = child<QComboBox>("forms");
    ASSERT_EQ(forms.count(), 2);
    EXPECT_EQ(forms.itemText(0), "Latitude longitude");
    EXPECT_EQ(forms.itemText(1), "UTM");
    EXPECT_EQ(forms.currentIndex(), 0);
    // An orientation of 0 is shown as 0 + 90, with two decimals.
    EXPECT_EQ(text("orientation"), "90.00");
    EXPECT_EQ(text("latitude"), "0.000000");
    QComboBox& orientations = child<QComboBox>("startOrientations");
    ASSERT_EQ(orientations.count(), 3);
    // The smallest orientation comes first: 12.75 + 90. The last is -120 + 90 = -30, shown as 330.
    EXPECT_EQ(orientations.itemText(0), "102.750000");
    EXPECT_EQ(orientations.itemText(2), "330.000000");
    EXPECT_EQ(child<QComboBox>("latLongStarts").count(), 3);
    EXPECT_EQ(child<QComboBox>("utmStarts").count(), 3);
}

TEST_F(GlobalGridDialog, useOrientationKeepsTheFraction) {
    child<QComboBox>("startOrientations").setCurrentIndex(0);
    child<QPushButton>("useOrientation").click();
    // The button writes six decimals, where the arrows would write two.
    EXPECT_EQ(text("orientation"), "102.750000");
    child<QComboBox>("startOrientations").setCurrentIndex(2);
    child<QPushButton>("useOrientation").click();
    EXPECT_EQ(text("orientation"), "330.000000");
}

TEST_F(GlobalGridDialog, arrowsStepTheOrientationAndKeepItsFraction) {
    setOrientation("90.25");
    child<StepTextBox>("orientation").stepBy(1);
    EXPECT_EQ(text("orientation"), "91.25");
    setOrientation("359.5");
    child<StepTextBox>("orientation").stepBy(2);
    // 359.5 + 2 is 361.5, which is held at the maximum of 360.
    EXPECT_EQ(text("orientation"), "360.00");
}

TEST_F(GlobalGridDialog, formChangeConvertsThePointBothWays) {
    child<QPushButton>("useLatLong").click(); // the first entry: -33.9, 18.4
    EXPECT_EQ(text("latitude"), "-33.900000");
    // Entry 1 is UTM; changing the index runs the same conversion as a choice by the user.
    child<QComboBox>("forms").setCurrentIndex(1);
    // PROJ (cs2cs): zone 34 south, 259583.2217 E, 6245888.0454 N.
    EXPECT_EQ(text("zone"), "34");
    EXPECT_FALSE(child<QCheckBox>("north").isChecked());
    EXPECT_NEAR(text("easting").toDouble(), 259583.2217, 1e-3);
    EXPECT_NEAR(text("northing").toDouble(), 6245888.0454, 1e-3);
    child<QComboBox>("forms").setCurrentIndex(0);
    // The way back starts from the UTM texts with their six decimals, and that is enough to give
    // the same six decimals of a degree.
    EXPECT_EQ(text("latitude"), "-33.900000");
    EXPECT_EQ(text("longitude"), "18.400000");
}

TEST_F(GlobalGridDialog, okWritesTheGridAndCallsBothCallbacksInOrder) {
    child<StepTextBox>("latitude").setText("45.5");
    setOrientation("45.5");
    child<QPushButton>("ok").click();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"onApplied", "afterApplied"}));
    EXPECT_NEAR(m_survey.project().getGlobalOrigin().latitude(), 45.5, 1e-12);
    // The box shows the stored value plus 90, so 45.5 is stored as 45.5 - 90 = -44.5. Both numbers
    // are exact in binary, which allows the plain comparison.
    EXPECT_EQ(m_survey.project().getGlobalOrientation(), -44.5);
    child<QPushButton>("ok").click();
    // The dialog stays usable after OK: the second click adds two more calls to the first two.
    EXPECT_EQ(m_calls.size(), 4u);
}

TEST_F(GlobalGridDialog, okWithAnInvalidOrientationTellsTheUserAndWritesNothing) {
    setOrientation("abc");
    child<QPushButton>("ok").click();
    // A refused entry must not reach the callbacks, as they stand for a grid that has been
    // written.
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(m_prompt.messages(), (std::vector<std::string>{"abc not valid orientation"}));
    EXPECT_FALSE(m_survey.project().hasGlobal());
}

TEST_F(GlobalGridDialog, pictureOfTheUtmPage) {
    // Takes a real position first, so that the picture shows full-length numbers and not zeros.
    child<QPushButton>("useLatLong").click();
    child<QComboBox>("forms").setCurrentIndex(1);
    savePicture("CGlobalGridDialog.png");
}

// Each number box shows the widest number of its range whole, as the dialog
// lays it out.
struct BoxCase {
    const char* box;
    // The index to choose in the list of forms. The orientation box lies outside the pages and is
    // visible with either form.
    int page;
    const char* widest;
};

class GlobalGridBoxWidth : public GlobalGridDialog, public testing::WithParamInterface<BoxCase> {};

TEST_P(GlobalGridBoxWidth, ShowsTheWidestNumberWhole) {
    child<QComboBox>("forms").setCurrentIndex(GetParam().page);
    // At its smallest size the dialog has no spare width to hide a box that is too narrow.
    m_dialog->resize(m_dialog->minimumSizeHint());
    m_dialog->show();
    // The layout is carried out through events; before that the widths are not the final ones.
    QApplication::processEvents();
    auto& box = child<StepTextBox>(GetParam().box);
    box.setText(GetParam().widest);
    // The inner edit is measured, not the box, whose width also includes the arrows and the frame.
    const QLineEdit* edit = box.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const int needed = edit->fontMetrics().horizontalAdvance(GetParam().widest);
    EXPECT_GE(edit->width(), needed) << "the box is " << box.width() << " pixels wide";
}

// For the coordinates the lower end is the widest because of its minus sign; the orientation
// starts at 0, so its upper end is.
INSTANTIATE_TEST_SUITE_P(Boxes, GlobalGridBoxWidth,
                         testing::Values(BoxCase{"latitude", 0, "-90.000000"},
                                         BoxCase{"longitude", 0, "-180.000000"},
                                         BoxCase{"orientation", 0, "360.00"}),
                         [](const testing::TestParamInfo<BoxCase>& info) {
                             return std::string(info.param.box);
                         });

TEST_F(GlobalGridDialog, pictureOfTheLatLongPage) {
    // Entry 0 is already current, so no signal comes and no conversion overwrites the boxes.
    child<QComboBox>("forms").setCurrentIndex(0);
    child<StepTextBox>("latitude").setText("-33.900000");
    child<StepTextBox>("longitude").setText("-180.000000");
    savePicture("CGlobalGridDialogLatLong.png");
}

TEST(GlobalGridDialogWithoutProject, disablesOkAndRefusesMissingCallbacks) {
    offscreenApplication();
    ScriptedPrompt prompt;
    CGlobalGridDialog dialog(
        nullptr, [] {}, [] {}, prompt, AppLanguage::English, nullptr);
    EXPECT_FALSE(dialog.findChild<QPushButton*>("ok")->isEnabled());
    // Without a project there are no recorded orientations to take, and the empty list disables
    // this button.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("useOrientation")->isEnabled());
    // The braces make an empty function for the first callback; the second is present, so one
    // missing callback is enough for the exception.
    EXPECT_THROW(CGlobalGridDialog(
                     nullptr, {}, [] {}, prompt, AppLanguage::English, nullptr),
                 std::invalid_argument);
}

} // namespace
