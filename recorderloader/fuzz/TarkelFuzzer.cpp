// Reads arbitrary bytes as a Tarkel I and V recording, then every start:
// only the reader's documented exceptions may come out.
#include "journal/fuzz/JournalDrain.h"
#include "recorderloader/fuzz/FuzzReaders.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// A fixed "now" keeps every run alike: 2026-01-01 UTC.
const TarkelClock s_clock([] { return std::int64_t{1'767'225'600}; });

void readAs(const std::string& bytes, bool isV) {
    std::istringstream in(bytes);
    try {
        IAB_VMN_File reader(in, 1234, 56, isV, s_clock);
        fuzzing::readEveryStart(reader);
    } catch (const std::runtime_error&) {
    } catch (const std::logic_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::JournalDrain drain;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    readAs(bytes, false);
    readAs(bytes, true);
    return 0;
}
