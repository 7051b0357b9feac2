#pragma once

#include "commonkit/SoftwareZelvo.h"
#include "commonkit/StringTable.h"

#include <filesystem>
#include <memory>
#include <string>

// The string tables of the process: the language tables read from data
// files installed beside the program (never looked up by a bare name), and
// the built-in tables that the programs and libraries register at start
// (their English texts), kept apart per program because the programs number
// their texts independently. Safe to use from any thread.
namespace StringTables {

// The folder of the language data files; the program's own folder unless
// set. Throws std::invalid_argument for a relative path.
void setFolder(const std::filesystem::path& folder);
std::filesystem::path folder();

// The data file of a library name: its stem with ".json", in folder().
std::filesystem::path dataFile(const std::string& libraryName);

// The language table of a library name in folder(), read once per data file
// and kept for the life of the process (also after the folder changes); null when it cannot be read (not reported) or the name is no
// plain file name.
std::shared_ptr<const StringTable> load(const std::string& libraryName);

// Appends a table to the program's chain, searched after the current table.
void addBuiltIn(SoftwareZelvo software, std::shared_ptr<const StringTable> table);

// The text of the id in the first table of the program's chain that holds it.
const std::string* findInChain(SoftwareZelvo software, unsigned int id);

}  // namespace StringTables
