#pragma once

// Small valid files of each recorder and result format, the starting points
// of the hostile-file sweeps and the fuzz targets' seeds.

#include <cstddef>
#include <string>

namespace testsupport {

// A header page and `pages` data pages of `channels` channels, counters from
// 0, a PPS mark opening each page, then 100 bytes of an unfinished page.
std::string smallTarkelRecording(std::size_t channels, std::size_t pages);
// The default header (an I and a V name) and two records.
std::string smallBinFile();
// Two recorder names, one project name, a record of the current version and
// one of version 5.
std::string smallBinxFile(int fileVersion = 6);

} // namespace testsupport
