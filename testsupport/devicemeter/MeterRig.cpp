/*
 * Opens the rig's port and empties the call log, so that tests see only the calls that follow.
 */
#include "testsupport/devicemeter/MeterRig.h"

#include <stdexcept>

void MeterRig::open(int bytePause) {
    const int opened =
        port.open([] { return false; }, 99, TPortUSB::USB_MAX_SPEED, "", false, "", bytePause);
    if (opened != 99) {
        throw std::logic_error("the simulated converter did not open");
    }
    backend.calls.clear();
}
