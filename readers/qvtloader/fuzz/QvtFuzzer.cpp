// Reads arbitrary bytes as a QVT recording: only the reader's documented
// exceptions may come out, and a reader that was built keeps its sample
// counts consistent.
#include "journal/fuzz/JournalDrain.h"
#include "readers/qvtloader/QVT_File.h"
#include "readers/qvtloader/fuzz/FuzzInputFile.h"
#include "readers/qvtloader/fuzz/ReaderContract.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::JournalDrain drain;
    const FuzzInputFile file(std::string(reinterpret_cast<const char*>(data), size), ".qvt");
    try {
        QVT_File reader(file.path());
        if (!readerInvariantBreach(reader, 2).empty())
            std::abort();
    } catch (const std::exception& error) {
        if (!isDocumentedReadingError(error))
            throw;
    }
    return 0;
}
