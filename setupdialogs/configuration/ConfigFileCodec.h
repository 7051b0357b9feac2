#pragma once

#include "setupdialogs/configuration/Options.h"
#include "setupdialogs/configuration/ProcessOM.h"

#include <cstdint>
#include <istream>
#include <ostream>

// The bytes of a configuration file: the setup version as decimal text, the
// process block (version 1) and the options block (version 4). Integers are
// little-endian; a string is a 4-byte length and its bytes. Filter scales
// keep their lower 32 bits only. A and B from I, manual time, the period
// data, the polarisation computation, the injection type and the default
// global grid are not stored.
void writeConfigFile(std::ostream& out, std::uint32_t setupVersion, const ProcessOM& process,
                     const Options& options);

// Reads a configuration file written by any version of the options block
// (0 to 4; a higher version is read as 4). The filters and user windows read
// replace those of `process`; the options fields the block does not hold
// keep their values, and the polarisation computation becomes what the block
// version gives. A stored string is taken up to its first zero byte.
// Every length and count is checked against the bytes that remain. Returns
// false, leaving both records untouched, when the data ends before its last
// field or holds a length or count beyond its end.
bool readConfigFile(std::istream& in, ProcessOM& process, Options& options);
