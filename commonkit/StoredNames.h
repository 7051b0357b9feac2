#pragma once

#include <string>
#include <vector>

// Names of files as recordings and projects store them. Recordings made on
// Windows hold names such as "C:\data\line1.iab", so '/' and '\' both
// separate the levels of a name.
namespace CommonKit {

// The last level: the text after the last separator, empty when the name
// ends with one.
std::string fileName(const std::string& name);

// The extension of the last level with its dot ("x.tar.gz" gives ".gz",
// "x." gives "."); empty when the level has no dot after its first non-dot
// character (".profile", "..", "line1").
std::string fileExtension(const std::string& name);

// The name cut before the extension of its last level.
std::string removeExtension(const std::string& name);

// The levels of the name in order, empty levels (doubled or trailing
// separators) left out.
std::vector<std::string> nameLevels(const std::string& name);

} // namespace CommonKit
