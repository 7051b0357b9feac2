#pragma once

#include "viewer/map/core/page/MapPageSettings.h"

#include <filesystem>
#include <string>

// The HTML page of a map: the map library with its KML layer, the tile
// layer as base map at the settings' centre and zoom 11, a popup with the
// clicked latitude and longitude (six decimals at most), and the KML text
// as an overlay whose names and descriptions the popups show as plain
// text. With a KML text, the view is fitted to the overlay's placemarks,
// when it has any. The text has one line end after each line but the last.
std::string mapPageText(const std::string& kml, const MapPageSettings& settings);

// Replaces the file at path by the text: it is written beside it first, so
// a failed write leaves the previous page in place. False, with one error
// line in the log, when the text cannot be written.
bool writeMapPage(const std::filesystem::path& path, const std::string& text);
