// Reads arbitrary bytes as a JNR recording: only the reader's documented
// exceptions may come out, and a reader that was built answers every
// per-sample question with its sample count.
#include "journal/fuzz/JournalDrain.h"
#include "platform/exceptions/MessageException.h"
#include "readers/jnrloader/JNR_File.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborts rather than throws, because a thrown exception could be taken by the catch clauses below
// and pass for a documented failure.
void require(bool holds) {
    if (!holds)
        std::abort();
}

void exercise(JNR_File& file) {
    for (std::uint64_t s = 0; s < file.getNStarts(); ++s) {
        const std::uint64_t samples = file.getNsample(s);
        std::vector<double> values;
        std::vector<bool> flags;
        for (std::uint64_t c = 0; c < file.getNChannels(s); ++c) {
            file.fillData(s, c, values);
            file.fillOverload(s, c, flags);
            require(values.size() == samples && flags.size() == samples);
        }
        file.fillPPS(s, flags);
        require(flags.size() == samples);
        require(file.getDataContainer(s).getNSample() == samples);
        // Called only for the exceptions it may throw; its value is not checked.
        file.getStartTime(s);
        require(file.getSampleTime(s).toNanoseconds() > 0);
    }
}

} // namespace

// Runs one input. Building the reader and querying it share one try block, since damage may
// surface in either; a documented failure also returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::JournalDrain drain;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    DummyProgressCallback progress;
    try {
        JNR_File file(in, "fuzz.jnr", progress);
        exercise(file);
    } catch (const MessageException&) {
    } catch (const std::runtime_error&) {
    } catch (const std::logic_error& error) {
        // std::out_of_range and std::domain_error are logic errors too, so a bad index inside the
        // reader is rethrown and ends the run as a finding unless its text has the documented
        // prefix.
        if (!std::string_view(error.what()).starts_with("corrupted file : "))
            throw;
    }
    return 0;
}
