/*
 * Tests the grid model, the start lists and the number readers of the edit fields, using a survey
 * project and a scripted prompt that records the questions and messages and supplies the answers.
 * The GlobalGrid fixture arranges the survey so that OK has nothing to ask, and the parameterised
 * suites that need such a project derive from it. Logged errors are read by draining the journal,
 * so a test that counts them must first remove the entries of earlier steps.
 */
#include "viewer/map/core/globalgrid/GlobalGridModel.h"

#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "viewer/map/core/globalgrid/FieldNumbers.h"
#include "viewer/map/core/globalgrid/StartChoices.h"
#include "viewer/map/core/templateimport/tests/SurveyPositions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using surveypositions::SurveyPositions;

// The survey's placeholders (electrodes 3 and 4 of the I unit, both at raw
// position 0) moved apart, so that no grid merges them.
class GlobalGrid : public testing::Test {
protected:
    void SetUp() override {
        // One raw value other than 0 is enough for an electrode not to count as being at position
        // 0, and the opposite signs keep the two on different points.
        m_survey.setRaw(3, {0.0, 10.0, 0.0, 0.0});
        m_survey.setRaw(4, {0.0, -10.0, 0.0, 0.0});
        // Drops whatever the preparation logged, so that a test reads only the errors of its own
        // calls.
        drainJournal();
    }

    // Each call builds a new model, which takes the origin and orientation the project has at that
    // moment. A test that follows the model's own state over several calls must keep one model in
    // a variable.
    GlobalGridModel model() {
        return GlobalGridModel(m_survey.shared(), m_prompt, AppLanguage::English);
    }

    // Sets what starts 1 to 4 recorded: orientation, GPS latitude and longitude.
    void setStart(std::uint64_t statusId, double orientation, double latitude, double longitude) {
        auto status = m_survey.project().getProjectBareStatus(statusId);
        status->raw_orientation = orientation;
        status->gps_lat = latitude;
        status->gps_long = longitude;
        status->save();
    }
    // Starts 1 and 2 share a position, and starts 1 and 3 share an orientation, so each list is
    // given four starts and must return three entries.
    void setStarts() {
        setStart(1, -120.0, 45.5, 5.25);
        setStart(2, 12.75, 45.5, 5.25);
        setStart(3, -120.0, -33.9, 18.4);
        setStart(4, 45.0, 64.1, -21.9);
    }

    SurveyPositions m_survey;
    ScriptedPrompt m_prompt;
};

struct OrientationCase {
    const char* name;
    std::string text;
    double stored;
};

class AppliedOrientation : public GlobalGrid,
                           public testing::WithParamInterface<OrientationCase> {};

