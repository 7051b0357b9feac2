/*
 * Handles two exchanges outside the block and frame protocols: the speed check with 'U' and the
 * reading of a text line. autoBaud and getString run matchSpeed and readLine inside runTransfer
 * and start from false, which is what a cancelled operation returns.
 */
#include "commonkit/ProgressCallback.h"
#include "devicelink/TPortVirt.h"
#include "devicelink/TransferControl.h"

#include <stdexcept>

namespace {

constexpr std::uint8_t SPEED_PROBE = 'U';
constexpr int CONFIRMATION_TIMEOUT_MS = 200;

} // namespace

bool TPortVirt::autoBaud(ProgressCallback& progress, int timeout, int attemptLimit) {
    bool matched = false;
    devicelink::runTransfer(*this, [&] { matched = matchSpeed(progress, timeout, attemptLimit); });
    return matched;
}

bool TPortVirt::matchSpeed(ProgressCallback& progress, int timeout, int attemptLimit) {
    if (getDeviceLinkOpen() <= 0) {
        return false;
    }
    clearRxBuffer();
    clearTxBuffer();
    bool probe_heard = false;
    for (int attempts = 0; !probe_heard;) {
        devicelink::stopWhenCancelled(progress);
        if (!isDeviceLinkOpen()) {
            return false;
        }
        writeByte(SPEED_PROBE);
        if (!isDeviceLinkOpen()) {
            return false;
        }
        probe_heard = readByteTimed(timeout) == SPEED_PROBE;
        if (++attempts >= attemptLimit) {
            return false;
        }
    }
    // A second 'U' soon after the first confirms the match; without it, one more is sent and an
    // answer awaited below.
    if (readByteTimed(CONFIRMATION_TIMEOUT_MS) == SPEED_PROBE) {
        return true;
    }
    putCom(SPEED_PROBE);
    for (int j = 0;; ++j) {
        devicelink::stopWhenCancelled(progress);
        // With a limit of 10 the loop reads up to ten times, sends another 'U' before the sixth
        // read and gives up at j = 10.
        if (j == attemptLimit / 2) {
            putCom(SPEED_PROBE);
        } else if (j >= attemptLimit) {
            return false;
        }
        if (readByteTimed(timeout) == SPEED_PROBE) {
            return true;
        }
    }
}

bool TPortVirt::getString(ProgressCallback& progress, std::string& text, int maxBytes,
                          int timeout) {
    bool complete = false;
    devicelink::runTransfer(*this, [&] { complete = readLine(progress, text, maxBytes, timeout); });
    return complete;
}

bool TPortVirt::readLine(ProgressCallback& progress, std::string& text, int maxBytes, int timeout) {
    if (getDeviceLinkOpen() < 1) {
        throw std::runtime_error("Por err. getstring");
    }
    // The link check comes first, so its exception leaves the caller's text as it was.
    text.clear();
    for (int others = 0;;) {
        devicelink::stopWhenCancelled(progress);
        char byte = 0;
        if (readByteBufferTimed({&byte, 1}, timeout) != 1) {
            text.clear();
            return false;
        }
        text += byte;
        // An LF ends the line without being counted, while a CR counts. With maxBytes 3, the input
        // ABCD returns ABC after the third byte.
        if (byte == '\n' || ++others >= maxBytes) {
            return true;
        }
    }
}
