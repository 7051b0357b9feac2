/*
 * Builds the map page's settings in two steps: a full set of defaults made from a resource folder,
 * then the stored preferences laid over it value by value. Texts are taken as stored, while the
 * two centre angles pass through a strict number check, so they reach the page's script as
 * numbers. No settings are kept here: a later load reads the preferences again. The icon folder is
 * different, as it is handed to KmlWriter and outlives the call.
 */
#include "viewer/map/core/page/MapPageSettings.h"

#include "electrodegeometry/KmlWriter.h"
#include "hiveaccess/HiveAccess.h"
#include "viewer/shell/core/startup/ProgramFiles.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr const char* s_osm_tile_template = "https://{s}.tile.openstreetmap.org/{z}/{x}/{y}.png";
constexpr double s_default_latitude = 46.2276;
constexpr double s_default_longitude = 2.2137;

bool isUnreservedInPath(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
           byte == '~' || byte == '/';
}

std::string readText(const char* name, const std::string& defaultValue) {
    return HiveAccess::getValue(name, HiveAccess::keyOmbrel2Preferences, defaultValue,
                                HKEY_CURRENT_USER);
}

// The stored number when the whole value reads as one within [-limit, limit].
double readAngle(const char* name, double limit, double defaultValue) {
    // The empty default makes a missing value fail the parse below, which leads to defaultValue.
    const std::string text = readText(name, "");
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit and still reports success: "46.5N"
    // gives 46.5 with end at the "N", and "46,5" stops at the comma.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // from_chars also accepts "nan" and "inf", so a successful parse alone is not enough.
    return whole && std::isfinite(value) && std::abs(value) <= limit ? value : defaultValue;
}

} // namespace

std::string localFileUrl(const std::filesystem::path& path) {
    constexpr std::array<char, 16> digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string url = "file://";
    for (const char character : path.string()) {
        // A plain char may be negative from 0x80 up and would index before the digits; as
        // unsigned, 0xC3 gives 12 and 3, hence "%C3".
        const auto byte = static_cast<unsigned char>(character);
        if (isUnreservedInPath(byte)) {
            url += character;
        } else {
            url += {'%', digits[byte >> 4], digits[byte & 0x0F]};
        }
    }
    return url;
}

MapPageSettings defaultMapPageSettings(const std::filesystem::path& resourceFolder) {
    return {.styleSheetUrl = localFileUrl(resourceFolder / "leaflet.css"),
            .leafletScriptUrl = localFileUrl(resourceFolder / "leaflet.js"),
            .kmlScriptUrl = localFileUrl(resourceFolder / "L.KML.js"),
            .tileUrlTemplate = s_osm_tile_template,
            .centreLatitude = s_default_latitude,
            .centreLongitude = s_default_longitude};
}

MapPageSettings loadMapPageSettings() {
    const MapPageSettings defaults = defaultMapPageSettings(programFolder() / "map");
    return {.styleSheetUrl = readText(s_map_style_sheet_value, defaults.styleSheetUrl),
            .leafletScriptUrl = readText(s_map_leaflet_script_value, defaults.leafletScriptUrl),
            .kmlScriptUrl = readText(s_map_kml_script_value, defaults.kmlScriptUrl),
            .tileUrlTemplate = readText(s_map_tile_value, defaults.tileUrlTemplate),
            .centreLatitude = readAngle(s_map_centre_latitude_value, 90.0, defaults.centreLatitude),
            .centreLongitude =
                readAngle(s_map_centre_longitude_value, 180.0, defaults.centreLongitude)};
}

void usePlacemarkIcons(const std::filesystem::path& resourceFolder) {
    // The closing slash is needed because the styles' "kml/..." names are appended directly to
    // this base.
    KmlWriter::setIconBaseUrl(localFileUrl(resourceFolder) + "/");
}
