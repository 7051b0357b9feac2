/*
 * Checks how local paths become URLs, what the default settings name, and how stored preferences
 * replace them. The tests that load settings run against a configuration folder of their own, so
 * the preferences of the user running them are neither read nor changed. Values are stored through
 * HiveAccess and read back through loadMapPageSettings, which covers the value names as well as
 * the parsing.
 */
#include "viewer/map/core/page/MapPageSettings.h"

#include "electrodegeometry/KmlWriter.h"
#include "hiveaccess/HiveAccess.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "viewer/shell/core/startup/ProgramFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(LocalFileUrlTest, PercentEncodesEveryByteOutsideThePlainSet) {
    // The accented letter is two bytes in UTF-8 and gives two escapes, "%C3%A9"; the percent sign
    // itself becomes "%25".
    EXPECT_EQ(localFileUrl("/opt/Ombrel 2/o'br\xC3\xA9n/a#b?c%d.css"),
              "file:///opt/Ombrel%202/o%27br%C3%A9n/a%23b%3Fc%25d.css");
    EXPECT_EQ(localFileUrl("/a-b_c.d~e/F9"), "file:///a-b_c.d~e/F9");
}

TEST(UsePlacemarkIconsTest, NewKmlRefersToTheIconsOfTheFolder) {
    // The icon base is shared by the whole process, so it is kept here and put back before the
    // expectation for the sake of other tests.
    const std::string before = KmlWriter::iconBaseUrl();
    // The folder is given without a closing slash; the expected address shows that one is added
    // before "kml".
    usePlacemarkIcons("/opt/ombrel 2/map");
    const std::string kml = KmlWriter("").writeKml();
    KmlWriter::setIconBaseUrl(before);
    EXPECT_NE(kml.find("<href>file:///opt/ombrel%202/map/kml/ElectrodeAIcon.png</href>"),
              std::string::npos)
        << kml;
}

TEST(DefaultMapPageSettingsTest, NamesTheLibraryFilesOfTheFolder) {
    const MapPageSettings settings = defaultMapPageSettings("/usr/lib/ombrel 2/map");
    EXPECT_EQ(settings.styleSheetUrl, "file:///usr/lib/ombrel%202/map/leaflet.css");
    EXPECT_EQ(settings.leafletScriptUrl, "file:///usr/lib/ombrel%202/map/leaflet.js");
    EXPECT_EQ(settings.kmlScriptUrl, "file:///usr/lib/ombrel%202/map/L.KML.js");
    EXPECT_EQ(settings.tileUrlTemplate, "https://{s}.tile.openstreetmap.org/{z}/{x}/{y}.png");
}

// Points XDG_CONFIG_HOME at an empty temporary folder, so each test starts without stored
// preferences.
class LoadMapPageSettingsTest : public testing::Test {
protected:
    static void store(const char* name, const std::string& value) {
        // A failed ASSERT_TRUE leaves only this helper, which must therefore return void; the
        // calling test is marked as failed but goes on.
        ASSERT_TRUE(HiveAccess::setValue(value, name, HiveAccess::keyOmbrel2Preferences,
                                         HKEY_CURRENT_USER));
    }

    // Must stay above configVariable, whose initialiser reads this path; destruction runs in
    // reverse, so the folder outlasts the variable.
    testsupport::TemporaryDirectory configHome;
    testsupport::ScopedEnvironment configVariable{"XDG_CONFIG_HOME", configHome.path().string()};
};

TEST_F(LoadMapPageSettingsTest, WithoutValuesTakesTheFilesBesideTheProgram) {
    // The expected values come from the same programFolder, so the test does not depend on where
    // its program is installed.
    const MapPageSettings expected = defaultMapPageSettings(programFolder() / "map");
    const MapPageSettings settings = loadMapPageSettings();
    EXPECT_EQ(settings.styleSheetUrl, expected.styleSheetUrl);
    EXPECT_EQ(settings.leafletScriptUrl, expected.leafletScriptUrl);
    EXPECT_EQ(settings.kmlScriptUrl, expected.kmlScriptUrl);
    EXPECT_EQ(settings.tileUrlTemplate, expected.tileUrlTemplate);
    EXPECT_EQ(settings.centreLatitude, expected.centreLatitude);
    EXPECT_EQ(settings.centreLongitude, expected.centreLongitude);
}

TEST_F(LoadMapPageSettingsTest, StoredValuesReplaceTheDefaults) {
    store(s_map_style_sheet_value, "file:///srv/a.css");
    store(s_map_leaflet_script_value, "file:///srv/l.js");
    store(s_map_kml_script_value, "file:///srv/k.js");
    store(s_map_tile_value, "https://tiles.example.org/{z}/{x}/{y}.png");
    store(s_map_centre_latitude_value, "-12.5");
    store(s_map_centre_longitude_value, "179.25");
    const MapPageSettings settings = loadMapPageSettings();
    EXPECT_EQ(settings.styleSheetUrl, "file:///srv/a.css");
    EXPECT_EQ(settings.leafletScriptUrl, "file:///srv/l.js");
    EXPECT_EQ(settings.kmlScriptUrl, "file:///srv/k.js");
    EXPECT_EQ(settings.tileUrlTemplate, "https://tiles.example.org/{z}/{x}/{y}.png");
    // Both numbers are exact in binary (12.5 and 179.25 end in a half and a quarter), so plain
    // equality holds.
    EXPECT_EQ(settings.centreLatitude, -12.5);
    EXPECT_EQ(settings.centreLongitude, 179.25);
}

// One pair of stored centre texts; both are bad in each case, so neither angle can hide a fault in
// the other.
struct CentreCase {
    const char* name;
    std::string latitude;
    std::string longitude;
};

// Values that are no plain decimal number in range keep the default centre.
const CentreCase s_bad_centres[] = {
    {"ScriptText", "1]);alert(1);//", "2]);alert(1);//"},
    {"OutOfRange", "90.5", "-180.5"},
    {"NotANumber", "nan", "inf"},
    {"DecimalComma", "46,5", "2,5"},
    {"TrailingText", "46.5N", "2.5E"},
    {"Empty", "", ""},
};

class BadCentreTest : public LoadMapPageSettingsTest,
                      public testing::WithParamInterface<CentreCase> {};

// "1]);alert(1);//" parses as 1 but stops at the bracket, so the text is refused as a whole and
// cannot reach the page's script. 90.5 and -180.5 parse fully and fail only the range.
TEST_P(BadCentreTest, KeepsTheDefaultCentre) {
    store(s_map_centre_latitude_value, GetParam().latitude);
    store(s_map_centre_longitude_value, GetParam().longitude);
    // The default centre does not depend on the folder, so any path will do.
    const MapPageSettings expected = defaultMapPageSettings("/");
    const MapPageSettings settings = loadMapPageSettings();
    EXPECT_EQ(settings.centreLatitude, expected.centreLatitude);
    EXPECT_EQ(settings.centreLongitude, expected.centreLongitude);
}

INSTANTIATE_TEST_SUITE_P(Values, BadCentreTest, testing::ValuesIn(s_bad_centres),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
