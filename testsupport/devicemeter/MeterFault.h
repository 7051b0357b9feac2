#pragma once

#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace devicemeter {

// What a session does wrong when it serves one block, frame or request.
enum class MeterFault {
    none,
    silence,        // sends nothing at all
    wrongEcho,      // echoes another block number (C blocks)
    badSum,         // a checksum or sum that does not match
    shortData,      // fewer data bytes than the header says (C blocks)
    extraData,      // more data bytes than the header says (C blocks)
    headerAllOnes,  // the header 0xFFFF (C blocks)
    zeroLength,     // a header of length 0 with bytes still to send (C blocks)
    wrongSequence,  // a header of another sequence number (frames)
    oversizedCount, // a header announcing more than a frame holds (frames)
    wrongRequest,   // asks for a block number that is neither the next nor the last
    repeatRequest,  // asks for the last block again
};

// The faults to inject, by block, frame or request index: each serving of
// that index takes the next one, then the index is served without fault.
class FaultSchedule {
public:
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    FaultSchedule& add(int index, MeterFault fault, int times = 1);
    MeterFault take(int index);

private:
    std::map<int, std::vector<std::pair<MeterFault, int>>> m_faults;
};

} // namespace devicemeter
