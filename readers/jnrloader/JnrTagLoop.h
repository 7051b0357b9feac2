#pragma once

#include "commonkit/ProgressCallback.h"
#include "readers/jnrloader/JNR_Start.h"
#include "readers/jnrloader/JnrContinuity.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// Reads the tagged stream of a JNR file into starts. Scanning looks for a
// start tag (1), skipping padding and any other value 4 bytes at a time and
// dropping the last start at a restart tag (5); a start's data loop appends
// its records (3, 4) under the continuity rule until its footer (2), a new
// start or any other value. A break in the continuity ends the start there:
// the records after it go on in a resumed start (a copy of the header), and
// the log says where. The reading stops at the end of the stream, on
// cancellation, on a record that cannot be read and at a break once
// s_max_resumed_starts starts were resumed (each costs a header: a file that
// breaks at every record must not take 200 times its size); the starts read
// so far are kept. A restart tag drops the last start with its resumed
// parts.
//
// A start header that cannot be read while scanning, and a footer that
// cannot be read, throw their errors (JNR_FileHeader), as do the counter
// and sample-period errors of the continuity.
class JnrTagLoop {
public:
    static constexpr std::size_t s_max_resumed_starts = 1000;

    // `path` names the file in the log messages.
    JnrTagLoop(std::istream& in, ProgressCallback& progress, const std::string& path);

    std::vector<JNR_Start> run();

private:
    // Where a start's data loop leaves the reading.
    enum class Next { Scan, Stop, NewStart };

    bool readTag(std::uint32_t& tag);
    void dropLastStart();
    // The data loop of the last start, and of the starts that follow it
    // without footer.
    Next readStarts();
    Next readStartRecords();
    bool appendRecord(bool extraValue, const JNR_FileHeader::FullScales& fullScales,
                      JnrContinuity& continuity);
    // Both false when the reading stops.
    bool judgeLastRecord(JnrContinuity& continuity);
    // Ends the last start before its last `following` records, which go on
    // in a resumed start judged by `continuity` from then on.
    bool resumeAfterBreak(std::size_t following, JnrContinuity& continuity);
    bool appendFollowingStart();

    std::istream& m_in;
    ProgressCallback& m_progress;
    const std::string& m_path;
    int m_passes = 0;
    std::size_t m_resumed_starts = 0;
    std::vector<JNR_Start> m_starts;
};