TEST_P(AppliedOrientation, isStoredNinetyDegreesLess) {
    ASSERT_TRUE(model().apply(OriginForm::LatLong, {45.0, 5.0}, {}, GetParam().text));
    // Exact comparison is possible because every number involved has an exact binary form: 45.5 -
    // 90 is -44.5 without rounding.
    EXPECT_EQ(m_survey.project().getGlobalOrientation(), GetParam().stored);
    // The fixture has moved the placeholders apart, so no question about merging may appear.
    EXPECT_TRUE(m_prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, AppliedOrientation,
                         testing::Values(OrientationCase{"ninetyStoresZero", "90", 0.0},
                                         OrientationCase{"fractionKept", "45.5", -44.5},
                                         OrientationCase{"quarters", "102.75", 12.75},
                                         OrientationCase{"zeroStoresMinusNinety", "0", -90.0},
                                         OrientationCase{"leadingBlank", " 180", 90.0}),
                         [](const testing::TestParamInfo<OrientationCase>& info) {
                             // The returned text becomes part of the test's name, so it must be
                             // unique in the suite and hold only letters, digits and underscores.
                             return info.param.name;
                         });

TEST_F(GlobalGrid, openingShowsTheStoredOrientationPlusNinety) {
    // No grid has been written yet, so the stored orientation is 0 and 0 + 90 is shown.
    EXPECT_EQ(model().openingOrientationText(), "90.00");
    m_survey.project().updateGlobal(GeographicPoint(45.0, 5.0, 0.0, 0.0), -44.5);
    // A second model is built because the orientation is read at construction: -44.5 + 90 gives
    // 45.50.
    EXPECT_EQ(model().openingOrientationText(), "45.50");
}

TEST_F(GlobalGrid, okRelocatesEveryElectrodeInTheNewGrid) {
    // The text "90" stores an orientation of 0, for which the raw x axis points east.
    ASSERT_TRUE(model().apply(OriginForm::LatLong, {45.0, 5.0}, {}, "90"));
    EXPECT_TRUE(m_survey.project().hasGlobal());
    EXPECT_NEAR(m_survey.project().getGlobalOrigin().latitude(), 45.0, 1e-12);
    // Electrode 2 lies 500 m east of the origin (raw x 500).
    const GeographicPoint& location = m_survey.project().getProjectElectrode(2)->getLocation();
    EXPECT_NEAR(location.distance2d(GeographicPoint(45.0, 5.0, 0.0, 0.0)), 500.0, 1e-3);
    // A move straight east hardly changes the latitude; the margin of 1e-4 degree is about 11 m,
    // small against the 500 m. The longitude check below then tells east from west, which the
    // distance alone cannot.
    EXPECT_NEAR(location.latitude(), 45.0, 1e-4);
    EXPECT_GT(location.longitude(), 5.0);
}

TEST_F(GlobalGrid, startOrientationsAreListedOncePlusNinetyAndKeepTheirFractions) {
    setStarts();
    const std::vector<OrientationChoice> choices = startOrientationChoices(&m_survey.project());
    ASSERT_EQ(choices.size(), 3u);
    // The expected values are 12.75 + 90 = 102.75, 45 + 90 = 135 and -120 + 90 = -30, which
    // becomes 330 after adding 360. Starts 1 and 3 both give 330 and share one entry.
    EXPECT_EQ(choices[0].text, "102.750000");
    EXPECT_EQ(choices[0].orientation, 102.75);
    EXPECT_EQ(choices[1].text, "135.000000");
    EXPECT_EQ(choices[2].text, "330.000000");
    EXPECT_EQ(choices[2].orientation, 330.0);
}

TEST_F(GlobalGrid, startPositionsAreListedOncePerText) {
    setStarts();
    const std::vector<StartChoice> latLongs = startLatLongChoices(&m_survey.project());
    ASSERT_EQ(latLongs.size(), 3u);
    // The minus sign sorts before the digits, so the position of start 3 comes first.
    EXPECT_EQ(latLongs[0].text, "-33.9, 18.4");
    EXPECT_EQ(latLongs[0].startId, 3u);
    EXPECT_EQ(latLongs[1].text, "45.5, 5.25");
    // Start 2 gives the same text, but the entry keeps the id of start 1, which is listed first.
    EXPECT_EQ(latLongs[1].startId, 1u);
    EXPECT_EQ(latLongs[2].text, "64.1, -21.9");
    EXPECT_EQ(startUtmChoices(&m_survey.project()).size(), 3u);
}

TEST(GlobalGridWithoutProject, listsNothingAndAppliesNothing) {
    ScriptedPrompt prompt;
    GlobalGridModel model(nullptr, prompt, AppLanguage::English);
    EXPECT_TRUE(startOrientationChoices(model.project()).empty());
    EXPECT_TRUE(startLatLongChoices(model.project()).empty());
    EXPECT_TRUE(startUtmChoices(model.project()).empty());
    // The stored orientation is 0 without a project, so the edit still opens with a usable text.
    EXPECT_EQ(model.openingOrientationText(), "90.00");
    // The same coordinates and text succeed in the tests that have a project, so only its absence
    // can cause the refusal.
    EXPECT_FALSE(model.apply(OriginForm::LatLong, {45.0, 5.0}, {}, "90"));
}

// Expected values from PROJ (cs2cs, WGS84).
struct UtmCase {
    const char* name;
    LatLongFields latLong;
    UtmFields utm;
};

class UtmConversion : public GlobalGrid, public testing::WithParamInterface<UtmCase> {};

TEST_P(UtmConversion, toUtmMatchesProj) {
    GlobalGridModel grid = model();
    const UtmFields utm = grid.toUtm(GetParam().latLong);
    EXPECT_EQ(utm.zone, GetParam().utm.zone);
    EXPECT_EQ(utm.north, GetParam().utm.north);
    EXPECT_NEAR(utm.easting, GetParam().utm.easting, 1e-3);
    EXPECT_NEAR(utm.northing, GetParam().utm.northing, 1e-3);
    // The origin has to be the point typed on the page that is left, hence a far tighter margin
    // than for the projected values.
    EXPECT_NEAR(grid.origin().latitude(), GetParam().latLong.latitude, 1e-12);
}

TEST_P(UtmConversion, backToLatLongGivesThePoint) {
    GlobalGridModel grid = model();
    const LatLongFields latLong = grid.toLatLong(GetParam().utm);
    // A margin of 1e-8 degree of latitude is about 1 mm, which matches the 1e-3 m allowed in the
    // other direction.
    EXPECT_NEAR(latLong.latitude, GetParam().latLong.latitude, 1e-8);
    EXPECT_NEAR(latLong.longitude, GetParam().latLong.longitude, 1e-8);
}

// The points cover both hemispheres and both signs of longitude. Zones are 6 degrees wide and
// start at 180 degrees west: 5.25 lies 185.25 degrees from there, past 30 full zones, hence zone
// 31. South of the equator the northing is counted from 10,000,000 m, so Cape Town has a large
// value with north set to false.
INSTANTIATE_TEST_SUITE_P(
    Points, UtmConversion,
    testing::Values(
        UtmCase{"alps", {45.5, 5.25}, {675784.5754, 5040958.9351, true, 31}},
        UtmCase{"capeTown", {-33.9, 18.4}, {259583.2217, 6245888.0454, false, 34}},
        UtmCase{"reykjavik", {64.1, -21.9}, {456137.5541, 7108467.4170, true, 27}},
        UtmCase{"centralMeridian32", {45.15347718, 9.0}, {500000.0, 5000000.0, true, 32}},
        UtmCase{"sydneyZone56", {-34.32200505, 150.82622924}, {300000.0, 6200000.0, false, 56}}),
    [](const testing::TestParamInfo<UtmCase>& info) { return info.param.name; });

TEST_F(GlobalGrid, aLatitudeOf100IsRefusedByTheFormChangeAndByOk) {
    GlobalGridModel grid = model();
    const UtmFields utm = grid.toUtm({100.0, 0.0});
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // wording of the library's error open.
    EXPECT_EQ(errors[0].rfind("CGlobalGridDialog::OnCbnSelchangeComboTypeCoordi : ", 0), 0u);
    EXPECT_EQ(grid.origin().latitude(), 0.0);
    EXPECT_EQ(grid.origin().longitude(), 0.0);
    // The fields returned are those of the replacement origin, not of the refused input: longitude
    // 0 lies in zone 31, whose central meridian is 3 degrees east, so the easting is well below
    // 500000.
    EXPECT_EQ(utm.zone, 31);
    EXPECT_NEAR(utm.easting, 166021.4431, 1e-3); // PROJ: latitude 0, longitude 0 in zone 31
    EXPECT_NEAR(utm.northing, 0.0, 1e-3);

    // OK builds its point from the fields it is given and does not fall back on the origin that
    // the form change has just reset.
    EXPECT_FALSE(grid.apply(OriginForm::LatLong, {100.0, 0.0}, {}, "90"));
    EXPECT_EQ(m_prompt.messages(), (std::vector<std::string>{"Not valid coordinates"}));
    const std::vector<std::string> okErrors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(okErrors.size(), 1u);
    EXPECT_EQ(okErrors[0].rfind("CGlobalGridDialog::OnBnClickedOk : Not valid coordinates : ", 0),
              0u);
    EXPECT_FALSE(m_survey.project().hasGlobal());
}

TEST_F(GlobalGrid, okWithoutAFormIsRefused) {
    // The latitude and longitude would be valid; without a selected form they are not used. No
    // exception text follows in the log, so the whole entry can be compared.
    EXPECT_FALSE(model().apply(std::nullopt, {45.0, 5.0}, {}, "90"));
    EXPECT_EQ(m_prompt.messages(), (std::vector<std::string>{"Not valid coordinates"}));
    EXPECT_EQ(
        drainJournal(Journal::Severity::error),
        (std::vector<std::string>{"CGlobalGridDialog::OnBnClickedOk : Not valid coordinates\n"}));
    EXPECT_FALSE(m_survey.project().hasGlobal());
}

class RefusedOrientation : public GlobalGrid, public testing::WithParamInterface<std::string> {};

TEST_P(RefusedOrientation, showsTheTextAndWritesNothing) {
    EXPECT_FALSE(model().apply(OriginForm::LatLong, {45.0, 5.0}, {}, GetParam()));
    // The message starts with the text as typed, so the empty text gives a message that begins
    // with a blank.
    EXPECT_EQ(m_prompt.messages(),
              (std::vector<std::string>{GetParam() + " not valid orientation"}));
    EXPECT_EQ(
        drainJournal(Journal::Severity::error),
        (std::vector<std::string>{"CGlobalGridDialog::OnBnClickedOk : Not valid orientation\n"}));
    EXPECT_FALSE(m_survey.project().hasGlobal());
}

// The whole text has to be one number: a trailing letter or a second number is refused, while the
// leading blank of " 180" is accepted above.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedOrientation, testing::Values("", "abc", "45x", "4 5"));

TEST_F(GlobalGrid, utmFormIsAppliedFromTheUtmFields) {
    ASSERT_TRUE(model().apply(OriginForm::Utm, {}, {500000.0, 5000000.0, true, 32}, "90"));
    // An easting of 500000 lies on the central meridian of the zone, which for zone 32 is 9
    // degrees east.
    EXPECT_NEAR(m_survey.project().getGlobalOrigin().latitude(), 45.15347718, 1e-8);
    EXPECT_NEAR(m_survey.project().getGlobalOrigin().longitude(), 9.0, 1e-8);
}

TEST_F(GlobalGrid, useButtonsGiveTheStartsGpsPositionOrLogTheError) {
    setStarts();
    GlobalGridModel grid = model();
    const std::optional<LatLongFields> latLong = grid.startLatLong(3);
    ASSERT_TRUE(latLong);
    EXPECT_NEAR(latLong->latitude, -33.9, 1e-12);
    const std::optional<UtmFields> utm = grid.startUtm(3);
    ASSERT_TRUE(utm);
    EXPECT_EQ(utm->zone, 34);
    EXPECT_NEAR(utm->easting, 259583.2217, 1e-3);
    // Clears the journal so that the two errors counted below come from the failed reads alone.
    drainJournal();
    // Start 99 cannot be read, so each call returns nothing and logs one error under the handler
    // of its own page.
    EXPECT_FALSE(grid.startLatLong(99));
    EXPECT_FALSE(grid.startUtm(99));
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("CEditLatLongPage::OnBnClickedButtonUseLatLong : ", 0), 0u);
    EXPECT_EQ(errors[1].rfind("CEditUtmPage::OnBnClickedButtonUseUtm : ", 0), 0u);
}

