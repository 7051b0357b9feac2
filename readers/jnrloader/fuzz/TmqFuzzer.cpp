// Reads arbitrary bytes as a TMQ result file: the file keeps the records it
// could read, and their answers fail only with the documented exceptions.
#include "journal/fuzz/JournalDrain.h"
#include "platform/exceptions/MessageException.h"
#include "readers/jnrloader/TMQ_File.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::JournalDrain drain;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    DummyProgressCallback progress;
    const TMQ_File file(in, "fuzz.tmq", progress);
    for (const TMQ_Data* record : file.getDatas()) {
        std::vector<double> values;
        std::vector<std::uint64_t> windows;
        try {
            record->fillStackData(true, values);
            record->fillStackError(true, values);
            record->fillTM(windows);
            record->getVDelay();
        } catch (const MessageException&) {
        } catch (const std::length_error&) {
        }
        try {
            record->getGridGeo();
        } catch (const std::runtime_error&) { // coordinates outside the geodesy's ranges
        }
        record->getStartTime(true);
        record->fillMIp(true, true, values);
        record->getElectrodeNum(ElectrodeName::N);
    }
    return 0;
}
