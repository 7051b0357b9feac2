/*
 * Builds JNR_File objects from bytes held in memory and flattens their contents into vectors that
 * a test can compare in one expectation.
 */
#pragma once

#include "commonkit/ProgressCallback.h"
#include "commonkit/tests/JournalCapture.h"
#include "readers/jnrloader/JNR_File.h"

#include <sstream>
#include <string>
#include <vector>

namespace jnrtest {

inline const std::string s_path = "/survey/line1.jnr";

// A reader of the bytes, named s_path.
inline JNR_File readJnr(const std::string& bytes, ProgressCallback& progress) {
    // The stream lives only until the return, so the file handed back must not depend on it
    // afterwards.
    std::istringstream in(bytes);
    return JNR_File(in, s_path, progress);
}

inline JNR_File readJnr(const std::string& bytes) {
    DummyProgressCallback progress;
    return readJnr(bytes, progress);
}

// Element s is the sample count of start s, so a start without samples still has its place.
inline std::vector<std::uint64_t> sampleCounts(const JNR_File& file) {
    std::vector<std::uint64_t> counts;
    for (std::uint64_t s = 0; s < file.getNStarts(); ++s)
        counts.push_back(file.getNsample(s));
    return counts;
}

// The counters of one start's records, in the order get_data gives them.
inline std::vector<std::int32_t> counters(const JNR_File& file, std::uint64_t start) {
    std::vector<std::int32_t> values;
    for (const JNR_FileData& record : file.get_data(start))
        values.push_back(record.get_comp_10ms());
    return values;
}

} // namespace jnrtest