class PlaceholderMerge : public testing::TestWithParam<bool> {};

// The survey as generated: electrodes 3 and 4 of the I unit both at raw
// position 0 would be merged into one by the grid.
TEST_P(PlaceholderMerge, isAskedFirst) {
    // This suite makes its own survey instead of using the GlobalGrid fixture, which would have
    // moved electrodes 3 and 4 apart.
    SurveyPositions survey;
    ScriptedPrompt prompt;
    prompt.yesNoAnswers = {GetParam()};
    GlobalGridModel grid(survey.shared(), prompt, AppLanguage::English);
    // The answer decides the result: yes lets OK go on and return true, no makes it return false.
    EXPECT_EQ(grid.apply(OriginForm::LatLong, {45.0, 5.0}, {}, "90"), GetParam());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].kind, "yesno");
    EXPECT_EQ(prompt.asked[0].defaultAnswer, PromptAnswer::No);
    EXPECT_EQ(survey.project().hasGlobal(), GetParam());
    // After yes, electrode 4 has been merged away and its id is gone; after no, it is still
    // listed.
    EXPECT_EQ(survey.project().listElectrodes().contains(4), !GetParam());
}

INSTANTIATE_TEST_SUITE_P(Answers, PlaceholderMerge, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "yesMerges" : "noWritesNothing";
                         });

