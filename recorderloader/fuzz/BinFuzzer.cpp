// Reads arbitrary bytes as a BIN result file, then every record's answers:
// only the reader's documented exceptions may come out.
#include "journal/fuzz/JournalDrain.h"
#include "recorderloader/bin/BIN_File.h"
#include "recorderloader/fuzz/FuzzReaders.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::JournalDrain drain;
    const fuzzing::InputFile input(data, size, ".bin");
    try {
        const BIN_File file(input.path());
        for (const Result_Reader* result : file.getResults())
            fuzzing::readEveryAnswer(*result);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
