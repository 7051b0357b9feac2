/*
 * Holds the exchanges that bring the meter to a known state: waiting for its prompt, sending a
 * command and finding a common line speed. setCommand first synchronises with '@' and then sends
 * the command with its complement; setFunction puts a wait for the prompt in front of it. setBaud
 * probes with '@', uses setCommand to send ESC at the end of a round, and reads two identification
 * lines once a probe is echoed. The link must already be open.
 */
#include "devicelink/TPortUSB.h"
#include "journal/Journal.h"

#include <stdexcept>

namespace {

// The meter's prompt.
const std::string PROMPT = ":>";
// The byte of the synchronisation and of the speed probes ('@').
constexpr std::uint8_t AT_SIGN = 0x40;
constexpr std::uint8_t ESCAPE = 27;

constexpr int SYNCHRONISATION_SENDS = 82;
constexpr int SYNCHRONISATION_UNANSWERED_LIMIT = 78;
constexpr int COMMAND_PASSES = 6;
constexpr long NO_ANSWER = 0xFF;
constexpr LinkClock::Duration COMMAND_PAIR_PAUSE{10};
constexpr LinkClock::Duration COMMAND_SETTLING{20};

constexpr int PROBES_PER_ROUND = 20;
constexpr int FALLBACK_PROBE = 10;
constexpr unsigned FALLBACK_SPEED = 115200;
constexpr int PROBE_TIMEOUT_MS = 2000;
constexpr int DRAIN_TIMEOUT_MS = 100;
// Bytes dropped at most before a probe, so that a talking meter cannot hold it up.
constexpr int DRAIN_LIMIT = 4096;
constexpr int ESCAPE_TIMEOUT_MS = 2000;
constexpr LinkClock::Duration PROBE_PAUSE{100};
constexpr LinkClock::Duration ESCAPE_SETTLING{1000};
constexpr int IDENTIFICATION_LINE_BYTES = 40;

} // namespace

bool TPortUSB::setFunction(std::uint8_t command, int timeout) {
    // Without the prompt no command is sent at all.
    return waitString(PROMPT) && setCommand(command, timeout);
}

bool TPortUSB::getPrompt() {
    return waitString(PROMPT);
}

bool TPortUSB::waitString(const std::string& text) {
    const LinkClock::Duration start = clock().now();
    std::string recent;
    // The limit also holds while bytes keep arriving, so a meter that talks without sending the
    // text cannot prolong the wait.
    while (clock().now() - start <= LinkClock::Duration(LONG_TIMEOUT)) {
        // Reads only when something is queued, so the driver's own time-out does not hold up the
        // loop.
        const long byte = getSpaceUsedInRxBuffer() > 0 ? readByte() : -1;
        if (byte >= 0) {
            recent += static_cast<char>(byte);
            if (recent.find(text) != std::string::npos) {
                return true;
            }
            // Keeps just the last text.size() bytes, enough for a match that arrives in pieces:
            // for ":>", "ab:" is cut to "b:" and the next ">" completes it. The min covers a
            // string that is still shorter.
            recent.erase(0, recent.size() - std::min(recent.size(), text.size()));
            continue;
        }
        if (!isDeviceLinkOpen()) {
            throw std::runtime_error("Wait error");
        }
        clock().sleep(LinkClock::Duration(POLL_INTERVAL));
    }
    return false;
}

bool TPortUSB::setCommand(std::uint8_t command, int timeout) {
    if (!isDeviceLinkOpen()) {
        throw std::runtime_error("Port err. Setcmd");
    }
    clearRxBuffer();
    if (!synchroniseCommand(timeout)) {
        return false;
    }
    long answer = -1;
    // Only silence or 0xFF leads to another pass; any other byte ends the loop and must then equal
    // the command.
    for (int pass = 0; pass < COMMAND_PASSES && (answer < 0 || answer == NO_ANSWER); ++pass) {
        clearRxBuffer();
        writeRepeated(command, "Port err. Setcmd");
        clock().sleep(COMMAND_PAIR_PAUSE);
        // ~ works on int, so the cast brings the result back to one byte: ESC, 0x1B, is followed
        // by 0xE4.
        writeRepeated(static_cast<std::uint8_t>(~command), "Port err. Setcmd");
        answer = readByteTimed(timeout);
    }
    // A command that was never answered is not taken as acknowledged.
    if (answer < 0 || (answer & 0xFF) != command) {
        return false;
    }
    clock().sleep(COMMAND_SETTLING);
    return true;
}