TEST_F(GlobalGrid, electrodesAtInfinityOfOneDeviceAreAskedAbout) {
    // Each electrode has a single value above the limit, and on different axes, which still makes
    // them a pair at infinity.
    m_survey.setRaw(5, {1e7, 0.0, 0.0, 0.0});
    m_survey.setRaw(6, {0.0, 2e7, 0.0, 0.0});
    // No answer is scripted for the question, and the expected outcome is that of a refusal:
    // nothing is merged, so electrode 6 remains.
    EXPECT_FALSE(model().apply(OriginForm::LatLong, {45.0, 5.0}, {}, "90"));
    EXPECT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_TRUE(m_survey.project().listElectrodes().contains(6));
}

struct NumberCase {
    const char* name;
    std::string text;
    double leading;
    double whole;
    int integer;
};

class FieldNumberReading : public testing::TestWithParam<NumberCase> {};

TEST_P(FieldNumberReading, readsTheEditText) {
    // The three readers differ in what may follow the number: "12.5x" gives 12.5 as leading number
    // but 0 as whole number, and "12.5" gives 0 as integer because of its fraction. Text without a
    // number gives 0 in all three.
    EXPECT_EQ(fieldnumbers::leadingNumber(GetParam().text), GetParam().leading);
    EXPECT_EQ(fieldnumbers::wholeNumber(GetParam().text), GetParam().whole);
    EXPECT_EQ(fieldnumbers::wholeInteger(GetParam().text), GetParam().integer);
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldNumberReading,
                         testing::Values(NumberCase{"decimal", "12.5", 12.5, 12.5, 0},
                                         NumberCase{"trailingLetter", "12.5x", 12.5, 0.0, 0},
                                         NumberCase{"integer", "31", 31.0, 31.0, 31},
                                         NumberCase{"empty", "", 0.0, 0.0, 0},
                                         NumberCase{"letters", "abc", 0.0, 0.0, 0},
                                         NumberCase{"negative", "-3", -3.0, -3.0, -3}),
                         [](const testing::TestParamInfo<NumberCase>& info) {
                             return info.param.name;
                         });

} // namespace
