#pragma once

#include <string>

// The host of a tile URL template in lower case, "{s}" kept
// ("https://{s}.tile.openstreetmap.org/{z}/{x}/{y}.png" gives
// "{s}.tile.openstreetmap.org"); empty when the template names no host.
std::string tileHostPattern(const std::string& urlTemplate);

// Whether the host (lower case) is the pattern, its "{s}" standing for one
// non-empty label without dots. An empty pattern matches no host.
bool isTileHost(const std::string& host, const std::string& pattern);