bool TPortUSB::synchroniseCommand(int timeout) {
    int unanswered = 0;
    for (int sends = 0; sends < SYNCHRONISATION_SENDS; ++sends) {
        putCom(AT_SIGN);
        if (readByteTimed(timeout) == AT_SIGN) {
            break;
        }
        ++unanswered;
    }
    clearTxBuffer();
    // An echo on the 78th send, after 77 unanswered ones, still passes; one on the 79th comes too
    // late.
    return unanswered < SYNCHRONISATION_UNANSWERED_LIMIT;
}

bool TPortUSB::setBaud(std::string& first, std::string& second) {
    try {
        for (int round = 0; round < SPEED_ROUNDS; ++round) {
            // Probes 0 to 10 of a round use the speed in force, and 11 to 19 use FALLBACK_SPEED.
            // After the last one escapeToPrompt goes back to the speed given to open, where the
            // next round starts. If ESC fails, the remaining rounds are dropped.
            for (int probe = 0; probe < PROBES_PER_ROUND; ++probe) {
                drainInput();
                const std::uint8_t answer = probeSpeed();
                if (probe == FALLBACK_PROBE) {
                    setBaudRate(FALLBACK_SPEED);
                }
                if (probe + 1 == PROBES_PER_ROUND && !escapeToPrompt()) {
                    return false;
                }
                if (answer == AT_SIGN) {
                    return readIdentification(first, second);
                }
            }
        }
        Journal::warning() << "TPortUSB::setBaud : no answer from the meter" << std::endl;
        // Reached after three rounds of 20 probes, 60 in all, without an echo.
        return false;
    } catch (const std::exception& error) {
        // A closed link or too many repeats throws further down; here it becomes a plain false,
        // and the cause goes to the journal.
        Journal::error() << "TPortUSB::setBaud : unknown baudrate"
                         << " (" << error.what() << ")" << std::endl;
        return false;
    }
}

void TPortUSB::drainInput() {
    for (int dropped = 0; dropped < DRAIN_LIMIT && getSpaceUsedInRxBuffer() > 0; ++dropped) {
        char byte = 0;
        readByteBufferTimed({&byte, 1}, DRAIN_TIMEOUT_MS);
    }
}

std::uint8_t TPortUSB::probeSpeed() {
    putCom(AT_SIGN);
    clock().sleep(PROBE_PAUSE);
    // Starts at 0 so that silence returns 0, which cannot be mistaken for the echoed '@'.
    char answer = 0;
    readByteBufferTimed({&answer, 1}, PROBE_TIMEOUT_MS);
    return static_cast<std::uint8_t>(answer);
}

// Back at the speed given to open, sends ESC to bring the meter to its prompt.
bool TPortUSB::escapeToPrompt() {
    setBaudRate(m_open_baud_rate);
    clock().sleep(PROBE_PAUSE);
    if (!setCommand(ESCAPE, ESCAPE_TIMEOUT_MS)) {
        return false;
    }
    clock().sleep(ESCAPE_SETTLING);
    return true;
}

// The meter's first line goes to `second`, the next to `first`.
bool TPortUSB::readIdentification(std::string& first, std::string& second) {
    // Both reads run before the results are combined; a direct && would skip the second line
    // whenever the first timed out.
    const bool first_line = getStringWoCr(second, IDENTIFICATION_LINE_BYTES, SHORT_TIMEOUT);
    const bool second_line = getStringWoCr(first, IDENTIFICATION_LINE_BYTES, SHORT_TIMEOUT);
    return first_line && second_line;
}
