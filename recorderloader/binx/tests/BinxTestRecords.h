#pragma once

#include "recorderloader/binx/BinxRecord.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <cstddef>
#include <filesystem>
#include <string>

// Shared by the BINX tests: a record in which every field holds a value of
// its own, and the two ways between the encoder's record and the reader's.
namespace binxtest {

// Every field differs from its neighbours; the values survive every record
// version that carries them (flags 0 or 1, coordinate types 1 to 5, an
// integral VAB max Tx, window entries and ids in ascending order). The name
// indexes point to no name.
testsupport::BinxEncodedRecord distinctRecord(int seed = 0);

BinxRecord toRecord(const testsupport::BinxEncodedRecord& encoded);
// The window table as a list in key order; the version-1 key blocks, the
// legacy blocks and the fixed window arrays of versions 11 to 14 stay at
// their defaults.
testsupport::BinxEncodedRecord toEncoded(const BinxRecord& record);

// The sizes and the offset of the first differing byte, which names the
// field at fault.
std::string firstDifference(const std::string& actual, const std::string& expected);

// Writes the bytes to a new file of that name in the folder.
std::filesystem::path writeFile(const std::filesystem::path& folder, const std::string& name,
                                const std::string& bytes);

// Well above anything a test file needs, far below a count from a hostile
// field.
constexpr std::size_t modestAllocation = std::size_t{1} << 20;

} // namespace binxtest
