#pragma once

#include "signalcore/model/tests/FakeModel.h"
#include "testsupport/recordings/Recordings.h"

#include <cstdint>
#include <map>
#include <memory>

namespace recordings {

// A generated survey as the in-memory objects of the signal model: one
// device and status per recorder (the status carries the PPS marks and
// the transmitter current), the current channel with A and B, and the V
// channels, which all share the voltage recorder's status, with A and B of
// the current channel and their own M and N. Recorders of equal serial
// numbers are one device.
struct RecordingModel {
    std::shared_ptr<fakes::FakeDevice> currentDevice;
    std::shared_ptr<fakes::FakeStatus> currentStatus;
    std::shared_ptr<fakes::FakeChannel> currentChannel;
    std::shared_ptr<fakes::FakeDevice> voltageDevice;
    std::shared_ptr<fakes::FakeStatus> voltageStatus;
    std::map<std::uint64_t, std::shared_ptr<IV_Channel>> voltageChannels;
};

RecordingModel toModel(const SurveySetup& setup, const Survey& survey);

} // namespace recordings
