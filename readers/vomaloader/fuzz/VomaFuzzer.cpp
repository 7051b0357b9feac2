// Reads arbitrary bytes as a VOMA recording (VomaFuzzInput.h): only the
// reader's documented exceptions may come out, and a reader that was built
// keeps its sample counts consistent.
#include "journal/fuzz/JournalDrain.h"
#include "readers/qvtloader/fuzz/FuzzInputFile.h"
#include "readers/qvtloader/fuzz/ReaderContract.h"
#include "readers/vomaloader/VOMA_File.h"
#include "readers/vomaloader/fuzz/VomaFuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::JournalDrain drain;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const FuzzInputFile file(vomaFileOfInput(input), ".vom");
    try {
        VOMA_File reader(file.path());
        if (!readerInvariantBreach(reader, 2).empty())
            std::abort();
    } catch (const std::exception& error) {
        if (!isDocumentedReadingError(error))
            throw;
    }
    return 0;
}
