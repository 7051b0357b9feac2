/*
 * Composes a self-contained HTML page that shows a KML text on a Leaflet map, and writes such a
 * page to disk. mapPageText joins the fragments in the order the script needs: the KML text, the
 * map, the overlay that uses both, then the fitting that uses the overlay. Settings and KML go
 * through an escaping function suited to where they land, an attribute or a script string.
 * writeMapPage replaces the target only once the new text is completely written.
 */
#include "viewer/map/core/page/MapPage.h"

#include "commonkit/FileUtilities.h"
#include "journal/Journal.h"
#include "viewer/map/core/page/ScriptText.h"

#include <array>
#include <charconv>
#include <fstream>
#include <system_error>

namespace {

// The shortest text that reads back as the value, whatever the locale.
std::string decimalText(double value) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 suffice. No terminator is written; the end comes from result.ptr.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string scriptElement(const std::string& url) {
    return "<script type='text/javascript' src='" + htmlAttributeText(url) + "'></script>\n";
}

std::string head(const MapPageSettings& settings) {
    return "<html>\n"
           "<head>\n"
           "<title>Map</title>\n"
           "<meta charset='UTF-8'/>\n"
           "<link rel='stylesheet' type='text/css' href='" +
           htmlAttributeText(settings.styleSheetUrl) + "'/>\n" +
           scriptElement(settings.leafletScriptUrl) + scriptElement(settings.kmlScriptUrl) +
           "</head>\n";
}

std::string baseMap(const MapPageSettings& settings) {
    // The later fragments refer to the variable map by name. The popup rounds a click to six
    // decimals: 48.12345678 is shown as 48.123457.
    return "// Make basemap\n"
           "var map = L.map('map').setView([" +
           decimalText(settings.centreLatitude) + ", " + decimalText(settings.centreLongitude) +
           "], 11);\n"
           "osm = new L.TileLayer('" +
           scriptStringBody(settings.tileUrlTemplate) +
           "')\n"
           "map.addLayer(osm);\n"
           "var popup = L.popup();\n"
           "map.on('click', function(e) {\n"
           "    popup\n"
           "         .setLatLng(e.latlng)\n"
           "        .setContent(Math.round(e.latlng.lat * 1000000) / 1000000 + ', ' + "
           "Math.round(e.latlng.lng * 1000000) / 1000000)\n"
           "        .openOn(map);\n"
           "});\n";
}

// The KML layer builds its popups as markup from the names and
// descriptions; they are turned into character references first.
constexpr const char* s_overlay = "// Create new kml overlay\n"
                                  "parser = new DOMParser();\n"
                                  "kml = parser.parseFromString(kmlContent, 'text/xml');\n"
                                  "['name', 'description'].forEach(function(tag) {\n"
                                  "    var texts = kml.getElementsByTagName(tag);\n"
                                  "    for (var i = 0; i < texts.length; i++)\n"
                                  "        texts[i].textContent = texts[i].textContent"
                                  ".replace(/[&<>\"']/g, function(c) {\n"
                                  "            return '&#' + c.charCodeAt(0) + ';';\n"
                                  "        });\n"
                                  "});\n"
                                  "track = new L.KML(kml);\n"
                                  "map.addLayer(track);\n";

// An overlay without placemarks has no bounds to fit.
constexpr const char* s_fitting = "// Adjust map to show the kml\n"
                                  "bounds = track.getBounds();\n"
                                  "if (bounds.isValid())\n"
                                  "    map.fitBounds(bounds);\n";

void removeQuietly(const std::filesystem::path& path) {
    // The error_code overload reports failure without throwing. An empty path, which writeMapPage
    // passes when no file could be created, removes nothing.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool writeWhole(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a failure such as a full disk is known before the result is
    // read; the destructor would hide it. A failed opening also ends as false here.
    file.close();
    return !file.fail();
}

} // namespace

std::string mapPageText(const std::string& kml, const MapPageSettings& settings) {
    return head(settings) + "<body>\n" +
           "<div style=\"width:100% ;height:100%\" id=\"map\"></div>\n"
           "<script type='text/javascript'>\n"
           "var kmlContent ='" +
           scriptStringBody(kml) + "';\n" + baseMap(settings) + s_overlay +
           (kml.empty() ? "" : s_fitting) +
           "</script>\n"
           "</body>\n"
           "</html>";
}

bool writeMapPage(const std::filesystem::path& path, const std::string& text) {
    // The text goes into a neighbouring file that is then renamed over the target. Until the
    // rename the target keeps its old contents, so a failed write does not leave a truncated page.
    const std::filesystem::path written = CommonKit::createFileBeside(path);
    std::error_code error;
    if (!written.empty() && writeWhole(written, text)) {
        std::filesystem::rename(written, path, error);
        if (!error) {
            return true;
        }
    }
    // Reached by each of the failures: no file created, text not written, or rename refused. The
    // partial file must not stay behind.
    removeQuietly(written);
    Journal::error() << "writeMapPage : cannot write " << path.string() << std::endl;
    return false;
}
