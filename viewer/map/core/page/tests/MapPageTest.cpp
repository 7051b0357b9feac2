/*
 * Compares the page text with one written out by hand, then checks how a page file is replaced.
 * The expected page is put together from fixed pieces around the escaped KML text, so a change to
 * the generated markup or script has to be made here as well. The settings cases look for a single
 * line instead of the whole page. The file tests work in a temporary folder and look at its
 * entries and at the journal as well as at the result.
 */
#include "viewer/map/core/page/MapPage.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// None of these values holds a character that needs escaping, so they appear unchanged in the
// expected pieces below.
const MapPageSettings s_settings{.styleSheetUrl = "file:///opt/map/leaflet.css",
                                 .leafletScriptUrl = "file:///opt/map/leaflet.js",
                                 .kmlScriptUrl = "file:///opt/map/L.KML.js",
                                 .tileUrlTemplate = "https://{s}.tile.example.org/{z}/{x}/{y}.png",
                                 .centreLatitude = 45.5,
                                 .centreLongitude = -1.25};

// The page before the KML text and after it, written out by hand.
const std::string s_page_start = "<html>\n"
                                 "<head>\n"
                                 "<title>Map</title>\n"
                                 "<meta charset='UTF-8'/>\n"
                                 "<link rel='stylesheet' type='text/css' "
                                 "href='file:///opt/map/leaflet.css'/>\n"
                                 "<script type='text/javascript' "
                                 "src='file:///opt/map/leaflet.js'></script>\n"
                                 "<script type='text/javascript' "
                                 "src='file:///opt/map/L.KML.js'></script>\n"
                                 "</head>\n"
                                 "<body>\n"
                                 "<div style=\"width:100% ;height:100%\" id=\"map\"></div>\n"
                                 "<script type='text/javascript'>\n"
                                 "var kmlContent ='";

// Begins by closing the literal that s_page_start opens. The loop over "name" and "description"
// has to run before L.KML reads the document: it turns "<b>" into "&#60;b&#62;", which a popup
// then shows as those characters instead of as markup.
const std::string s_page_middle =
    "';\n"
    "// Make basemap\n"
    "var map = L.map('map').setView([45.5, -1.25], 11);\n"
    "osm = new L.TileLayer('https://{s}.tile.example.org/{z}/{x}/{y}.png')\n"
    "map.addLayer(osm);\n"
    "var popup = L.popup();\n"
    "map.on('click', function(e) {\n"
    "    popup\n"
    "         .setLatLng(e.latlng)\n"
    "        .setContent(Math.round(e.latlng.lat * 1000000) / 1000000 + ', ' + "
    "Math.round(e.latlng.lng * 1000000) / 1000000)\n"
    "        .openOn(map);\n"
    "});\n"
    "// Create new kml overlay\n"
    "parser = new DOMParser();\n"
    "kml = parser.parseFromString(kmlContent, 'text/xml');\n"
    "['name', 'description'].forEach(function(tag) {\n"
    "    var texts = kml.getElementsByTagName(tag);\n"
    "    for (var i = 0; i < texts.length; i++)\n"
    "        texts[i].textContent = texts[i].textContent.replace(/[&<>\"']/g, function(c) {\n"
    "            return '&#' + c.charCodeAt(0) + ';';\n"
    "        });\n"
    "});\n"
    "track = new L.KML(kml);\n"
    "map.addLayer(track);\n";

// Present only with a KML text. An overlay without placemarks has no valid bounds, and Leaflet's
// fitBounds throws on those, hence the test in the script.
const std::string s_fitting = "// Adjust map to show the kml\n"
                              "bounds = track.getBounds();\n"
                              "if (bounds.isValid())\n"
                              "    map.fitBounds(bounds);\n";

// There is no line end after the last tag, and the comparison fails if one is added.
const std::string s_page_end = "</script>\n"
                               "</body>\n"
                               "</html>";

// The name becomes part of the test's name, where GoogleTest accepts no spaces or punctuation.
struct PageCase {
    const char* name;
    std::string kml;
    std::string expected;
};

// Must stay below the page pieces, which are initialised in the order of their definition. In the
// second case each "<" becomes "\x3c" and each quotation mark gains a backslash, while ">" is
// kept. The third holds a line feed and U+2028, both of which must leave the literal on one line.
const PageCase s_page_cases[] = {
    {"EmptyKmlHasNoFittingLines", "", s_page_start + s_page_middle + s_page_end},
    {"KmlTextIsFitted", "<?xml version=\"1.0\"?><kml/>",
     s_page_start + "\\x3c?xml version=\\\"1.0\\\"?>\\x3ckml/>" + s_page_middle + s_fitting +
         s_page_end},
    {"KmlTextIsEscaped", "<name>O'Hara\\</script>\n\xE2\x80\xA8</name>",
     s_page_start + "\\x3cname>O\\'Hara\\\\\\x3c/script>\\n\\u2028\\x3c/name>" + s_page_middle +
         s_fitting + s_page_end},
};

class MapPageTextTest : public testing::TestWithParam<PageCase> {};

