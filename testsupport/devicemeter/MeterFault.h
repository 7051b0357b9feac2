#pragma once

#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace devicemeter {

// What a session does wrong when it serves one block, frame, request or
// measure record.
enum class MeterFault {
    none,
    silence,           // sends nothing at all
    wrongEcho,         // echoes another block number (C blocks)
    badSum,            // a checksum or sum that does not match
    shortData,         // fewer data bytes than the header says (C blocks), a record cut short
    extraData,         // more data bytes than the header says (C blocks)
    headerAllOnes,     // the header 0xFFFF (C blocks)
    zeroLength,        // a header of length 0 with bytes still to send (C blocks)
    wrongSequence,     // a header of another sequence number (frames)
    oversizedCount,    // a header announcing more than a frame holds (frames)
    wrongRequest,      // asks for a block number that is neither the next nor the last
    repeatRequest,     // asks for the last block again
    silentAfterNumber, // sends the measure number, then nothing (measures)
    silentAfterTime,   // sends the number and the time, then nothing (timed measures)
    missingChecksum,   // sends everything but the checksum (measures)
    badSumOtherBytes,  // the wrong checksum of badSum over other record bytes (measures)
};

// The faults to inject, by block, frame, request or measure index: each
// serving of that index takes the next one, then the index is served without
// fault.
class FaultSchedule {
public:
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    FaultSchedule& add(int index, MeterFault fault, int times = 1);
    MeterFault take(int index);

private:
    std::map<int, std::vector<std::pair<MeterFault, int>>> m_faults;
};

} // namespace devicemeter
