#pragma once

#include "testsupport/devicemeter/MeterRig.h"
#include "testsupport/devicemeter/ProgressRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

// A USB port opened on a simulated meter, with a progress recorder; times
// are counted in fake milliseconds from the end of the opening.
class OpenMeterLink : public ::testing::Test {
protected:
    void SetUp() override {
        rig.open();
        m_start = rig.clock.now();
    }

    std::string transferBuffer() const {
        std::stringstream content;
        rig.port.copyStream(content);
        return content.str();
    }

    long elapsedMs() const { return static_cast<long>((rig.clock.now() - m_start).count()); }

    // The link was closed and the converter released.
    bool linkClosed() {
        const auto& calls = rig.backend.calls;
        return !rig.port.isDeviceLinkOpen() &&
               std::find(calls.begin(), calls.end(), "close") != calls.end();
    }

    MeterRig rig;
    ProgressRecorder progress;

private:
    LinkClock::Duration m_start{};
};
