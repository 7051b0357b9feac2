/*
 * Drives a reader through its data accessors so that a fuzz target reaches the code that walks the
 * input, and puts the fuzz bytes in a temporary file for readers that take a path. Exceptions from
 * the reader pass through to the target, which decides which ones are acceptable.
 */
#include "recorderloader/fuzz/FuzzReaders.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fuzzing {

void readEveryStart(IV_File_Reader& reader) {
    std::vector<double> values;
    std::vector<bool> flags;
    for (const std::uint64_t start : reader.getNStart()) {
        (void)reader.getStartTime(start);
        (void)reader.getDataContainer(start);
        reader.fillPPS(start, flags);
        for (const std::uint64_t channel : reader.getNChannel(start)) {
            reader.fillData(start, channel, values);
            reader.fillOverload(start, channel, flags);
            // Both vectors must hold one element per sample. The abort is not an exception, so no
            // catch block in a target can hide a mismatch.
            if (values.size() != reader.getNsample(start) || flags.size() != values.size())
                std::abort();
        }
    }
}

void readEveryAnswer(const Result_Reader& result) {
    std::vector<std::uint64_t> windows;
    std::vector<double> values;
    Result_Reader::StackBoundaries stacks;
    for (const bool isV : {false, true}) {
        (void)result.getStartTime(isV);
        (void)result.getPeriod(isV);
        result.fillStackSampleIndexes(isV, stacks);
        result.fillStackData(isV, values);
    }
    result.fillTM(windows);
    for (const bool positive : {false, true}) {
        (void)result.getNStack(positive);
        for (const bool ascending : {false, true}) {
            result.fillMIp(positive, ascending, values);
            result.fillCurve(positive, ascending, values);
        }
    }
    (void)result.getOrigFile();
}

InputFile::InputFile(const std::uint8_t* data, std::size_t size, const std::string& extension) {
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = std::string(folder ? folder : "/tmp") + "/fuzzinputXXXXXX" + extension;
    // mkstemps replaces the six X in place and needs the length of the extension that follows
    // them; it creates and opens the file in one step.
    const int descriptor = mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (descriptor < 0)
        throw std::runtime_error("cannot make the fuzz input file " + pattern);
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the loop goes on from where the last one
    // stopped. An empty input skips the loop and leaves an empty file.
    while (written < size) {
        const ssize_t got = write(descriptor, data + written, size - written);
        if (got <= 0)
            break;
        written += static_cast<std::size_t>(got);
    }
    close(descriptor);
    m_path = pattern;
    if (written != size)
        throw std::runtime_error("cannot write the fuzz input file " + pattern);
}

InputFile::~InputFile() {
    std::remove(m_path.c_str());
}

} // namespace fuzzing
