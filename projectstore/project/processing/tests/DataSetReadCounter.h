#pragma once

#include <cstdint>
#include <map>
#include <string>

// Counts the rows that every read of the HDF5 library hands out, by the
// path of the dataset read: the test program that links this counter takes
// the place of the library's H5Dread and H5Dread_chunk (a raw chunk counts
// as its rows) and forwards every call to them. Nothing of the library
// under test changes.
namespace datasetreads {

// The rows read of each dataset since the last reset.
std::map<std::string, std::uint64_t> rowsRead();
void reset();

} // namespace datasetreads
