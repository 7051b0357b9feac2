#pragma once

#include <filesystem>
#include <string>

// Where the map page takes its style sheet, its scripts and its base map
// from, and where it opens. The map library and its KML layer are installed
// beside the program (folder "map"), so the page needs no web server; the
// tiles come from a tile server whose template holds "{s}" (subdomain), "{z}",
// "{x}" and "{y}".
struct MapPageSettings {
    std::string styleSheetUrl{};
    std::string leafletScriptUrl{};
    std::string kmlScriptUrl{};
    std::string tileUrlTemplate{};
    double centreLatitude = 0.0;
    double centreLongitude = 0.0;
};

// The names of the preference values under HiveAccess::keyOmbrel2Preferences.
inline constexpr const char* s_map_style_sheet_value = "mapStyleSheetUrl";
inline constexpr const char* s_map_leaflet_script_value = "mapLeafletScriptUrl";
inline constexpr const char* s_map_kml_script_value = "mapKmlScriptUrl";
inline constexpr const char* s_map_tile_value = "mapTileUrl";
inline constexpr const char* s_map_centre_latitude_value = "mapCentreLatitude";
inline constexpr const char* s_map_centre_longitude_value = "mapCentreLongitude";

// The settings of a page whose library files lie in resourceFolder
// ("leaflet.css", "leaflet.js", "L.KML.js"), with the OpenStreetMap
// template and the centre of France.
MapPageSettings defaultMapPageSettings(const std::filesystem::path& resourceFolder);

// The preference values, each defaulting to defaultMapPageSettings of the
// folder "map" beside the running program. A centre value that is not a
// plain decimal number within its range keeps the default.
MapPageSettings loadMapPageSettings();

// Makes the KML writers made from now on refer the icons of their styles
// to the folder "kml" of the map's resources, where the programs ship them.
void usePlacemarkIcons(const std::filesystem::path& resourceFolder);

// The "file://" URL of an absolute path, every byte other than letters,
// digits, "-", ".", "_", "~" and "/" percent-encoded.
std::string localFileUrl(const std::filesystem::path& path);
