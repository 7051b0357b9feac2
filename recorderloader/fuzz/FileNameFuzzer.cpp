// Decodes arbitrary bytes as a recording's path: only the documented
// exceptions may come out.
#include "journal/fuzz/JournalDrain.h"
#include "recorderloader/tarkel/TarkelFileName.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::JournalDrain drain;
    const std::string path(reinterpret_cast<const char*>(data), size);
    std::uint16_t serial = 0;
    std::uint16_t userSerial = 0;
    bool isVmn = false;
    HighPrecisionTime start;
    try {
        decodeTarkelFileName(path, serial, userSerial, isVmn, start);
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    return 0;
}
