// Reads arbitrary bytes as a BINX result file, then every record's answers:
// only the documented exceptions may come out (the reading's, and the
// refusals of a stack too long to hand out and of an unknown sampling rate).
#include "journal/fuzz/JournalDrain.h"
#include "platform/exceptions/MessageException.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/fuzz/FuzzReaders.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::JournalDrain drain;
    const fuzzing::InputFile input(data, size, ".binx");
    try {
        const BINX_File file(input.path());
        for (const Result_Reader* result : file.getResults())
            fuzzing::readEveryAnswer(*result);
    } catch (const std::runtime_error&) {
    } catch (const std::logic_error&) {
    } catch (const MessageException&) {
    }
    return 0;
}