TEST_P(MapPageTextTest, IsThePageByteForByte) {
    EXPECT_EQ(mapPageText(GetParam().kml, s_settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, MapPageTextTest, testing::ValuesIn(s_page_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A case sets only the members it is about; the others keep their defaults, empty texts and 0.0,
// which is why only expectedLine is looked for.
struct SettingsCase {
    const char* name;
    MapPageSettings settings;
    std::string expectedLine;
};

// Settings that would break the page if written as they are.
const SettingsCase s_settings_cases[] = {
    {"TileTemplateWithApostrophe",
     {.tileUrlTemplate = "https://x.org/{z}/{x}/{y}.png?k=');alert(1);//"},
     "osm = new L.TileLayer('https://x.org/{z}/{x}/{y}.png?k=\\');alert(1);//')\n"},
    {"StyleSheetWithApostrophe",
     {.styleSheetUrl = "file:///a'/><script>b"},
     "<link rel='stylesheet' type='text/css' href='file:///a&#39;/>&lt;script>b'/>\n"},
    {"ScriptWithApostrophe",
     {.leafletScriptUrl = "file:///a'b.js"},
     "<script type='text/javascript' src='file:///a&#39;b.js'></script>\n"},
    {"CentreInShortestDecimals",
     {.centreLatitude = -12.3456789, .centreLongitude = 0.1},
     "var map = L.map('map').setView([-12.3456789, 0.1], 11);\n"},
};

class MapPageSettingsTextTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(MapPageSettingsTextTest, WritesTheSettingInsideItsQuotes) {
    const std::string page = mapPageText("", GetParam().settings);
    // The whole page is printed on failure, as a missing line alone would not show what was
    // written instead.
    EXPECT_NE(page.find(GetParam().expectedLine), std::string::npos) << page;
}

INSTANTIATE_TEST_SUITE_P(Settings, MapPageSettingsTextTest, testing::ValuesIn(s_settings_cases),
                         [](const auto& info) { return std::string(info.param.name); });

class WriteMapPageTest : public testing::Test {
protected:
    // Empties the journal first, so that the errors counted in a test are its own.
    WriteMapPageTest() { drainJournal(); }

    // Must stay above page, whose initialiser reads the folder's path.
    testsupport::TemporaryDirectory folder;
    std::filesystem::path page = folder.path() / "map.html";
};

TEST_F(WriteMapPageTest, WritesTheWholeTextAndNothingBeside) {
    const std::string text = mapPageText("<kml/>", s_settings);
    ASSERT_TRUE(writeMapPage(page, text));
    EXPECT_EQ(testsupport::readFileBytes(page), text);
    // The list of entries would show a file that was written beside the page and not moved or
    // removed.
    EXPECT_EQ(testsupport::folderEntries(folder.path()), std::vector<std::string>{"map.html"});
}

// Also covers a second write over an existing page, with nothing added to the text that changes
// between writes.
TEST_F(WriteMapPageTest, TwoWritesOfOneTextGiveTheSameFile) {
    const std::string text = mapPageText("<kml/>", s_settings);
    ASSERT_TRUE(writeMapPage(page, text));
    const std::string first = testsupport::readFileBytes(page);
    ASSERT_TRUE(writeMapPage(page, text));
    EXPECT_EQ(testsupport::readFileBytes(page), first);
}

TEST_F(WriteMapPageTest, ReplacesAnOlderPage) {
    // The older text is longer on purpose: overwriting it without cutting it off would leave its
    // tail after "new".
    testsupport::writeFileBytes(page, "an older and much longer page than the next one");
    ASSERT_TRUE(writeMapPage(page, "new"));
    EXPECT_EQ(testsupport::readFileBytes(page), "new");
}

// The text can be written beside the page, but it cannot take the place of a folder that holds a
// file. This reaches the failure after the first write, where the file beside has to be removed
// again.
TEST_F(WriteMapPageTest, APathHeldByAFolderStaysAndLeavesNothingBeside) {
    std::filesystem::create_directory(page);
    // Shows that the folder is not emptied to make room for the page.
    testsupport::writeFileBytes(page / "inside", "kept");
    EXPECT_FALSE(writeMapPage(page, "next"));
    EXPECT_EQ(testsupport::readFileBytes(page / "inside"), "kept");
    EXPECT_EQ(testsupport::folderEntries(folder.path()), std::vector<std::string>{"map.html"});
    EXPECT_EQ(drainJournal(Journal::Severity::error).size(), 1u);
}

TEST_F(WriteMapPageTest, AMissingFolderIsLoggedAndWritesNothing) {
    const std::filesystem::path missing = folder.path() / "gone" / "map.html";
    EXPECT_FALSE(writeMapPage(missing, "next"));
    // The write must not create the missing folder on its own.
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
    const auto errors = drainJournal(Journal::Severity::error);
    // Stops the test here when the count is wrong, since errors[0] would otherwise read past an
    // empty list.
    ASSERT_EQ(errors.size(), 1u);
    // The line names the full path and ends with its own line feed.
    EXPECT_EQ(errors[0], "writeMapPage : cannot write " + missing.string() + "\n");
}

} // namespace
