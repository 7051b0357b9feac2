#include "signalcore/model/tests/TestReaders.h"

#include <stdexcept>

namespace testreaders {

RecorderTestReader::RecorderTestReader(const std::string& path, ProgressCallback& callback)
    : StubReader(path, callback) {
    if (path.find("broken") != std::string::npos)
        throw std::runtime_error("cannot read " + path);
}

JournalTestReader::JournalTestReader(const std::string& path, ProgressCallback& callback)
    : StubReader(path, callback) {}

// The library's one registration sequence, run when it loads: the names and
// extension lists first, then the registrations in a fixed order.
const std::string RecorderTestReader::s_type_name = "TEST_IAB_VMN";
const std::vector<std::string> RecorderTestReader::s_extensions_list{".iab", ".VMN"};
const std::string JournalTestReader::s_type_name = "TEST_JNR";
const std::vector<std::string> JournalTestReader::s_extensions_list{".jnr", ".jnr"};
const std::uint64_t RecorderTestReader::s_registration_id = IV_File_Reader::registerFileReader(
    RecorderTestReader::s_type_name, RecorderTestReader::s_extensions_list,
    RecorderTestReader::create);
const std::uint64_t JournalTestReader::s_registration_id = IV_File_Reader::registerFileReader(
    JournalTestReader::s_type_name, JournalTestReader::s_extensions_list,
    JournalTestReader::create);

} // namespace testreaders
