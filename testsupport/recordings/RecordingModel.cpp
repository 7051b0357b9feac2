/*
 * Builds the in-memory objects of the signal model from a survey and the setup it was generated
 * from. They are made from the top down: devices, then a status per recorder, then the channels on
 * that status. Of each trace only the samples and the overload flags are taken over; the model,
 * the drift and the Rs check stay behind in the survey.
 */
#include "testsupport/recordings/RecordingModel.h"

namespace recordings {

namespace {

// Electrode numbers: A and B are 1 and 2, M and N of the k-th V channel
// 2k + 3 and 2k + 4.
constexpr unsigned s_first_potential_electrode = 3;

std::shared_ptr<fakes::FakeStatus> statusOf(std::shared_ptr<fakes::FakeDevice> device,
                                            const Recorder& recorder, std::vector<bool> pps) {
    auto status = std::make_shared<fakes::FakeStatus>(std::move(device), recorder.start,
                                                      recorder.sampleTime, recorder.sampleCount);
    status->pps = std::move(pps);
    status->txCurrent = recorder.txCurrent;
    return status;
}

std::shared_ptr<fakes::FakeChannel> channelOf(std::shared_ptr<fakes::FakeStatus> status,
                                              std::uint64_t number, Quadrupole quadrupole,
                                              const Trace& trace, bool isV) {
    auto channel = std::make_shared<fakes::FakeChannel>(std::move(status), number,
                                                        std::move(quadrupole), trace.samples, isV);
    channel->overloads = trace.overloads;
    return channel;
}

// Both numbers must agree. Recorder defaults them to 1, so two recorders left at their defaults
// count as one device.
bool sameSerials(const Recorder& a, const Recorder& b) {
    return a.userSerial == b.userSerial && a.serial == b.serial;
}

} // namespace

RecordingModel toModel(const SurveySetup& setup, const Survey& survey) {
    RecordingModel model;
    const Recorder& iRecorder = setup.currentRecorder;
    const Recorder& vRecorder = setup.voltageRecorder;
    const bool oneDevice = sameSerials(iRecorder, vRecorder);
    // A shared device gets the voltage type, although it also carries the current channel.
    model.currentDevice = std::make_shared<fakes::FakeDevice>(
        iRecorder.userSerial, iRecorder.serial,
        oneDevice ? DeviceType_t::VTarkel : DeviceType_t::ITarkel);
    model.voltageDevice =
        oneDevice ? model.currentDevice
                  : std::make_shared<fakes::FakeDevice>(vRecorder.userSerial, vRecorder.serial,
                                                        DeviceType_t::VTarkel);
    // Even on one device each recorder keeps its own status, since grid, marks and reported
    // current may differ.
    model.currentStatus = statusOf(model.currentDevice, iRecorder, survey.currentPps);
    model.voltageStatus = statusOf(model.voltageDevice, vRecorder, survey.voltagePps);
    const auto a = fakes::electrodeAt(1, setup.aEast);
    const auto b = fakes::electrodeAt(2, setup.bEast);
    model.currentChannel = channelOf(model.currentStatus, 0, Quadrupole(a, b, nullptr, nullptr),
                                     survey.current, false);
    for (std::size_t k = 0; k < setup.channels.size(); ++k) {
        const VoltageChannel& channel = setup.channels[k];
        // Electrodes are numbered by position in the setup, not by channel number, so gaps in the
        // channel numbers leave none here.
        const auto m = static_cast<unsigned>(s_first_potential_electrode + 2 * k);
        const Quadrupole quadrupole(a, b, fakes::electrodeAt(m, channel.mEast),
                                    fakes::electrodeAt(m + 1, channel.nEast));
        // survey.voltages[k] belongs to setup.channels[k], so the survey must come from this
        // setup. Of channels with equal numbers only the last one stays in the map.
        model.voltageChannels[channel.number] =
            channelOf(model.voltageStatus, channel.number, quadrupole, survey.voltages[k], true);
    }
    return model;
}

} // namespace recordings
