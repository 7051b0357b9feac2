/*
 * Checks how toModel turns a generated survey into linked devices, statuses and channels. One
 * shared setup gives the current and voltage recorders different settings and two voltage
 * channels, so that a value taken from the wrong recorder or channel shows up. The tests then
 * compare the model with both the setup and the generated traces, and check which objects are
 * shared.
 */
#include "testsupport/recordings/RecordingModel.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace recordings;

// Builds the setup that both tests start from; a test changes its own copy before generating.
SurveySetup twoChannelSetup() {
    SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
    setup.injection.period = 2.0;
    setup.injection.sequences = {{0.5037, 3}};
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleCount = 800;
    setup.currentRecorder.serial = 7;
    // The copy comes first, and the lines after it replace what differs. Fields not set again,
    // such as the start, stay common to both recorders.
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.serial = 8;
    setup.voltageRecorder.sampleTime = HighPrecisionTime::s_millisecond * 5;
    setup.voltageRecorder.sampleCount = 1600;
    setup.voltageRecorder.clockOffset = HighPrecisionTime::s_second;
    setup.voltageRecorder.txCurrent = 1000.0;
    VoltageChannel near;
    near.number = 3;
    near.mEast = 20.0;
    near.nEast = 30.0;
    near.disturbances.range = 1500.0;
    VoltageChannel far = near;
    far.number = 1;
    far.mEast = 40.0;
    far.nEast = 50.0;
    far.earth.resistance = 0.5;
    // Channel 3 stands before channel 1 on purpose for the checks: a lookup by number and one by
    // position give different channels.
    setup.channels = {near, far};
    return setup;
}

TEST(RecordingModelTest, VoltageChannelsShareOneStatusOfTheirRecorder) {
    const SurveySetup setup = twoChannelSetup();
    const Survey survey = generate(setup);
    const RecordingModel model = toModel(setup, survey);

    // Compares the devices themselves, not the pointers, so two separate objects with equal
    // contents would fail too.
    EXPECT_FALSE(*model.currentDevice == *model.voltageDevice);
    EXPECT_EQ(model.voltageDevice->getSerialNumber(), 8);
    EXPECT_EQ(model.currentStatus->getPPS(), survey.currentPps);
    EXPECT_EQ(model.voltageStatus->getPPS(), survey.voltagePps);
    EXPECT_EQ(model.voltageStatus->getStartTime(), setup.voltageRecorder.start);
    EXPECT_EQ(model.voltageStatus->getSampleTime(), setup.voltageRecorder.sampleTime);
    EXPECT_EQ(model.voltageStatus->getNsample(), 1600u);
    EXPECT_EQ(model.voltageStatus->getTxCurrent(), 1000.0);
    EXPECT_EQ(model.currentChannel->getData(), survey.current.samples);
    EXPECT_FALSE(model.currentChannel->getIsV());
    EXPECT_EQ(model.currentChannel->getQuadrupole().getA()->getRawPositionX(), setup.aEast);

    ASSERT_EQ(model.voltageChannels.size(), 2u);
    // The traces follow the order of the setup while the model is keyed by channel number: k = 0
    // is channel 3 and must carry voltages[0].
    for (std::size_t k = 0; k < setup.channels.size(); ++k) {
        const VoltageChannel& expected = setup.channels[k];
        SCOPED_TRACE("channel " + std::to_string(expected.number));
        const auto& channel = model.voltageChannels.at(expected.number);
        EXPECT_EQ(channel->getDeviceStatus(), model.voltageStatus);
        EXPECT_EQ(channel->getChannel(), expected.number);
        EXPECT_EQ(channel->getData(), survey.voltages[k].samples);
        EXPECT_EQ(channel->getOverloads(), survey.voltages[k].overloads);
        // Compares the pointers, so every voltage channel must refer to the very A and B
        // electrodes of the current channel, not to equal copies.
        EXPECT_EQ(channel->getQuadrupole().getA(), model.currentChannel->getQuadrupole().getA());
        EXPECT_EQ(channel->getQuadrupole().getB(), model.currentChannel->getQuadrupole().getB());
        EXPECT_EQ(channel->getQuadrupole().getM()->getRawPositionX(), expected.mEast);
        EXPECT_EQ(channel->getQuadrupole().getN()->getRawPositionX(), expected.nEast);
    }
}

// An equal serial number merges the devices into one object, yet each recorder keeps its own
// status, since start, sample time and PPS marks belong to a recording.
TEST(RecordingModelTest, RecordersOfOneSerialAreOneDevice) {
    SurveySetup setup = twoChannelSetup();
    setup.voltageRecorder.serial = setup.currentRecorder.serial;
    const RecordingModel model = toModel(setup, generate(setup));
    EXPECT_EQ(model.currentDevice, model.voltageDevice);
    EXPECT_NE(model.currentStatus, model.voltageStatus);
}

} // namespace
